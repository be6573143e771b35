#pragma once
// TexelMap: where a picture's texels land on the target when a sprite is drawn turned, scaled
// or skewed: an affine map from texel coordinates to target points, found from three vertices
// of what was queued. The occluder uses it to find, inside an opaque rectangle of the picture,
// an unturned box that the drawn picture covers whole.

#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TexelCoverage.hpp"

namespace stagekit::render {

struct TexelMap {
    // x = a * s + c * t + tx, y = b * s + d * t + ty, for texel coordinates (s, t).
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // A box in target points.
    struct PointBox {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    // The map that takes three vertices' texture coordinates (times the texture's size) to
    // their positions; false when they lie on a line, in texels or in points.
    static bool fromVertices(const Vertex& p0, const Vertex& p1, const Vertex& p2, double width,
                             double height, TexelMap& out);
    // The vertex lies where the map puts its texel, within slack points.
    bool holds(const Vertex& v, double width, double height, double slack) const;
    // An unturned box, as large as a few tries find, whose every point the map reaches from
    // inside rect (in texels); false when the map is flat.
    bool inscribedBox(const TexelBox& rect, PointBox& out) const;
};

} // namespace stagekit::render
