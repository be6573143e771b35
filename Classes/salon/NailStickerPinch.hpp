#pragma once
// How two fingers scale a tattoo sticker in the nail salon.

#include "stagekit/core/Geometry.hpp"

// The sticker's new uniform scale for one move of two fingers (window points, current and
// previous). ratio = the fingers' distance now / their distance at the previous move, 0.6
// when either distance is 0; the wanted scale (old x scale times ratio) is kept under
// ratio * s and over 0.6 s, the floor winning when the two cross, so that no move can pinch a
// sticker below 0.6 s.
float pinchNailSticker(stagekit::Vec2 cur1, stagekit::Vec2 prev1, stagekit::Vec2 cur2,
                       stagekit::Vec2 prev2, float oldScaleX);
