// The nail salon's paint and clear buttons. The mirror the girl sits in and its frame are the
// treatment scenes' (assets/draw/Phase2Frame.cpp), at the same place.
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 5;

// A square button with rounded corners and a shine; the origin ends at its centre.
void tile(Painter& p, const Picture& pic, std::uint32_t colour) {
    const double w = pic.width, h = pic.height;
    p.roundedRect(6, 10, w - 12, h - 14, w * 0.24);
    p.fill(hex(kOutline, 0.35));
    p.roundedRect(6, 6, w - 12, h - 14, w * 0.24);
    p.fillVertical(mix(hex(colour), hex(0xffffff), 0.3), hex(colour), 6, h - 8, true);
    p.stroke(hex(kOutline), kLine);
    p.shine(w * 0.32, h * 0.2, w * 0.16, h * 0.06, 0.5);
    cairo_translate(p.cr(), w / 2, h / 2 - 2);
}

// "paint.png": a palette with a brush: on to the design studio.
void drawPaint(Painter& p, const Picture& pic) {
    tile(p, pic, 0xff9f1c);
    const double r = pic.width * 0.3;
    p.smoothClosed({{-r, 0},
                    {-r * 0.6, -r * 0.8},
                    {r * 0.4, -r * 0.85},
                    {r, -r * 0.2},
                    {r * 0.6, r * 0.3},
                    {r * 0.1, r * 0.25},
                    {0, r * 0.7},
                    {-r * 0.6, r * 0.6}});
    p.fillOutline(hex(0xfff1d6), 3);
    const std::uint32_t dabs[] = {0xe8333a, 0x3fb8ff, 0x4cd964, 0xffd43b};
    const Pt at[] = {
        {-r * 0.55, -r * 0.2}, {-r * 0.15, -r * 0.5}, {r * 0.35, -r * 0.45}, {r * 0.6, -r * 0.05}};
    for (int i = 0; i < 4; ++i) {
        p.ellipse(at[i].x, at[i].y, r * 0.15, r * 0.15);
        p.fill(hex(dabs[i]));
    }
}

// "Nail_Delete.png": a round arrow: the hand starts clean again.
void drawClear(Painter& p, const Picture& pic) {
    tile(p, pic, 0x3fb8ff);
    const double r = pic.width * 0.24;
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), 0, 0, r, -M_PI * 0.35, M_PI * 1.45);
    p.stroke(hex(0xffffff), pic.width * 0.09);
    const double a = -M_PI * 0.35;
    const Pt end{r * std::cos(a), r * std::sin(a)};
    p.polygon({{end.x - r * 0.45, end.y - r * 0.2},
               {end.x + r * 0.35, end.y - r * 0.35},
               {end.x + r * 0.05, end.y + r * 0.45}});
    p.fill(hex(0xffffff));
}

} // namespace

static void registerSalonFrame(PictureRegistry& r) {
    r.add("paint.png", drawPaint);
    r.add("Nail_Delete.png", drawClear);
}

static const PictureGroup kGroup(registerSalonFrame);

} // namespace mendora::art
