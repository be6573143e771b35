#include "CastLook.hpp"

#include <algorithm>

namespace mendora::art {

namespace {

// The path is built under the canvas transform; lines are then drawn in the picture's own
// pixels, so a rim is as wide on a small place as on the designer's large picture.
void strokeInPixels(Painter& p, Rgb colour, double width) {
    cairo_save(p.cr());
    cairo_identity_matrix(p.cr());
    p.stroke(colour, width);
    cairo_restore(p.cr());
}

} // namespace

void castGauze(Painter& p, const std::vector<Pt>& outline) {
    double y0 = outline.front().y, y1 = y0, x0 = outline.front().x, x1 = x0;
    for (Pt q : outline) {
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
    }
    p.smoothClosed(outline);
    p.fillVertical(hex(0xe8eef2), hex(0xffffff), y0, y1, true);
    cairo_save(p.cr());
    cairo_clip_preserve(p.cr());
    cairo_new_path(p.cr());
    for (double y = y0 + 12; y < y1 + (x1 - x0); y += 22) {
        cairo_move_to(p.cr(), x0, y);
        cairo_line_to(p.cr(), x1, y - 0.3 * (x1 - x0));
    }
    // The weave is faint: the gauze reads as white paper wherever the child looks.
    strokeInPixels(p, hex(0xe0e7ec), 2);
    cairo_restore(p.cr());
    p.smoothClosed(outline);
    strokeInPixels(p, hex(0xb8c4cc), 4);
}

void castCream(Painter& p, const std::vector<Pt>& outline) {
    p.smoothClosed(outline);
    p.fillKeep(hex(0xf6f1e6));
    strokeInPixels(p, hex(kOutline), 4);
}

} // namespace mendora::art
