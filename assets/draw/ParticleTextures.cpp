// The small white textures that the particle files name; the particle colours tint them.
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

// Centre and radius both come from the width, so the glow is centred only on a square picture.
void drawSoft(Painter& p, const Picture& pic) {
    const double c = pic.width / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(p.cr(), g);
    // Paints the whole surface, not a disc: past the radius the gradient keeps its last stop,
    // alpha 0, so the corners stay clear.
    cairo_paint(p.cr());
    cairo_pattern_destroy(g);
}

void drawDrop(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    cairo_t* cr = p.cr();
    cairo_move_to(cr, w / 2, 2);
    cairo_curve_to(cr, w * 0.6, h * 0.3, w - 3, h * 0.5, w - 3, h * 0.66);
    // With y down, angles 0 to pi sweep through the bottom, from (w - 3, 0.66h), where the first
    // curve ends, to (3, 0.66h), where the next begins.
    cairo_arc(cr, w / 2, h * 0.66, w / 2 - 3, 0, M_PI);
    cairo_curve_to(cr, 3, h * 0.5, w * 0.4, h * 0.3, w / 2, 2);
    cairo_close_path(cr);
    p.fill(hex(0xffffff, 0.95));
    p.ellipse(w * 0.38, h * 0.66, w * 0.1, h * 0.1);
    p.fill(hex(0xdfefff));
}

void drawSparkle(Painter& p, const Picture& pic) {
    const double c = pic.width / 2.0, r = c - 1;
    std::vector<Pt> pts;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // Odd corners are pulled in to 0.22 r, leaving four long tips at 0, 90, 180 and 270
        // degrees.
        const double rr = i % 2 ? r * 0.22 : r;
        pts.push_back({c + rr * std::cos(a), c + rr * std::sin(a)});
    }
    p.polygon(pts);
    p.fill(hex(0xffffff));
    p.ellipse(c, c, r * 0.3, r * 0.3);
    p.fill(hex(0xffffff));
}

} // namespace

static void registerParticleTextures(PictureRegistry& r) {
    r.add("particle_soft.png", drawSoft);
    r.add("particle_drop.png", drawDrop);
    r.add("particle_sparkle.png", drawSparkle);
}

// Internal linkage lets each picture file define its own kGroup.
static const PictureGroup kGroup(registerParticleTextures);

} // namespace mendora::art
