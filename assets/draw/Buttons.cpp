// Round buttons: play, back, and the settings panel's gear, sound on and off, and share.
// Each is a coloured disc with an outline, a shine and a white symbol; the ellipse fills the
// picture so that it reads as a circle at the scale the game gives the button.
#include "ButtonDisc.hpp"
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

// Draws round buttons in two coordinate spaces: the disc in picture pixels, then the symbol in
// units where (0, 0) is the centre and 1 the disc's radius, with y pointing down. buttonDisc
// changes the transform without saving it, so the draw functions call it first and place their
// symbols in those units afterwards. On an oblong picture a unit differs per axis, so outlines are
// stroked in pixels instead. registerButtons ties the draw functions to picture names.
double buttonDisc(Painter& p, const Picture& pic, std::uint32_t colour) {
    const double cx = pic.width / 2.0, cy = pic.height / 2.0;
    const double rx = cx - 5, ry = cy - 5;
    p.ellipse(cx, cy + 3, rx, ry - 2);
    p.fill(hex(kOutline, 0.35));
    p.ellipse(cx, cy, rx, ry - 2);
    p.fillVertical(mix(hex(colour), hex(0xffffff), 0.25), hex(colour), 0, pic.height, true);
    p.stroke(hex(kOutline), std::max(4.0, pic.width / 30.0));
    p.shine(cx - rx * 0.35, cy - ry * 0.5, rx * 0.32, ry * 0.16, 0.45);
    cairo_translate(p.cr(), cx, cy);
    cairo_scale(p.cr(), rx, ry);
    return 1.0;
}

namespace {

double disc(Painter& p, const Picture& pic, std::uint32_t colour) {
    return buttonDisc(p, pic, colour);
}

void white(Painter& p) {
    p.fill(hex(0xffffff));
}

void strokeWhite(Painter& p, double w) {
    // Cairo keeps the path in device space, outside save and restore, so dropping the transform
    // here leaves the shape in place and makes w plain pixels, equally thick in both directions.
    cairo_save(p.cr());
    cairo_identity_matrix(p.cr());
    p.stroke(hex(0xffffff), w);
    cairo_restore(p.cr());
}

void drawPlay(Painter& p, const Picture& pic) {
    disc(p, pic, 0x3fcf5a);
    // Reaching 0.5 to the right but 0.3 to the left puts the centroid at x = -0.03, close to the
    // disc's centre.
    p.polygon({{-0.3, -0.45}, {0.5, 0}, {-0.3, 0.45}});
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.fillKeep(hex(0xffffff));
    strokeWhite(p, pic.width * 0.06);
}

} // namespace

void drawBackButton(Painter& p, const Picture& pic) {
    disc(p, pic, 0xff9f1c);
    p.polygon(
        {{-0.55, 0}, {0.0, -0.45}, {0.0, -0.2}, {0.5, -0.2}, {0.5, 0.2}, {0.0, 0.2}, {0.0, 0.45}});
    p.fillKeep(hex(0xffffff));
    strokeWhite(p, pic.width * 0.04);
}

namespace {

void drawGear(Painter& p, const Picture& pic) {
    disc(p, pic, 0xff8a3d);
    std::vector<Pt> pts;
    for (int i = 0; i < 32; ++i) {
        const double a = i * 2 * M_PI / 32;
        // i / 2 pairs the points: 0 and 1 lie at 0.58, 2 and 3 at 0.42, and so on, giving 32 / 4 =
        // 8 flat-topped teeth.
        const double r = (i / 2) % 2 ? 0.42 : 0.58;
        pts.push_back({r * std::cos(a + M_PI / 32), r * std::sin(a + M_PI / 32)});
    }
    p.polygon(pts);
    white(p);
    p.ellipse(0, 0, 0.18, 0.18);
    p.fill(hex(0xff8a3d));
}

void speaker(Painter& p) {
    p.polygon(
        {{-0.55, -0.18}, {-0.3, -0.18}, {0.02, -0.45}, {0.02, 0.45}, {-0.3, 0.18}, {-0.55, 0.18}});
    white(p);
}

void drawSoundOn(Painter& p, const Picture& pic) {
    disc(p, pic, 0x3fb8ff);
    speaker(p);
    for (double r : {0.25, 0.45}) {
        // With a current point left over, cairo_arc would draw a line from it to the arc's start.
        cairo_new_path(p.cr());
        cairo_arc(p.cr(), 0.05, 0, r, -0.9, 0.9);
        strokeWhite(p, pic.width * 0.06);
    }
}

void drawSoundOff(Painter& p, const Picture& pic) {
    disc(p, pic, 0xb0b8c4);
    speaker(p);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), 0.18, -0.22);
    cairo_line_to(p.cr(), 0.55, 0.22);
    cairo_move_to(p.cr(), 0.55, -0.22);
    cairo_line_to(p.cr(), 0.18, 0.22);
    cairo_save(p.cr());
    cairo_identity_matrix(p.cr());
    p.stroke(hex(0xff4d5e), pic.width * 0.07);
    cairo_restore(p.cr());
}

void drawShare(Painter& p, const Picture& pic) {
    disc(p, pic, 0xa678f0);
    const Pt a{0.3, -0.32}, b{-0.3, 0}, c{0.3, 0.32};
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), a.x, a.y);
    cairo_line_to(p.cr(), b.x, b.y);
    cairo_line_to(p.cr(), c.x, c.y);
    strokeWhite(p, pic.width * 0.05);
    // The knobs come after the links and cover their ends.
    for (Pt q : {a, b, c}) {
        p.ellipse(q.x, q.y, 0.15, 0.15);
        white(p);
    }
}

} // namespace

static void registerButtons(PictureRegistry& r) {
    r.add("Play_BTN.png", drawPlay);
    r.add("Level_Screen_Back.png", drawBackButton);
    r.add("BTN_Setting.png", drawGear);
    r.add("BTN_Soundon.png", drawSoundOn);
    r.add("BTN_Soundoff.png", drawSoundOff);
    r.add("BTN_Share.png", drawShare);
}

static const PictureGroup kGroup(registerButtons);

} // namespace mendora::art
