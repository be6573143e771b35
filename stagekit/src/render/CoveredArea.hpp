#pragma once
// CoveredArea: how much of a target a polygon covers, for the renderer's fill count (the
// frame benchmark's overdraw). A polygon is clipped to the target's rectangle first, so a
// sprite parked far off screen or half out of it counts only what it really fills.

#include "stagekit/core/Geometry.hpp"

#include <cstddef>

namespace stagekit::render {

// The area of the convex polygon points (in order, either winding) inside [0, width] x
// [0, height]; 0 for fewer than three points, more than twelve, or nothing inside.
double coveredArea(const Vec2* points, std::size_t count, float width, float height);

} // namespace stagekit::render
