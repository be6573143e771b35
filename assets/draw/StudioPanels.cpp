// The design studio's frame: the main panel under the category row, the lower panel under the
// strips, the five category buttons (palette, brushes, clip art 1 and 2, clear) and the home
// button. The panels are drawn 640 px wide: at 1.2 times the x factor they span the window.
#include "PictureRegistry.hpp"
#include "StudioShapes.hpp"

#include <cmath>

namespace mendora::art {

namespace {

using studio::heartPath;
using studio::starPath;

// A rounded bar with a lighter top edge and a row of stitches, like a padded shelf.
void panel(Painter& p, const Picture& pic, std::uint32_t top, std::uint32_t bottom) {
    const double w = pic.width, h = pic.height;
    p.roundedRect(3, 3, w - 6, h - 6, 26);
    p.fillVertical(hex(top), hex(bottom), 0, h, true);
    p.stroke(hex(kOutline), 5);
    p.roundedRect(14, 12, w - 28, h - 24, 18);
    cairo_set_dash(p.cr(), std::vector<double>{10, 8}.data(), 2, 0);
    p.stroke(hex(0xffffff, 0.55), 3);
    cairo_set_dash(p.cr(), nullptr, 0, 0);
    p.shine(w * 0.25, h * 0.22, w * 0.18, h * 0.06, 0.35);
}

void drawMainPanel(Painter& p, const Picture& pic) {
    panel(p, pic, 0xff9ac8, 0xe9589b);
}

void drawLowerPanel(Painter& p, const Picture& pic) {
    panel(p, pic, 0x9d8cff, 0x6a55e0);
}

// A round button face; the origin moves to its centre with the radius as returned.
double buttonFace(Painter& p, const Picture& pic, std::uint32_t colour) {
    const double c = pic.width / 2.0, r = c - 5;
    p.ellipse(c, c + 3, r, r);
    p.fill(hex(kOutline, 0.3));
    p.ellipse(c, c, r, r);
    p.fillVertical(mix(hex(colour), hex(0xffffff), 0.3), hex(colour), 0, pic.height, true);
    p.stroke(hex(kOutline), 4);
    p.shine(c - r * 0.35, c - r * 0.5, r * 0.32, r * 0.15, 0.45);
    cairo_translate(p.cr(), c, c);
    return r;
}

// A pencil pointing to the top right, in unit r.
void pencilSymbol(Painter& p, double r) {
    cairo_save(p.cr());
    cairo_rotate(p.cr(), M_PI / 4);
    p.roundedRect(-r * 0.16, -r * 0.2, r * 0.32, r * 0.8, r * 0.06);
    p.fillOutline(hex(0xffd23f), 3);
    p.polygon({{-r * 0.16, -r * 0.2}, {r * 0.16, -r * 0.2}, {0, -r * 0.62}});
    p.fillOutline(hex(0xf3c98b), 3);
    p.polygon({{-r * 0.06, -r * 0.48}, {r * 0.06, -r * 0.48}, {0, -r * 0.62}});
    p.fill(hex(0xe8303a));
    cairo_restore(p.cr());
}

void drawPaletteButton(Painter& p, const Picture& pic) {
    const double r = buttonFace(p, pic, 0x3fb8ff);
    pencilSymbol(p, r);
}

void drawBrushButton(Painter& p, const Picture& pic) {
    const double r = buttonFace(p, pic, 0x3fcf5a);
    cairo_rotate(p.cr(), M_PI / 4);
    p.roundedRect(-r * 0.08, -r * 0.05, r * 0.16, r * 0.72, r * 0.06);
    p.fillOutline(hex(0xb8733a), 3);
    p.roundedRect(-r * 0.13, -r * 0.2, r * 0.26, r * 0.18, r * 0.03);
    p.fillOutline(hex(0xc7ccd6), 3);
    p.smoothClosed({{-r * 0.13, -r * 0.2}, {0, -r * 0.7}, {r * 0.13, -r * 0.2}});
    p.fillOutline(hex(0xff6fa6), 3);
}

void drawClipArt1Button(Painter& p, const Picture& pic) {
    const double r = buttonFace(p, pic, 0xffb627);
    starPath(p, 0, r * 0.05, r * 0.62);
    p.fillOutline(hex(0xfff27a), 3);
}

void drawClipArt2Button(Painter& p, const Picture& pic) {
    const double r = buttonFace(p, pic, 0xb38cff);
    heartPath(p, 0, r * 0.02, r * 0.5);
    p.fillOutline(hex(0xff4f8b), 3);
}

// Clear: a bin with its lid, white on red.
void drawClearButton(Painter& p, const Picture& pic) {
    const double r = buttonFace(p, pic, 0xff5a4f);
    p.polygon({{-r * 0.36, -r * 0.22},
               {r * 0.36, -r * 0.22},
               {r * 0.28, r * 0.55},
               {-r * 0.28, r * 0.55}});
    p.fillOutline(hex(0xffffff), 3);
    for (double x : {-0.13, 0.0, 0.13}) {
        cairo_move_to(p.cr(), x * r, -r * 0.08);
        cairo_line_to(p.cr(), x * r * 0.85, r * 0.42);
        p.stroke(hex(0xff5a4f), 3);
    }
    p.roundedRect(-r * 0.46, -r * 0.38, r * 0.92, r * 0.13, r * 0.05);
    p.fillOutline(hex(0xffffff), 3);
    p.roundedRect(-r * 0.12, -r * 0.5, r * 0.24, r * 0.13, r * 0.04);
    p.fillOutline(hex(0xffffff), 3);
}

void drawCategory(Painter& p, const Picture& pic) {
    using Fn = void (*)(Painter&, const Picture&);
    static constexpr Fn kButtons[] = {drawPaletteButton, drawBrushButton, drawClipArt1Button,
                                      drawClipArt2Button, drawClearButton};
    const int n = pic.number(0);
    if (n >= 1 && n <= 5) kButtons[n - 1](p, pic);
}

// Home: a little house on an orange button.
void drawHome(Painter& p, const Picture& pic) {
    const double r = buttonFace(p, pic, 0xff8a3d);
    p.polygon({{-r * 0.5, -r * 0.02}, {0, -r * 0.5}, {r * 0.5, -r * 0.02}});
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.fillOutline(hex(0xffffff), 3);
    p.roundedRect(-r * 0.34, -r * 0.06, r * 0.68, r * 0.52, r * 0.04);
    p.fillOutline(hex(0xffffff), 3);
    p.roundedRect(-r * 0.1, r * 0.16, r * 0.2, r * 0.3, r * 0.05);
    p.fill(hex(0xff8a3d));
}

} // namespace

static void registerStudioPanels(PictureRegistry& r) {
    r.add("Mainpanel.png", drawMainPanel);
    r.add("panel_down.png", drawLowerPanel);
    r.add("Mainpanel_%d_paint.png", drawCategory);
    r.add("home.png", drawHome);
}

static const PictureGroup kGroup(registerStudioPanels);

} // namespace mendora::art
