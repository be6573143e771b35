// The nail salon's frame: the mirror the girl sits in, its frame, and the paint and clear
// buttons.
//
// The mirror and its frame (300 x 680 at the mean scale) stand at canvas (615, 753): they run
// from canvas y 432 to above the window, and the frame's bottom bar (from y 432 to 500) hides
// the lower edge of the girl's layers in the mirror layout (at canvas y 438).
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 5;
// The frame's bars (picture pixels).
constexpr double kSide = 26, kTop = 30, kBottom = 72;

// "Mirror.png": the glass, pale blue with two slanting gleams.
void drawMirror(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.roundedRect(4, 4, w - 8, h - 8, 40);
    p.fillVertical(hex(0xe8f6ff), hex(0xb9e2f7), 0, h, false);
    for (double x0 : {w * 0.15, w * 0.42}) {
        p.polygon({{x0, h * 0.55},
                   {x0 + w * 0.12, h * 0.55},
                   {x0 + w * 0.42, h * 0.15},
                   {x0 + w * 0.3, h * 0.15}});
        p.fill(hex(0xffffff, 0.35));
    }
}

// "Mirror_Frame.png": a pink frame with a bow on top, open in the middle where the girl is.
void drawMirrorFrame(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    p.roundedRect(3, 3, w - 6, h - 6, 46);
    p.roundedRect(kSide, kTop, w - 2 * kSide, h - kTop - kBottom, 28);
    p.fillVertical(hex(0xffb8d9), hex(0xf27db3), 0, h, true);
    p.stroke(hex(kOutline), kLine);
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 9; ++i) {
        p.ellipse(kSide / 2, 70 + i * (h - 180) / 8, 5, 5);
        p.fill(hex(0xfff6fb));
        p.ellipse(w - kSide / 2, 70 + i * (h - 180) / 8, 5, 5);
        p.fill(hex(0xfff6fb));
    }
    p.roundedRect(w * 0.25, h - kBottom + 16, w * 0.5, kBottom - 32, 12);
    p.fillOutline(hex(0xfff6fb), 3);
}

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
    r.add("Mirror.png", drawMirror);
    r.add("Mirror_Frame.png", drawMirrorFrame);
    r.add("paint.png", drawPaint);
    r.add("Nail_Delete.png", drawClear);
}

static const PictureGroup kGroup(registerSalonFrame);

} // namespace mendora::art
