#pragma once
// Points and boxes as every scene measures them: a canvas point in design space, a design point
// moved by a canvas offset (converted per axis), and the two hit tests of the tools: the boxes
// of two sprites meet, or a box holds a point. A box is a node's bounding box in its own
// parent's coordinates; boxes of the leg layer's children and of the scene's are compared as
// they stand (the leg layer rests while a tool works).

#include "kit/Canvas.hpp"

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Node.hpp"

namespace canvas {

// A canvas point in design space.
constexpr stagekit::Vec2 design(stagekit::Vec2 canvasPoint) {
    return toDesign(canvasPoint.x, canvasPoint.y);
}

// A design point moved by an offset in canvas units.
constexpr stagekit::Vec2 offset(stagekit::Vec2 designPoint, stagekit::Vec2 canvasOffset) {
    return {designPoint.x + sx * canvasOffset.x, designPoint.y + sy * canvasOffset.y};
}

} // namespace canvas

namespace hit {

// The boxes of a and b intersect.
inline bool meets(const stagekit::Node* a, const stagekit::Node* b) {
    return a->boundingBox().intersectsRect(b->boundingBox());
}

// The box of box holds the point (design points, in box's parent's space).
inline bool contains(const stagekit::Node* box, stagekit::Vec2 point) {
    return box->boundingBox().containsPoint(point);
}

// The box of box holds the position of node.
inline bool contains(const stagekit::Node* box, const stagekit::Node* node) {
    return contains(box, node->getPosition());
}

} // namespace hit
