// The third treatment scene's thumb board: the hand ("Leg3.png", 620 x 800 at canvas
// (302, 429), so a canvas point (X, Y) is the pixel (X + 8, 829 - Y)), its dirt, the five
// nails, the two big germs' idle frames, the thumb's blood, pus, plaster and ring, and the two
// x-ray bone pictures (the hand's size, lined up with it). The held tools, the cream's frames,
// the stitches, the cut and the hit box are the second scene's pictures.
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 5;
constexpr std::uint32_t kSkin = 0xffd6b5;
constexpr std::uint32_t kSkinShade = 0xf2b894;

// A canvas point on the hand picture.
Pt onHand(double x, double y) {
    return {x + 8, 829 - y};
}

// The fingers: from their root on the palm to the nail (canvas), thumb first.
struct Finger {
    Pt root, tip;
    double width;
};
const Finger kFingers[5] = {
    {{430, 520}, {365, 782}, 78}, {{300, 520}, {227, 715}, 70}, {{240, 470}, {148, 631}, 68},
    {{200, 420}, {91, 543}, 64},  {{190, 350}, {51, 445}, 56},
};

void capsule(Painter& p, Pt a, Pt b, double width, Rgb c) {
    cairo_t* cr = p.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void palmShape(Painter& p) {
    p.smoothClosed({onHand(180, 520), onHand(470, 560), onHand(520, 380), onHand(430, 120),
                    onHand(330, 40), onHand(220, 90), onHand(150, 300)});
}

// The hand in two passes: the outline drawn wide, then the skin over it.
void handSilhouette(Painter& p, Rgb skin, double outline) {
    palmShape(p);
    p.stroke(hex(kOutline), outline * 2);
    for (const Finger& f : kFingers)
        capsule(p, onHand(f.root.x, f.root.y), onHand(f.tip.x, f.tip.y), f.width + outline * 2,
                hex(kOutline));
    palmShape(p);
    p.fill(skin);
    for (const Finger& f : kFingers)
        capsule(p, onHand(f.root.x, f.root.y), onHand(f.tip.x, f.tip.y), f.width, skin);
}

void drawHand(Painter& p, const Picture&) {
    handSilhouette(p, hex(kSkin), kLine / 2);
    // Knuckle creases and a soft shade on the palm.
    for (const Finger& f : kFingers) {
        const Pt m = onHand((f.root.x * 0.4 + f.tip.x * 0.6), (f.root.y * 0.4 + f.tip.y * 0.6));
        p.ellipse(m.x, m.y, f.width * 0.22, 4);
        p.fill(hex(kSkinShade));
    }
    const Pt c = onHand(340, 300);
    p.ellipse(c.x, c.y, 90, 120);
    p.fill(hex(kSkinShade, 0.35));
}

// Brown smudges over the hand, fading with the mask's opacity under the shower.
void drawDirt(Painter& p, const Picture&) {
    const Pt spots[] = {{470, 620}, {300, 640}, {180, 560}, {120, 450}, {260, 480},
                        {330, 420}, {220, 380}, {450, 420}, {400, 290}, {300, 220},
                        {420, 620}, {160, 600}, {90, 420},  {350, 540}, {250, 300}};
    int i = 0;
    for (Pt s : spots) {
        const Pt q = onHand(s.x, s.y);
        p.ellipse(q.x, q.y, 34 + (i % 3) * 8, 24 + (i % 2) * 8);
        p.fill(hex(0x8a5a32, 0.55));
        p.ellipse(q.x + 10, q.y - 6, 9, 7);
        p.fill(hex(0x6b4226, 0.6));
        ++i;
    }
}

// The bones of the hand seen through the skin: the x-ray of the thumb alone (1) and of the
// whole hand once the picture has been taken.
void bones(Painter& p, int fingers, bool crack) {
    for (int k = 0; k < fingers; ++k) {
        const Finger& f = kFingers[k];
        for (int j = 0; j < 3; ++j) {
            const double t0 = 0.08 + j * 0.32, t1 = t0 + 0.26;
            const Pt a =
                onHand(f.root.x + (f.tip.x - f.root.x) * t0, f.root.y + (f.tip.y - f.root.y) * t0);
            const Pt b =
                onHand(f.root.x + (f.tip.x - f.root.x) * t1, f.root.y + (f.tip.y - f.root.y) * t1);
            capsule(p, a, b, f.width * 0.34, hex(0xeaf6ff, 0.95));
        }
    }
    if (crack) {
        const Pt c = onHand(400, 650);
        p.polygon(
            {{c.x - 16, c.y - 4}, {c.x + 4, c.y + 2}, {c.x - 6, c.y + 8}, {c.x + 16, c.y + 14}});
        p.stroke(hex(0xff4d5e), 4);
    }
}

void drawFingerXray(Painter& p, const Picture&) {
    handSilhouette(p, hex(0x1d2f63, 0.85), 0);
    bones(p, 1, true);
}

void drawFullXray(Painter& p, const Picture&) {
    handSilhouette(p, hex(0x1d2f63, 0.85), 0);
    bones(p, 5, false);
    for (int k = 1; k < 5; ++k) {
        const Pt r = onHand(kFingers[k].root.x + 20, kFingers[k].root.y - 80);
        p.ellipse(r.x, r.y, 14, 50);
        p.fill(hex(0xeaf6ff, 0.7));
    }
}

// A nail: pink with a light moon; the cut one is short and square.
void drawNail(Painter& p, const Picture& pic, bool cut) {
    const double w = pic.width, h = pic.height;
    const double top = cut ? h * 0.38 : 4;
    p.roundedRect(4, top, w - 8, h - top - 4, cut ? 6 : w * 0.4);
    p.fillOutline(hex(0xffc2d1), 3);
    p.ellipse(w / 2, h - 12, w * 0.28, 6);
    p.fill(hex(0xfff0f4));
}

// A big germ: a lumpy body with little horns, eyes and a grin; the second frame blinks and
// opens its mouth.
void drawBigGerm(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2, cy = h * 0.55;
    const bool second = pic.number(1) == 2;
    const Rgb body = pic.number(0) == 1 ? hex(0x7ed957) : hex(0xb36bdc);
    std::vector<Pt> pts;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6, r = w * (i % 2 ? 0.34 : 0.41);
        pts.push_back({cx + r * std::cos(a), cy + r * 0.9 * std::sin(a)});
    }
    p.smoothClosed(pts);
    p.fillOutline(body, kLine);
    for (double ex : {cx - w * 0.13, cx + w * 0.13}) {
        p.ellipse(ex, cy - h * 0.08, w * 0.08, second ? 2.5 : w * 0.09);
        p.fillOutline(hex(0xffffff), 2.5);
        if (!second) {
            p.ellipse(ex + 2, cy - h * 0.07, w * 0.035, w * 0.04);
            p.fill(hex(kOutline));
        }
    }
    p.ellipse(cx, cy + h * 0.14, w * 0.14, second ? h * 0.09 : h * 0.03);
    p.fillOutline(hex(0x8b2e3c), 2.5);
    p.shine(cx - w * 0.2, cy - h * 0.22, w * 0.06, h * 0.04);
}

void drawBlood(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.smoothClosed({{w * 0.2, h * 0.3},
                    {w * 0.55, h * 0.1},
                    {w * 0.9, h * 0.4},
                    {w * 0.7, h * 0.9},
                    {w * 0.3, h * 0.8}});
    p.fill(hex(0xd8283c, 0.85));
    p.ellipse(w * 0.45, h * 0.4, w * 0.1, h * 0.08);
    p.fill(hex(0xff8a95, 0.7));
}

void drawPus(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.ellipse(w / 2, h / 2, w * 0.42, h * 0.38);
    p.fillOutline(hex(0xf2e15a), 3);
    p.ellipse(w * 0.4, h * 0.4, w * 0.1, h * 0.08);
    p.fill(hex(0xffffff, 0.7));
}

// The thumb's plaster: a white cast with a blue band, open at the tip.
void drawThumbPlaster(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.roundedRect(6, 10, w - 12, h - 20, w * 0.4);
    p.fillOutline(hex(0xf7fbff), kLine);
    p.roundedRect(6, h * 0.55, w - 12, 22, 6);
    p.fill(hex(0x7fb8ff));
    for (int i = 0; i < 4; ++i) {
        p.roundedRect(14, 28 + i * 20, w - 28, 3, 1.5);
        p.fill(hex(0xdce9f2));
    }
}

void drawRing(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.roundedRect(4, h * 0.2, w - 8, h * 0.6, h * 0.3);
    p.fillOutline(hex(0xffd23f), 3);
    p.ellipse(w / 2, h / 2, h * 0.22, h * 0.22);
    p.fillOutline(hex(0x6fd3ff), 2);
}

} // namespace

static void registerPhase3Board(PictureRegistry& r) {
    r.add("Leg3.png", drawHand);
    r.add("Leg3DirtyMask.png", drawDirt);
    r.add("Phase3_Finger%d_Xray.png", drawFingerXray);
    r.add("Phase3_Full_Xray.png", drawFullXray);
    r.add("Leg3_Finger%dNail.png", [](Painter& p, const Picture& pic) { drawNail(p, pic, false); });
    r.add("Leg3_Finger%dNail_Cut.png",
          [](Painter& p, const Picture& pic) { drawNail(p, pic, true); });
    r.add("BigGerms_%d_%d.png", drawBigGerm);
    r.add("Thumb_Blood2.png", drawBlood);
    r.add("Cotton_Injury_Blood.png", drawBlood);
    r.add("Thumb_Pus2.png", drawPus);
    r.add("Phase3_Thumb_Plaster%d.png", drawThumbPlaster);
    r.add("Finger_Ring.png", drawRing);
}

static const PictureGroup kGroup(registerPhase3Board);

} // namespace mendora::art
