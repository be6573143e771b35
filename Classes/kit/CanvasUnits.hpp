#pragma once
// The canvas units and hit tests a scene's source file measures with, under their short names:
// a file says `using namespace canvas_units;` in its own anonymous namespace instead of naming
// each one (design points of a canvas point, canvas offsets, the factors sx, sy and their mean
// s, and the two hit tests).

#include "kit/CanvasGeometry.hpp"

namespace canvas_units {

using canvas::design;
using canvas::offset;
using canvas::s;
using canvas::sx;
using canvas::sy;
using hit::contains;
using hit::meets;

} // namespace canvas_units
