/*
 * Inverts an affine transform and finds the upright box around a transformed rectangle.
 */
#include "stagekit/core/Geometry.hpp"

#include <algorithm>
#include <limits>

namespace stagekit {

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        // A collapsed node has no inverse; send every point to a spot no content covers.
        const float far = std::numeric_limits<float>::max() / 4;
        return {0, 0, 0, 0, far, far};
    }
    const float k = 1 / det;
    // A scale of 2 with tx 10 has det 4, so k is 0.25, the inverse scale 0.5 and its tx -5.
    return {d * k, -b * k, -c * k, a * k, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                       apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    // A rotation can make any corner the outermost, so all four are compared, starting from the
    // first.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace stagekit
