/*
 * Draws tools defined around an origin in their own units onto pictures of any size. For a tray
 * button, the scale that fits the tool goes into the cairo matrix before the tool's draw function
 * runs, and the outline helper reads that matrix back to choose its width. Tools must therefore be
 * drawn with their final transform already set.
 */
#include "ToolDrawing.hpp"

#include <algorithm>
#include <cmath>

namespace mendora::art {

namespace {
constexpr double kLine = 5;
}

void place(Painter& p, const Tool& tool, double cx, double cy, double k, double degrees) {
    cairo_save(p.cr());
    // Cairo applies the last transform to points first, so the tool is scaled, then turned about
    // its origin, then moved.
    cairo_translate(p.cr(), cx, cy);
    cairo_rotate(p.cr(), degrees * M_PI / 180);
    cairo_scale(p.cr(), k, k);
    tool.draw(p);
    cairo_restore(p.cr());
}

double fit(const Picture& pic, const Tool& tool, double margin) {
    // The tighter direction wins: half-extents (38, 152) in a 200 by 200 picture give min(2.32,
    // 0.58). Turning is not taken into account.
    return std::min(pic.width * margin / (2 * tool.hw), pic.height * margin / (2 * tool.hh));
}

// Outlines stay about 4 px wide whatever the scale the tool is drawn at.
double line(Painter& p) {
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(p.cr(), &dx, &dy);
    // At scale 0.5 this returns 8 units, which is 4 on the surface. The 0.2 floor caps the result
    // at 20 and prevents a division by zero.
    return 4.0 / std::max(0.2, std::hypot(dx, dy));
}

void outlined(Painter& p, Rgb fill) {
    p.fillKeep(fill);
    p.stroke(hex(kOutline), line(p) * kLine / 4);
}

void syringe(Painter& p, Rgb medicine) {
    p.roundedRect(-3, -150, 6, 60, 3);
    outlined(p, hex(0xcfd8e0));
    p.polygon({{-16, -84}, {16, -84}, {7, -96}, {-7, -96}});
    outlined(p, hex(0x3fb8ff));
    p.roundedRect(-28, -86, 56, 150, 12);
    outlined(p, hex(0xeaf6ff));
    p.roundedRect(-22, -70, 44, 90, 8);
    p.fill(medicine);
    for (int i = 1; i < 5; ++i) {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), -26, -86 + i * 30);
        cairo_line_to(p.cr(), -8, -86 + i * 30);
        p.stroke(hex(kOutline, 0.7), line(p) * 0.75);
    }
    p.roundedRect(-36, 60, 72, 12, 6);
    outlined(p, hex(0x3fb8ff));
    p.roundedRect(-7, 70, 14, 60, 5);
    outlined(p, hex(0xd6e6f2));
    p.roundedRect(-30, 128, 60, 18, 8);
    outlined(p, hex(0x3fb8ff));
    p.shine(14, -50, 5, 22, 0.8);
}

void trayButton(Painter& p, const Picture& pic, const Tool& tool, double degrees) {
    p.ellipse(pic.width / 2.0, pic.height / 2.0, pic.width * 0.47, pic.height * 0.47);
    p.fill(hex(0xffffff, 0.5));
    place(p, tool, pic.width / 2.0, pic.height / 2.0, fit(pic, tool), degrees);
}

DrawFn button(const Tool& tool, double degrees) {
    return [&tool, degrees](Painter& p, const Picture& pic) { trayButton(p, pic, tool, degrees); };
}

} // namespace mendora::art
