#pragma once
// PlasterBake: cuts a picture to a mask picture's outline. The result is a texture of the
// mask's size holding the picture wherever the mask is opaque and nothing elsewhere; the
// designer bakes the captured drawing onto the plaster with it.

namespace stagekit {
class Sprite;
class Texture2D;
} // namespace stagekit

class PlasterBake {
public:
    // The part of picture under mask (offset by (ox, oy)), cut to the mask's alpha. Both
    // keep their positions; the mask keeps the blend and the nearest filtering it gets here.
    // The texture lives at least until the end of the frame; whoever shows it holds it.
    static stagekit::Texture2D* cutToOutline(stagekit::Sprite* picture, stagekit::Sprite* mask,
                                             float ox, float oy);
};
