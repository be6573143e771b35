/*
 * Computes outlines from a centre and a size, with y pointing down, so that -pi/2 is up. The star
 * also leaves a round line join set on the context, which affects the caller's later strokes.
 */
#include "StudioShapes.hpp"

#include <cmath>
#include <vector>

namespace mendora::art::studio {

void starPath(Painter& p, double cx, double cy, double r, double inner) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        // Even points lie on the outer radius and odd ones on the inner: r = 52 with 0.45 gives 52
        // and 23.4 in turn.
        const double k = i % 2 ? r * inner : r;
        pts.push_back({cx + k * std::cos(a), cy + k * std::sin(a)});
    }
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.polygon(pts);
}

void heartPath(Painter& p, double cx, double cy, double r) {
    cairo_t* cr = p.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + r * 0.95);
    cairo_curve_to(cr, cx - r * 1.5, cy + r * 0.05, cx - r * 1.05, cy - r * 1.15, cx,
                   cy - r * 0.45);
    cairo_curve_to(cr, cx + r * 1.05, cy - r * 1.15, cx + r * 1.5, cy + r * 0.05, cx,
                   cy + r * 0.95);
    cairo_close_path(cr);
}

void petalsPath(Painter& p, double cx, double cy, double d, double pr, int n) {
    for (int i = 0; i < n; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / n;
        p.ellipse(cx + d * std::cos(a), cy + d * std::sin(a), pr, pr);
    }
}

void crescentPath(Painter& p, double cx, double cy, double r) {
    cairo_t* cr = p.cr();
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI * 0.3, M_PI * 1.7);
    // Runs back along a smaller circle shifted to the right, so the closed path encloses only the
    // crescent between the two arcs.
    cairo_arc_negative(cr, cx + r * 0.45, cy, r * 0.78, M_PI * 1.62, M_PI * 0.38);
    cairo_close_path(cr);
}

} // namespace mendora::art::studio
