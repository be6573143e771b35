#include "render/CoveredArea.hpp"

#include <array>
#include <cmath>

namespace stagekit::render {

namespace {
// A quad clipped by four edges gains at most one corner per edge.
constexpr std::size_t kMaxCorners = 16;
using Polygon = std::array<Vec2, kMaxCorners>;

// Keeps the part of in (n corners) on the inner side of one edge: inside(p) says whether p
// is in, cut(a, b) where the segment a-b crosses the edge.
template <typename Inside, typename Cut>
std::size_t clipEdge(const Polygon& in, std::size_t n, Polygon& out, Inside inside, Cut cut) {
    std::size_t m = 0;
    for (std::size_t i = 0; i < n && m + 2 <= kMaxCorners; ++i) {
        const Vec2 a = in[i];
        const Vec2 b = in[(i + 1) % n];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out[m++] = a;
        if (ia != ib) out[m++] = cut(a, b);
    }
    return m;
}
} // namespace

double coveredArea(const Vec2* points, std::size_t count, float width, float height) {
    // Quads and triangles are all the renderer asks about; the room left takes the corners
    // that the four edges add.
    if (count < 3 || count > kMaxCorners - 4 || !(width > 0) || !(height > 0)) return 0;
    Polygon a{}, b{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < count && n < kMaxCorners; ++i) a[n++] = points[i];
    auto atX = [](float x) {
        return [x](Vec2 p, Vec2 q) { return Vec2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
    };
    auto atY = [](float y) {
        return [y](Vec2 p, Vec2 q) { return Vec2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
    };
    n = clipEdge(
        a, n, b, [](Vec2 p) { return p.x >= 0; }, atX(0));
    n = clipEdge(
        b, n, a, [width](Vec2 p) { return p.x <= width; }, atX(width));
    n = clipEdge(
        a, n, b, [](Vec2 p) { return p.y >= 0; }, atY(0));
    n = clipEdge(
        b, n, a, [height](Vec2 p) { return p.y <= height; }, atY(height));
    if (n < 3) return 0;
    // The shoelace formula over what is left.
    double twice = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = a[i], q = a[(i + 1) % n];
        twice += double(p.x) * double(q.y) - double(q.x) * double(p.y);
    }
    return std::fabs(twice) / 2;
}

} // namespace stagekit::render
