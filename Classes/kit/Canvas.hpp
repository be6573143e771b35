#pragma once
// The game's coordinate system. Every position in the scenes is given on a 768 x 1024 portrait
// canvas (origin bottom-left, y up) and mapped per axis into the 320 x 480 design space that
// the engine reports as the window. Because the window is always 320 x 480, the factors are
// constants: full-canvas pictures take sx and sy as their x and y scales, uniform scales use s.

#include "stagekit/core/Geometry.hpp"

namespace canvas {

// The canvas the scenes are laid out on.
inline constexpr float kWidth = 768;
inline constexpr float kHeight = 1024;
// The design space the engine stretches over the screen.
inline constexpr float kDesignWidth = 320;
inline constexpr float kDesignHeight = 480;

// x factor: window width / canvas width (0.416667).
inline constexpr float sx = kDesignWidth / kWidth;
// y factor: window height / canvas height (0.46875).
inline constexpr float sy = kDesignHeight / kHeight;
// Mean factor for uniform scales (0.442708).
inline constexpr float s = (sx + sy) / 2;

// A canvas point in design space (divide first, multiply after, as the scenes do).
constexpr stagekit::Vec2 toDesign(float x, float y) {
    return {sx * x, sy * y};
}

} // namespace canvas
