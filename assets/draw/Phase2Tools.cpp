// The tray buttons that the second and third treatment scenes add to the first scene's tools:
// the tube of cream, the knife, the belt that holds the thumb's plaster, the x-ray plate and
// the second syringe (the same syringe as the first scene's, with green medicine). Each tool
// is drawn upright in its own units, as the first scene's are (ToolDrawing.hpp).
#include "ToolDrawing.hpp"

#include <cmath>

namespace mendora::art {

namespace {

// A tube of cream: the cap at the top, the round shoulder, the body with its label and a
// plus, and the crimped flat end at the bottom.
void creamTube(Painter& p) {
    p.roundedRect(-16, -118, 32, 30, 8);
    outlined(p, hex(0x3fb8ff));
    p.polygon({{-14, -90}, {14, -90}, {40, -62}, {-40, -62}});
    outlined(p, hex(0xf4f8fb));
    p.polygon({{-40, -64}, {40, -64}, {34, 92}, {-34, 92}});
    p.fillVertical(hex(0xffffff), hex(0xdce9f2), -64, 92, true);
    p.stroke(hex(kOutline), line(p) * 1.25);
    p.polygon({{-39, -36}, {39, -36}, {37, 30}, {-37, 30}});
    p.fill(hex(0xffd23f));
    p.roundedRect(-7, -22, 14, 38, 3);
    p.fill(hex(0xff4d5e));
    p.roundedRect(-19, -10, 38, 14, 3);
    p.fill(hex(0xff4d5e));
    // The crimp: a flat band with teeth along its bottom edge.
    std::vector<Pt> crimp{{-38, 90}, {38, 90}, {38, 108}};
    for (int i = 0; i < 8; ++i) {
        const double x = 38 - (i + 0.5) * 9.5;
        crimp.push_back({x, 118});
        crimp.push_back({x - 4.75, 108});
    }
    crimp.push_back({-38, 108});
    p.polygon(crimp);
    outlined(p, hex(0xcfd8e0));
    p.shine(-22, 0, 5, 40, 0.6);
}

// A knife with a rounded blade, its edge to the right, and a chunky handle with grip rings.
void knife(Painter& p) {
    p.smoothClosed({{-14, -12}, {-14, -86}, {-4, -118}, {16, -112}, {26, -70}, {16, -12}});
    p.fillVertical(hex(0xf4f8fb), hex(0xbfcbd6), -118, -12, true);
    p.stroke(hex(kOutline), line(p) * 1.25);
    p.smoothOpen({{-6, -20}, {-6, -84}, {0, -104}});
    p.stroke(hex(0xffffff, 0.9), line(p) * 1.2);
    p.roundedRect(-22, -16, 44, 16, 6);
    outlined(p, hex(0xffd23f));
    p.roundedRect(-18, 0, 36, 116, 16);
    outlined(p, hex(0x4cd964));
    for (int i = 0; i < 3; ++i) {
        p.roundedRect(-18, 24 + i * 28, 36, 9, 4);
        p.fill(hex(0x2f9e4a));
    }
    p.shine(-8, 50, 4, 30, 0.6);
}

// The belt that holds the plaster on the thumb: a soft strap curled into a loop, with its
// buckle in front and holes along its free end.
void belt(Painter& p) {
    cairo_save(p.cr());
    cairo_scale(p.cr(), 1, 1.12);
    p.ellipse(0, -8, 62, 58);
    p.ellipse(0, -8, 36, 32);
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    p.fillKeep(hex(0x7fb8ff));
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
    p.stroke(hex(kOutline), line(p) * 1.25);
    cairo_restore(p.cr());
    // The free end hangs down through the buckle.
    p.roundedRect(-13, 20, 26, 56, 10);
    outlined(p, hex(0x7fb8ff));
    for (int i = 0; i < 3; ++i) {
        p.ellipse(0, 36 + i * 14, 3.5, 3.5);
        p.fill(hex(kOutline));
    }
    p.roundedRect(-26, 8, 52, 22, 6);
    outlined(p, hex(0xffd23f));
    p.roundedRect(-16, 13, 32, 12, 4);
    outlined(p, hex(0x7fb8ff));
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), 0, 10);
    cairo_line_to(p.cr(), 0, 28);
    p.stroke(hex(kOutline), line(p) * 1.5);
    p.shine(-34, -42, 12, 6, 0.6);
}

// The x-ray plate: a dark film in a white frame showing the bones of a finger, with a handle
// below.
void xrayPlate(Painter& p) {
    p.roundedRect(-12, 56, 24, 30, 8);
    outlined(p, hex(0xa9b9c6));
    p.roundedRect(-56, -82, 112, 142, 16);
    outlined(p, hex(0xf4f8fb));
    p.roundedRect(-44, -70, 88, 118, 10);
    p.fillVertical(hex(0x2a3f78), hex(0x15234a), -70, 48, true);
    p.stroke(hex(kOutline), line(p));
    // Three finger bones, tip at the top, each a little shorter than the one below.
    const double lengths[] = {26, 30, 36};
    double y = -60;
    for (double len : lengths) {
        p.roundedRect(-9, y, 18, len, 9);
        p.fill(hex(0xeaf6ff, 0.9));
        y += len + 4;
    }
    p.shine(-28, -56, 8, 14, 0.35);
}

const Tool kTube{creamTube, 44, 120};
const Tool kKnife{knife, 30, 120};
const Tool kBelt{belt, 66, 80};
const Tool kXray{xrayPlate, 58, 88};
const Tool kSyringe2{[](Painter& p) { syringe(p, hex(0x7ed957)); }, 38, 152};

// The held tube lies on its side, its cap to the right where the cream comes out (the scene
// looks for the marks at the finger + (130, -15)).
void drawHeldTube(Painter& p, const Picture& pic) {
    place(p, kTube, pic.width * 0.5, pic.height * 0.5, pic.width / 260.0, 90);
}

// The held knife points up, its tip far above the finger (the scene cuts at the finger +
// (-7, 240)).
void drawHeldKnife(Painter& p, const Picture& pic) {
    place(p, kKnife, pic.width * 0.5, pic.height * 0.5, pic.height / 250.0);
}

void drawHeldBelt(Painter& p, const Picture& pic) {
    place(p, kBelt, pic.width * 0.5, pic.height * 0.5, fit(pic, kBelt, 0.95));
}

void drawHeldSyringe2(Painter& p, const Picture& pic) {
    place(p, kSyringe2, pic.width / 2.0, pic.height / 2.0, fit(pic, kSyringe2, 0.98));
}

// The second syringe's barrel as it sits at the wound: needle end at the top, green medicine.
void drawBarrel2(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2;
    p.polygon({{cx - 10, 4}, {cx + 10, 4}, {cx + 18, 22}, {cx - 18, 22}});
    p.fillOutline(hex(0x3fb8ff), 3);
    p.roundedRect(cx - w * 0.32, 20, w * 0.64, h - 44, 10);
    p.fillOutline(hex(0xeaf6ff), 4);
    p.roundedRect(cx - w * 0.25, 30, w * 0.5, (h - 64) * 0.6, 8);
    p.fill(hex(0x7ed957));
    p.roundedRect(cx - w * 0.46, h - 26, w * 0.92, 14, 6);
    p.fillOutline(hex(0x3fb8ff), 4);
    p.shine(cx + w * 0.14, h * 0.35, w * 0.05, h * 0.15, 0.8);
}

} // namespace

static void registerPhase2Tools(PictureRegistry& r) {
    r.add("BTN_Tube.png", button(kTube));
    r.add("BTN_Knife.png", button(kKnife, 15));
    r.add("BTN_Belt.png", button(kBelt));
    r.add("BTN_Xray.png", button(kXray));
    r.add("BTN_Injection2.png", button(kSyringe2));
    r.add("Move_Tube.png", drawHeldTube);
    r.add("Move_Knife.png", drawHeldKnife);
    r.add("Move_Belt.png", drawHeldBelt);
    r.add("Move_Injection2.png", drawHeldSyringe2);
    r.add("Injection_Part11.png", drawBarrel2);
}

static const PictureGroup kGroup(registerPhase2Tools);

} // namespace mendora::art
