// The design studio's default drawing board: a sheet of pale paper on a light wooden easel
// board, shown when the nail salon has left no snapshot. It is drawn at the window's size
// (320 x 480) and shown unscaled; the studio's panels cover the bottom third.
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

void drawBoard(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillVertical(hex(0xf3c98b), hex(0xdca565), 0, h);
    // The grain of the board: a few soft wavy lines.
    for (int i = 0; i < 9; ++i) {
        const double y = 18 + i * 52.0;
        p.smoothOpen({{-10, y}, {w * 0.3, y + 6}, {w * 0.65, y - 5}, {w + 10, y + 3}});
        p.stroke(hex(0xc98d4e, 0.35), 2);
    }
    // The paper, with a shadow and rounded corners.
    const double m = 14;
    p.roundedRect(m + 3, m + 4, w - 2 * m, h - 2 * m, 10);
    p.fill(hex(kOutline, 0.25));
    p.roundedRect(m, m, w - 2 * m, h - 2 * m, 10);
    p.fillVertical(hex(0xfffdf6), hex(0xfff4e2), m, h - m, true);
    p.stroke(hex(kOutline), 3);
    // Faint dots, like a child's sketch pad.
    for (double y = m + 22; y < h - m - 10; y += 22)
        for (double x = m + 20; x < w - m - 10; x += 22) {
            p.ellipse(x, y, 1.3, 1.3);
            p.fill(hex(0xb7d7f0, 0.8));
        }
    // Two clips holding the paper at the top.
    for (double cx : {w * 0.3, w * 0.7}) {
        p.roundedRect(cx - 18, m - 8, 36, 18, 5);
        p.fillOutline(hex(0xb0b8c4), 2.5);
        p.shine(cx - 6, m - 3, 8, 3, 0.6);
    }
    // Little colour splashes in the corners invite painting.
    const std::uint32_t colours[] = {0xff6fa6, 0x3fb8ff, 0xffd23f, 0x6fd14a};
    const Pt corners[] = {
        {m + 30, m + 40}, {w - m - 30, m + 40}, {m + 30, h - m - 30}, {w - m - 30, h - m - 30}};
    for (int i = 0; i < 4; ++i) {
        std::vector<Pt> blob;
        for (int k = 0; k < 10; ++k) {
            const double a = k * 2 * M_PI / 10;
            const double r = (k % 2 ? 9.0 : 13.0);
            blob.push_back({corners[i].x + r * std::cos(a), corners[i].y + r * std::sin(a)});
        }
        p.smoothClosed(blob);
        p.fill(hex(colours[i], 0.85));
    }
}

} // namespace

static void registerStudioBackground(PictureRegistry& r) {
    r.add("Background_Drawing.png", drawBoard);
}

static const PictureGroup kGroup(registerStudioBackground);

} // namespace mendora::art
