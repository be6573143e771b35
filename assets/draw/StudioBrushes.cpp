// The studio's twelve brush shapes, "Main_Brush_1.png" to "Main_Brush_12.png": white shapes
// on clear ground, all 96 x 96 because the brush sprite keeps its texture rectangle when the
// shape changes. The studio tints the stamp with the chosen colour and, as the eraser, uses
// only its alpha. The shapes fill about the middle 60 % so a stroke is some 20 points wide.
#include "PictureRegistry.hpp"
#include "StudioShapes.hpp"

#include <cmath>

namespace mendora::art {

namespace {

using namespace studio;

const Rgb kWhite = hex(0xffffff);

// A round stamp whose edge fades over the outer part of its radius.
void softDot(Painter& p, double c, double r, double hard) {
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, hard, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(p.cr(), g);
    cairo_arc(p.cr(), c, c, r, 0, 2 * M_PI);
    cairo_fill(p.cr());
    cairo_pattern_destroy(g);
}

void drawBrush(Painter& p, const Picture& pic) {
    const double c = pic.width / 2.0;
    const double u = pic.width / 96.0;
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    switch (pic.number(0)) {
    case 1: // round
        p.ellipse(c, c, 26 * u, 26 * u);
        p.fill(kWhite);
        break;
    case 2: // soft round
        softDot(p, c, 32 * u, 0.35);
        break;
    case 3: // fine
        p.ellipse(c, c, 11 * u, 11 * u);
        p.fill(kWhite);
        break;
    case 4: // star
        starPath(p, c, c + 2 * u, 32 * u);
        p.fill(kWhite);
        break;
    case 5: // heart
        heartPath(p, c, c + 2 * u, 24 * u);
        p.fill(kWhite);
        break;
    case 6: // square
        p.roundedRect(c - 24 * u, c - 24 * u, 48 * u, 48 * u, 6 * u);
        p.fill(kWhite);
        break;
    case 7: // flower
        petalsPath(p, c, c, 16 * u, 12 * u, 5);
        p.fill(kWhite);
        p.ellipse(c, c, 12 * u, 12 * u);
        p.fill(kWhite);
        break;
    case 8: // diamond
        p.polygon({{c, c - 32 * u}, {c + 22 * u, c}, {c, c + 32 * u}, {c - 22 * u, c}});
        p.fill(kWhite);
        break;
    case 9: { // spray: a ring of fixed dots
        const double dots[][3] = {{0, 0, 6},    {-18, -10, 5}, {16, -16, 4},  {20, 8, 5},
                                  {-6, 20, 4},  {-22, 12, 3},  {4, -26, 3},   {26, -4, 3},
                                  {-26, -4, 3}, {12, 24, 3},   {-14, -24, 3}, {8, 10, 4}};
        for (const auto& d : dots) p.ellipse(c + d[0] * u, c + d[1] * u, d[2] * u, d[2] * u);
        p.fill(kWhite);
        break;
    }
    case 10: // triangle
        p.polygon({{c, c - 28 * u}, {c + 28 * u, c + 22 * u}, {c - 28 * u, c + 22 * u}});
        p.fill(kWhite);
        break;
    case 11: // moon
        crescentPath(p, c - 4 * u, c, 28 * u);
        p.fill(kWhite);
        break;
    case 12: // big soft
        softDot(p, c, 40 * u, 0.6);
        break;
    default:
        break;
    }
}

} // namespace

static void registerStudioBrushes(PictureRegistry& r) {
    r.add("Main_Brush_%d.png", drawBrush);
}

static const PictureGroup kGroup(registerStudioBrushes);

} // namespace mendora::art
