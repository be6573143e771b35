#include "render/TexelMap.hpp"

#include <algorithm>
#include <cmath>

namespace stagekit::render {

namespace {
// Halves of a box of sizes tried for the inscribed box: its share of the widest that fits.
constexpr int kTries = 32;
} // namespace

bool TexelMap::fromVertices(const Vertex& p0, const Vertex& p1, const Vertex& p2, double width,
                            double height, TexelMap& out) {
    const double s0 = p0.u * width, t0 = p0.v * height;
    const double ds1 = p1.u * width - s0, dt1 = p1.v * height - t0;
    const double ds2 = p2.u * width - s0, dt2 = p2.v * height - t0;
    const double det = ds1 * dt2 - ds2 * dt1;
    if (std::abs(det) < 1e-9) return false;
    const double dx1 = double(p1.x) - p0.x, dy1 = double(p1.y) - p0.y;
    const double dx2 = double(p2.x) - p0.x, dy2 = double(p2.y) - p0.y;
    TexelMap m;
    m.a = (dx1 * dt2 - dx2 * dt1) / det;
    m.c = (dx2 * ds1 - dx1 * ds2) / det;
    m.b = (dy1 * dt2 - dy2 * dt1) / det;
    m.d = (dy2 * ds1 - dy1 * ds2) / det;
    if (std::abs(m.a * m.d - m.b * m.c) < 1e-12) return false;
    m.tx = p0.x - m.a * s0 - m.c * t0;
    m.ty = p0.y - m.b * s0 - m.d * t0;
    out = m;
    return true;
}

bool TexelMap::holds(const Vertex& v, double width, double height, double slack) const {
    const double s = v.u * width, t = v.v * height;
    return std::abs(a * s + c * t + tx - v.x) <= slack &&
           std::abs(b * s + d * t + ty - v.y) <= slack;
}

bool TexelMap::inscribedBox(const TexelBox& rect, PointBox& out) const {
    // The rectangle lands as a parallelogram: its centre plus p * e1 + q * e2 for |p|, |q| <= 1.
    const double hs = (rect.x1 - rect.x0) / 2.0, ht = (rect.y1 - rect.y0) / 2.0;
    const double cs = rect.x0 + hs, ct = rect.y0 + ht;
    const double cx = a * cs + c * ct + tx, cy = b * cs + d * ct + ty;
    const double e1x = a * hs, e1y = b * hs, e2x = c * ht, e2y = d * ht;
    const double det = e1x * e2y - e2x * e1y;
    if (std::abs(det) < 1e-12) return false;
    // A point (x, y) from the centre lies inside when both rows of the inverse take it within
    // one; for a box of half sizes (w, h) the worst corner gives |i00| w + |i01| h for the
    // first and |i10| w + |i11| h for the second.
    const double i00 = std::abs(e2y / det), i01 = std::abs(e2x / det);
    const double i10 = std::abs(e1y / det), i11 = std::abs(e1x / det);
    const double widest = 1 / std::max(i00, i10);
    double bestW = 0, bestH = 0;
    for (int k = 1; k <= kTries; ++k) {
        const double w = widest * k / kTries;
        double h = 1e300;
        if (i01 > 0) h = std::min(h, (1 - i00 * w) / i01);
        if (i11 > 0) h = std::min(h, (1 - i10 * w) / i11);
        if (h > 1e299 || h <= 0) continue;
        if (w * h > bestW * bestH) {
            bestW = w;
            bestH = h;
        }
    }
    if (bestW <= 0 || bestH <= 0) return false;
    out = {cx - bestW, cy - bestH, cx + bestW, cy + bestH};
    return true;
}

} // namespace stagekit::render
