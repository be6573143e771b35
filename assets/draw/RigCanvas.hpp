// Lets a rig part be drawn in canvas units: the part's picture covers the canvas rectangle
// that its position, anchor and pixel size give, so shapes drawn at canvas points line up
// with the other parts once the game places them. Also holds the face's shared geometry.
#pragma once

#include "Painter.hpp"
#include "PictureRegistry.hpp"
#include "RigLayout.hpp"

namespace mendora::art {

// Sets the transform so that (x, y) are canvas units (origin bottom-left, y up) for the part
// named by pattern, placed as in the mirror layout (where every part of the face is seen).
void enterPartCanvas(Painter& p, const Picture& pic, const char* pattern);

// The face's outline: a soft rounded shape centred between the eyes.
inline constexpr double kFaceCx = 736, kFaceCy = 684, kFaceRx = 240, kFaceRy = 256;
void faceShape(Painter& p);

// The eye opening that the eyelid strip leaves free: centred on the eye white's position.
struct EyeHole {
    double cx, cy, hw, hh;
};
EyeHole eyeHole(int girl, bool right);
// Almond-ish eye opening path, open fraction 1 (used for clipping and outlines).
void eyeHoleShape(Painter& p, const EyeHole& h);

} // namespace mendora::art
