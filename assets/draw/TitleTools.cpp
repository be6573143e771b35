// The treatment tools that fly into the title screen: syringe, shower head, hair dryer, ice
// cube, band-aid, and the golden star that turns over. (The thorn in its skin bump that flies
// in with them is drawn with the first treatment scene's leg.)
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

// Given in picture units and not tied to the picture's size, so the outline stays equally thick
// while the shapes grow with width and height.
constexpr double kLine = 5;

// The parts are painted from back to front. The rod ends at 24 + 0.2h and the barrel starts at
// 0.22h, so at h = 300 the barrel covers the rod from 66 down to 84 and no gap shows.
void drawInjection(Painter& p, const Picture& pic) {
    // Upright: the plunger's handle at the top (where the game pivots it), the needle below.
    const double w = pic.width, h = pic.height, cx = w / 2;
    p.roundedRect(cx - w * 0.42, 6, w * 0.84, 20, 10);
    p.fillOutline(hex(0x3fb8ff), kLine);
    p.roundedRect(cx - 8, 24, 16, h * 0.2, 6);
    p.fillOutline(hex(0xd6e6f2), kLine);
    const double top = h * 0.22, bottom = h * 0.72;
    p.roundedRect(cx - w * 0.3, top, w * 0.6, bottom - top, 14);
    p.fillOutline(hex(0xeaf6ff), kLine);
    // The liquid starts 35% of the way down the barrel and stops 6 short of its sides and bottom,
    // leaving the barrel's outline visible.
    p.roundedRect(cx - w * 0.3 + 6, top + (bottom - top) * 0.35, w * 0.6 - 12,
                  (bottom - top) * 0.65 - 6, 10);
    p.fill(hex(0xff6f91));
    p.roundedRect(cx - w * 0.3 - 8, top - 4, w * 0.6 + 16, 14, 7);
    p.fillOutline(hex(0x3fb8ff), kLine);
    // Four marks at the inner fifths of the barrel, so none falls on a rim: at h = 300 the barrel
    // is 150 high and the marks are 30 apart.
    for (int i = 1; i < 5; ++i) {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), cx - w * 0.3 + 2, top + i * (bottom - top) / 5);
        cairo_line_to(p.cr(), cx - w * 0.08, top + i * (bottom - top) / 5);
        p.stroke(hex(0x4a2c22, 0.7), 3);
    }
    p.shine(cx + w * 0.14, top + (bottom - top) * 0.3, w * 0.06, (bottom - top) * 0.2, 0.8);
    p.polygon({{cx - w * 0.16, bottom},
               {cx + w * 0.16, bottom},
               {cx + 6, bottom + h * 0.06},
               {cx - 6, bottom + h * 0.06}});
    p.fillOutline(hex(0x3fb8ff), kLine);
    // The needle takes the height left below the tapered hub less 6, which is 0.22h - 6: at h =
    // 300 it is 60 long and ends at 294.
    p.roundedRect(cx - 3, bottom + h * 0.06, 6, h - bottom - h * 0.06 - 6, 3);
    p.fillOutline(hex(0xcfd8e0), 3);
}

void drawShower(Painter& p, const Picture& pic) {
    // Handle from the lower-right corner up to a round head that faces down and to the left.
    const double w = pic.width, h = pic.height;
    // The same curve is stroked twice, 34 wide and then 24 wide, which leaves a 5 wide outline on
    // either side. Both point lists must stay identical.
    p.smoothOpen({{w - 12, h - 12}, {w * 0.75, h * 0.62}, {w * 0.55, h * 0.48}});
    p.stroke(hex(kOutline), 34);
    p.smoothOpen({{w - 12, h - 12}, {w * 0.75, h * 0.62}, {w * 0.55, h * 0.48}});
    p.stroke(hex(0x9adfff), 24);
    cairo_save(p.cr());
    cairo_translate(p.cr(), w * 0.4, h * 0.52);
    // With y pointing down this is a clockwise turn, so the head's local downward side, where the
    // plate and its holes sit, ends up facing the lower left.
    cairo_rotate(p.cr(), M_PI / 4);
    p.roundedRect(-w * 0.3, -h * 0.14, w * 0.6, h * 0.2, 20);
    p.fillOutline(hex(0x3fb8ff), kLine);
    p.ellipse(0, h * 0.1, w * 0.34, h * 0.1);
    p.fillOutline(hex(0xd6f1ff), kLine);
    for (int i = -3; i <= 3; ++i) {
        p.ellipse(i * w * 0.08, h * 0.1, 5, 4);
        p.fill(hex(0x3a8fc8));
    }
    p.shine(-w * 0.14, -h * 0.06, w * 0.1, h * 0.04, 0.6);
    cairo_restore(p.cr());
}

void drawDryer(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    // Handle down towards the lower-right corner, round body, nozzle to the left.
    cairo_save(p.cr());
    cairo_translate(p.cr(), w * 0.68, h * 0.7);
    // The negative angle swings the handle's lower end to the right by about 14 degrees. The
    // handle comes first so that the body lies over it where they overlap.
    cairo_rotate(p.cr(), -0.25);
    p.roundedRect(-20, -30, 40, h * 0.42, 18);
    p.fillOutline(hex(0xff6fa6), kLine);
    cairo_restore(p.cr());
    // The nozzle reaches x = 0.46w while the body begins at 0.33w, so the body painted afterwards
    // hides its right end.
    p.roundedRect(w * 0.06, h * 0.25, w * 0.4, h * 0.24, 14);
    p.fillOutline(hex(0xff9fc6), kLine);
    p.roundedRect(w * 0.02, h * 0.22, w * 0.1, h * 0.3, 8);
    p.fillOutline(hex(0xffd23f), kLine);
    p.ellipse(w * 0.6, h * 0.37, w * 0.27, h * 0.27);
    p.fillOutline(hex(0xff6fa6), kLine);
    p.ellipse(w * 0.6, h * 0.37, w * 0.14, h * 0.14);
    p.fillOutline(hex(0xffd6e8), 4);
    for (int i = 0; i < 4; ++i) {
        // The spokes are a quarter turn apart, and the 0.4 offset keeps them from standing exactly
        // level or upright.
        const double a = i * M_PI / 2 + 0.4;
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), w * 0.6, h * 0.37);
        cairo_line_to(p.cr(), w * 0.6 + w * 0.11 * std::cos(a), h * 0.37 + h * 0.11 * std::sin(a));
        p.stroke(hex(0xff6fa6), 5);
    }
    p.shine(w * 0.5, h * 0.2, w * 0.08, h * 0.04, 0.6);
}

void drawIce(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    cairo_save(p.cr());
    // Moving the origin to the centre first makes the block tilt about its own middle. The
    // gradient's limits below are in these turned coordinates too.
    cairo_translate(p.cr(), w / 2, h / 2);
    cairo_rotate(p.cr(), -0.12);
    p.roundedRect(-w * 0.38, -h * 0.38, w * 0.76, h * 0.76, 20);
    p.fillVertical(hex(0xe6fbff), hex(0x9fe3ff), -h * 0.38, h * 0.38, true);
    p.stroke(hex(kOutline), kLine);
    p.roundedRect(-w * 0.26, -h * 0.27, w * 0.22, h * 0.1, 6);
    p.fill(hex(0xffffff, 0.9));
    p.roundedRect(-w * 0.26, -h * 0.12, w * 0.08, h * 0.2, 4);
    p.fill(hex(0xffffff, 0.8));
    p.ellipse(w * 0.2, h * 0.22, 6, 6);
    p.fill(hex(0xffffff, 0.8));
    cairo_restore(p.cr());
}

void drawBandage(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    // The corner radius is half of the 0.72h height, which makes both ends full half circles.
    p.roundedRect(6, h * 0.14, w - 12, h * 0.72, h * 0.36);
    p.fillOutline(hex(0xffc48a), kLine);
    p.roundedRect(w * 0.34, h * 0.2, w * 0.32, h * 0.6, 12);
    p.fillOutline(hex(0xfff0dc), 4);
    // The columns mirror each other about the middle (0.15 with 0.85, 0.22 with 0.78) and stay
    // clear of the pad, which spans 0.34w to 0.66w.
    for (double x : {w * 0.15, w * 0.22, w * 0.78, w * 0.85}) {
        for (double y : {h * 0.38, h * 0.62}) {
            p.ellipse(x, y, 3.5, 3.5);
            p.fill(hex(0xd98d4f));
        }
    }
    p.shine(w * 0.2, h * 0.26, w * 0.1, h * 0.05, 0.5);
}

void drawStar(Painter& p, const Picture& pic) {
    // The radius comes from the width alone, so the picture has to be about as high as it is wide
    // or the tips run out of it.
    const double cx = pic.width / 2.0, cy = pic.height / 2.0, r = pic.width * 0.44;
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up; even ones are tips and odd ones
        // notches. With r = 100, point 0 is (cx, cy - 100) and point 1 about (cx + 28, cy - 39).
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.48 : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    p.polygon(pts);
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.fillVertical(hex(0xfff07a), hex(0xffb627), cy - r, cy + r, true);
    p.stroke(hex(kOutline), 6);
    p.shine(cx - r * 0.18, cy - r * 0.22, r * 0.16, r * 0.1, 0.7);
}

} // namespace

static void registerTitleTools(PictureRegistry& r) {
    r.add("MainScreen_Injection.png", drawInjection);
    r.add("MainScreen_Shower.png", drawShower);
    r.add("MainScreen_Dryer.png", drawDryer);
    r.add("MainScreen_Ice.png", drawIce);
    r.add("MainScreen_Bandage.png", drawBandage);
    r.add("MainScreen_Img2.png", drawStar);
}

// Constructed during static initialisation, before main asks for the groups. Nothing refers to it
// by name, so this file must be linked in for its pictures to be found.
static const PictureGroup kGroup(registerTitleTools);

} // namespace mendora::art
