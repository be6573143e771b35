#include "render/DrawnBox.hpp"

#include <algorithm>
#include <cmath>

namespace stagekit::render {

DrawnBox::DrawnBox(double pixelsPerPointX, double pixelsPerPointY, int width, int height)
    : sx_(pixelsPerPointX), sy_(pixelsPerPointY), width_(width), height_(height) {}

void DrawnBox::add(const Vertex* vertices, const std::uint16_t* indices, std::size_t count) {
    for (std::size_t t = 0; t + 3 <= count; t += 3) {
        const Vertex& a = vertices[indices[t]];
        const Vertex& b = vertices[indices[t + 1]];
        const Vertex& c = vertices[indices[t + 2]];
        const double lx = std::min({a.x, b.x, c.x}) * sx_, hx = std::max({a.x, b.x, c.x}) * sx_;
        const double ly = std::min({a.y, b.y, c.y}) * sy_, hy = std::max({a.y, b.y, c.y}) * sy_;
        if (!std::isfinite(lx) || !std::isfinite(hx) || !std::isfinite(ly) || !std::isfinite(hy)) {
            bounded_ = false;
            continue;
        }
        const double x0 = std::max(lx, 0.0), x1 = std::min(hx, width_);
        const double y0 = std::max(ly, 0.0), y1 = std::min(hy, height_);
        if (x1 <= x0 || y1 <= y0) continue; // outside the target, or without area
        if (!any_) {
            x0_ = x0, y0_ = y0, x1_ = x1, y1_ = y1;
            any_ = true;
            continue;
        }
        x0_ = std::min(x0_, x0), y0_ = std::min(y0_, y0);
        x1_ = std::max(x1_, x1), y1_ = std::max(y1_, y1);
    }
}

bool DrawnBox::insideQuad(const Vertex* vertices, const std::uint16_t* indices,
                          TexelBox& inside) const {
    const Vertex& c0 = vertices[indices[0]];
    const Vertex& c1 = vertices[indices[1]];
    const Vertex& c2 = vertices[indices[2]];
    const Vertex& c3 = vertices[indices[5]];
    // Corners 0 and 1 share a row, 2 and 3 the other; 0 and 2 a column, 1 and 3 the other.
    if (c0.y != c1.y || c2.y != c3.y || c0.x != c2.x || c1.x != c3.x) return false;
    const double x0 = std::ceil(std::min(c0.x, c1.x) * sx_);
    const double x1 = std::floor(std::max(c0.x, c1.x) * sx_);
    const double y0 = std::ceil(std::min(c0.y, c2.y) * sy_);
    const double y1 = std::floor(std::max(c0.y, c2.y) * sy_);
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return false;
    const int h = int(height_);
    const int tx0 = int(std::max(0.0, x0)), tx1 = int(std::min(width_, x1));
    const int ty0 = int(std::max(0.0, y0)), ty1 = int(std::min(height_, y1));
    if (tx1 <= tx0 || ty1 <= ty0) return false;
    // Row ty counts from the bottom; the picture's row h - 1 - ty from the top.
    inside = {tx0, h - ty1, tx1, h - ty0};
    return true;
}

TexelBox DrawnBox::texels() const {
    if (!any_) return {};
    const int w = int(width_), h = int(height_);
    // Whole texels around the union, and one more on every side for linear filtering.
    const int tx0 = std::max(0, int(std::floor(x0_)) - 1);
    const int tx1 = std::min(w, int(std::ceil(x1_)) + 1);
    const int ty0 = std::max(0, int(std::floor(y0_)) - 1);
    const int ty1 = std::min(h, int(std::ceil(y1_)) + 1);
    // Row ty counts from the bottom; the picture's row h - 1 - ty from the top.
    return {tx0, h - ty1, tx1, h - ty0};
}

} // namespace stagekit::render
