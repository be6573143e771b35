/*
 * Turns shape calls into cairo paths and paints them. The shape methods only append to the
 * context's current path, so several can be joined before one paint call. Filling or stroking then
 * consumes that path, except where a fill is asked to keep it. Coordinates pass through whatever
 * transform the context has at the time of the call, and the path outlives the save and restore
 * pairs used while building it.
 */
#include "Painter.hpp"

#include <cmath>

namespace mendora::art {

Rgb hex(std::uint32_t rgb, double alpha) {
    return Rgb{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
               alpha};
}

Rgb mix(Rgb c, Rgb o, double t) {
    return Rgb{c.r + (o.r - c.r) * t, c.g + (o.g - c.g) * t, c.b + (o.b - c.b) * t,
               c.a + (o.a - c.a) * t};
}

// Draws a unit circle under a scaled matrix. Restoring before any stroke keeps the outline evenly
// wide instead of stretched with the shape. Both radii must be non-zero, as cairo rejects a matrix
// that cannot be inverted.
void Painter::ellipse(double cx, double cy, double rx, double ry) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr_);
    cairo_restore(cr_);
}

void Painter::roundedRect(double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so the corners cannot overlap: a 10 by 4 box
    // asked for 5 gets 2.
    r = std::min(r, std::min(std::abs(w), std::abs(h)) / 2);
    // Works in either y direction: the corners are built from the rectangle's extremes.
    const double x0 = std::min(x, x + w), x1 = std::max(x, x + w);
    const double y0 = std::min(y, y + h), y1 = std::max(y, y + h);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x0 + r, y0 + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr_);
}

namespace {
// Adds the piece from p1 to p2, with p0 and p3 only steering the tangents. The current point must
// already be p1.
void catmull(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3) {
    const double k = 1.0 / 6.0;
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
}
} // namespace

void Painter::smoothClosed(const std::vector<Pt>& p) {
    const std::size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, p[0].x, p[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        catmull(cr_, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
    }
    cairo_close_path(cr_);
}

void Painter::smoothOpen(const std::vector<Pt>& p) {
    const std::size_t n = p.size();
    if (n < 2) return;
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, p[0].x, p[0].y);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The ends have no outer neighbour, so the end point stands in for it; two points give a
        // straight line.
        catmull(cr_, p[i == 0 ? 0 : i - 1], p[i], p[i + 1], p[i + 2 < n ? i + 2 : n - 1]);
    }
}

void Painter::capsule(Pt a, Pt b, double width) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    cairo_save(cr_);
    cairo_translate(cr_, (a.x + b.x) / 2, (a.y + b.y) / 2);
    cairo_rotate(cr_, std::atan2(b.y - a.y, b.x - a.x));
    // For centres 10 apart and width 4, the box is 14 by 4 with radius 2. Equal centres give a
    // circle.
    roundedRect(-len / 2 - width / 2, -width / 2, len + width, width, width / 2);
    cairo_restore(cr_);
}

void Painter::polygon(const std::vector<Pt>& p) {
    if (p.empty()) return;
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, p[0].x, p[0].y);
    for (std::size_t i = 1; i < p.size(); ++i) cairo_line_to(cr_, p[i].x, p[i].y);
    cairo_close_path(cr_);
}

void Painter::fillKeep(Rgb c) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_fill_preserve(cr_);
}

void Painter::fill(Rgb c) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_fill(cr_);
}

void Painter::stroke(Rgb c, double width) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr_, width);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
}

void Painter::fillOutline(Rgb c, double width) {
    // Filling first leaves the inner half of the outline on top of the colour.
    fillKeep(c);
    stroke(hex(kOutline), width);
}

void Painter::fillVertical(Rgb top, Rgb bottom, double y0, double y1, bool keep) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, g);
    if (keep) {
        cairo_fill_preserve(cr_);
    } else {
        cairo_fill(cr_);
    }
    // The context holds its own reference to the gradient, so only this one is dropped.
    cairo_pattern_destroy(g);
}

void Painter::shine(double cx, double cy, double rx, double ry, double alpha) {
    ellipse(cx, cy, rx, ry);
    fill(hex(0xffffff, alpha));
}

} // namespace mendora::art
