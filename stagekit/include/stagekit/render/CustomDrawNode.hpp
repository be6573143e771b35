#pragma once
// CustomDrawNode: a plain node whose draw() a subclass overrides. It may queue geometry
// through the renderer (drawSolidPolygon, drawQuads) or call GL itself after beginRawGL().

#include "stagekit/core/Node.hpp"
#include "stagekit/render/BlendFunc.hpp"

#include <array>

namespace stagekit {

class CustomDrawNode : public Node {
public:
    static CustomDrawNode* create();

protected:
    // Flushes what the renderer queued so that GL calls that follow land in order, and
    // returns the column-major 4x4 matrix from this node's space to clip space. A render
    // texture drawn into this way is drawn whole until its next clear to zero: the renderer
    // cannot tell where such GL calls write.
    std::array<float, 16> beginRawGL() const;
    // Fills a convex polygon given in this node's space.
    void fillPolygon(const Vec2* points, std::size_t count, Color4F color,
                     BlendFunc blend = BlendFunc::premultiplied()) const;
};

} // namespace stagekit
