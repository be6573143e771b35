#pragma once
// BoardPiece: how the treatment scenes create the sprites of their boards. A piece is a
// picture added to a parent (the scene or the leg layer) at a z, with a look: its scale, turn,
// anchor, mirror, opacity and whether it starts hidden. Pictures that cannot be loaded leave
// an empty sprite (the kit logs them), so a broken install shows a gap, never a crash.

#include "kit/Canvas.hpp"

#include "stagekit/core/Geometry.hpp"

#include <cstdint>

namespace stagekit {
class Node;
class Sprite;
} // namespace stagekit

struct PieceLook {
    stagekit::Vec2 scale{canvas::sx, canvas::sy};
    float rotation = 0;
    stagekit::Vec2 anchor{0.5f, 0.5f};
    bool hidden = false;
    bool flipX = false;
    std::uint8_t opacity = 255;

    // The usual scales: (f sx, f sy) and the uniform f s.
    static constexpr stagekit::Vec2 axes(float f = 1) { return {f * canvas::sx, f * canvas::sy}; }
    static constexpr stagekit::Vec2 mean(float f = 1) { return {f * canvas::s, f * canvas::s}; }
};

class BoardPiece {
public:
    // The picture at a design point, added to parent at z (after its siblings of that z).
    static stagekit::Sprite* add(stagekit::Node* parent, const char* picture, stagekit::Vec2 at,
                                 int z, const PieceLook& look = {});
    // The same at a canvas point.
    static stagekit::Sprite* addAtCanvas(stagekit::Node* parent, const char* picture,
                                         stagekit::Vec2 canvasPoint, int z,
                                         const PieceLook& look = {});
    // Gives an existing sprite the look.
    static void applyLook(stagekit::Sprite* sprite, const PieceLook& look);
};
