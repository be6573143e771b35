#pragma once
// StrokeStamps: where a brush stroke puts its stamps. A move from prev to cur of length d
// stamps (d cut to an integer) + 1 times, one point apart, walking from the previous point
// towards the current one and ending exactly on it; a move of no length stamps once at its
// point (there is no direction to divide by).

#include "stagekit/core/Geometry.hpp"

// Calls stamp(point) for each stamp of the move, in order.
template <class Stamp>
void forEachStamp(stagekit::Vec2 cur, stagekit::Vec2 prev, Stamp&& stamp) {
    const float d = (cur - prev).length();
    for (int n = static_cast<int>(d); n >= 0; --n) {
        const float t = d > 0 ? static_cast<float>(n) / d : 0.0f;
        stamp(cur + (prev - cur) * t);
    }
}
