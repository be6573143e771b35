// The round button look shared by the title's, the choice's and the treatment scenes' buttons:
// a coloured disc with an outline, a shine, and a white symbol drawn in unit coordinates.
#pragma once

#include "Painter.hpp"
#include "PictureRegistry.hpp"

#include <cstdint>

namespace mendora::art {

// Draws the disc filling the picture and moves the origin to its centre, one unit being the
// symbol's radius in each direction.
double buttonDisc(Painter& p, const Picture& pic, std::uint32_t colour);
// The orange back button (an arrow pointing left); the treatment tray's next arrow is its
// mirror image.
void drawBackButton(Painter& p, const Picture& pic);

} // namespace mendora::art
