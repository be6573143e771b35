/*
 * Lets a node draw its own content, either with raw GL and a matrix taken from the renderer or as
 * a polygon the renderer fills. Without a renderer the matrix is the identity and the fill is
 * skipped.
 */
#include "stagekit/render/CustomDrawNode.hpp"

#include "stagekit/render/Renderer.hpp"

namespace stagekit {

CustomDrawNode* CustomDrawNode::create() {
    return createAutoreleased<CustomDrawNode>();
}

std::array<float, 16> CustomDrawNode::beginRawGL() const {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer) return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    renderer->willDrawRawGL();
    const AffineTransform& m = renderer->modelView();
    // Two scales, then two offsets: p[0] = 0.5, p[2] = -1 and m.tx = 4 put the local origin at
    // clip x 1.
    const std::array<float, 4> p = renderer->projection();
    // Column-major: clip = projection * model-view.
    return {p[0] * m.a, p[1] * m.b, 0, 0, p[0] * m.c,         p[1] * m.d,         0, 0,
            0,          0,          1, 0, p[0] * m.tx + p[2], p[1] * m.ty + p[3], 0, 1};
}

void CustomDrawNode::fillPolygon(const Vec2* points, std::size_t count, Color4F color,
                                 BlendFunc blend) const {
    if (Renderer* renderer = Renderer::getInstance())
        renderer->drawSolidPolygon(points, count, color, blend);
}

} // namespace stagekit
