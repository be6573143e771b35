#pragma once
// DrawingWarmUp: the software GL driver makes the machine code of each kind of draw (a
// program with blending on or off, the sampling of its texture) when it first meets it, a
// millisecond or more a kind, on the thread that draws. The launch draws the pictures that
// went up before the first frame once each, a few points big, into the frame (which the
// first frame clears): the first frame then finds that code made.

#include <vector>

namespace stagekit {

class Texture2D;

// Draws each texture once as a sprite 4 points big into the frame; nothing without a
// renderer or without textures. Null textures are skipped.
void warmUpDrawing(const std::vector<Texture2D*>& textures);

} // namespace stagekit
