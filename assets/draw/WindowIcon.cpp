// The desktop window's icon: a sky-blue tile with the title's band-aid across it and a red
// heart on its pad. It is drawn for the window, never shown by a scene.
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

void drawWindowIcon(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    const double line = w / 32; // the outline keeps its weight at any icon size
    // The tile fills the picture to its edge, so that small icons stay legible.
    p.roundedRect(line, line, w - 2 * line, h - 2 * line, w * 0.22);
    p.fillVertical(hex(0x6ec9ff), hex(0xdaf4ff), 0, h, true);
    p.stroke(hex(kOutline), line);
    // The band-aid runs from the lower left to the upper right.
    p.save();
    cairo_translate(p.cr(), w / 2, h / 2);
    cairo_rotate(p.cr(), -M_PI / 4);
    const double bw = w * 0.92, bh = h * 0.34;
    p.roundedRect(-bw / 2, -bh / 2, bw, bh, bh / 2);
    p.fillOutline(hex(0xffc48a), line);
    p.roundedRect(-bw * 0.17, -bh * 0.36, bw * 0.34, bh * 0.72, bh * 0.16);
    p.fillOutline(hex(0xfff0dc), line * 0.75);
    for (double x : {-0.36, -0.28, 0.28, 0.36}) {
        for (double y : {-0.17, 0.17}) {
            p.ellipse(x * bw, y * bh, line * 0.9, line * 0.9);
            p.fill(hex(0xd98d4f));
        }
    }
    p.restore();
    // The heart on the pad, upright.
    const double cx = w / 2, cy = h / 2, r = w * 0.085;
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), cx, cy + r * 1.6);
    cairo_curve_to(p.cr(), cx - r * 2.2, cy + r * 0.2, cx - r * 1.4, cy - r * 1.6, cx,
                   cy - r * 0.6);
    cairo_curve_to(p.cr(), cx + r * 1.4, cy - r * 1.6, cx + r * 2.2, cy + r * 0.2, cx,
                   cy + r * 1.6);
    cairo_close_path(p.cr());
    p.fillOutline(hex(0xff4f6d), line * 0.6);
    p.shine(cx - r * 0.55, cy - r * 0.55, r * 0.3, r * 0.2, 0.7);
}

} // namespace

static void registerWindowIcon(PictureRegistry& r) {
    r.add("Window_Icon.png", drawWindowIcon);
}

static const PictureGroup kGroup(registerWindowIcon);

} // namespace mendora::art
