#pragma once
// DrawnBox: where a flush's triangles can write in a render target. A triangle writes only
// pixels whose centres lie inside it, so the union of the triangles' bounding boxes, each
// clipped to the target first (a stamp parked far off the canvas adds nothing), holds every
// texel that changed. The render target's sprite then draws only that box (its texels
// outside are still all zero from the last clear).

#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TexelCoverage.hpp"

#include <cstddef>
#include <cstdint>

namespace stagekit::render {

class DrawnBox {
public:
    // A target of width x height pixels showing pixelsPerPoint pixels a point on each axis.
    DrawnBox(double pixelsPerPointX, double pixelsPerPointY, int width, int height);
    // Adds the triangles of indices (three each, into vertices, in target points).
    void add(const Vertex* vertices, const std::uint16_t* indices, std::size_t count);
    // Forgets the union so far.
    void reset() { any_ = false; }
    // The whole texels (picture rows from the top) whose centres lie inside the quad of
    // indices[0..6) (corners in strip order), when it lies along the axes; else false.
    bool insideQuad(const Vertex* vertices, const std::uint16_t* indices, TexelBox& inside) const;
    // False once a vertex was not a finite number: such a triangle cannot be bounded.
    bool bounded() const { return bounded_; }
    // The box in the picture's texels (origin top-left: the target's rows are stored
    // bottom-up), grown by the one texel that linear filtering reads around what changed;
    // empty when nothing inside the target was drawn.
    TexelBox texels() const;

private:
    double sx_, sy_;
    double width_, height_;
    // The union so far, in target pixels (origin bottom-left).
    double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    bool any_ = false;
    bool bounded_ = true;
};

} // namespace stagekit::render
