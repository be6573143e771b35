#pragma once
// PlasterStroke: where one finger move stamps the designer's brush. A move of length d
// stamps (d cut to an integer) + 1 times, one point apart, from the previous point to the
// current one; a move shorter than a point stamps once at the finger, and a move that does
// not move stamps nothing (it has no direction to walk along).

#include "stagekit/core/Geometry.hpp"

#include <cmath>

// Calls stamp(point) for each stamp of the move from prev to cur, in order.
template <class Stamp>
void forEachPlasterStamp(stagekit::Vec2 cur, stagekit::Vec2 prev, Stamp&& stamp) {
    const float d = (cur - prev).length();
    if (!(d > 0) || !std::isfinite(d)) return;
    for (int i = static_cast<int>(d); i >= 0; --i) {
        const float t = static_cast<float>(i) / d;
        stamp(cur + (prev - cur) * t);
    }
}
