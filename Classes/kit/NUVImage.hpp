#pragma once
// NUVImage: the sprite helpers every scene draws with. The factories make sprites from
// picture files; the apply and fetch members act on any node given as their first argument
// (a sprite from the engine as well as one made here). Positions are design-space points,
// opacity is on the 0..255 scale.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/render/Sprite.hpp"

#include <string>

namespace stagekit {
class Action;
}

class NUVImage : public stagekit::Sprite {
public:
    // A sprite of the picture at (x, y), added to parent at z 0; returns it.
    static stagekit::Sprite* imageAdd(stagekit::Node* parent, const std::string& file, float x,
                                      float y);
    // The same, left at (0, 0).
    static stagekit::Sprite* imageAdd(stagekit::Node* parent, const std::string& file);
    // A sprite of the picture, not added anywhere. A picture that cannot be loaded gives an
    // empty sprite (content size zero, with a log line), never null: a missing file leaves a
    // gap on screen instead of crashing the scene that asked for it.
    static stagekit::Sprite* imageAdd(const std::string& file);
    // The picture through the texture cache becomes the sprite's texture; the texture
    // rectangle is kept, so the new picture should have the old one's size.
    static void imageChange(stagekit::Sprite* sprite, const std::string& file);

    static void applyPosition(stagekit::Node* node, float x, float y);
    // Degrees, clockwise.
    static void applyRotation(stagekit::Node* node, float degrees);
    static void applyScale(stagekit::Node* node, float factor);
    static void applyScaleX(stagekit::Node* node, float factor);
    static void applyScaleY(stagekit::Node* node, float factor);
    // The anchor as fractions of the node's size.
    static void applyAnchorPoint(stagekit::Node* node, float ax, float ay);
    // visible = not hidden.
    static void applyHidden(stagekit::Node* node, bool hidden);
    // Opacity = a as an unsigned integer (negative gives 0), cut to its low 8 bits.
    static void applyAlpha(stagekit::Node* node, float a);
    // Tint; each component cut to 8 bits.
    static void applyColor(stagekit::Node* node, int r, int g, int b);
    // Horizontal mirror.
    static void applyFlipX(stagekit::Sprite* sprite, bool flip);
    // Runs the action on the node.
    static void applyAction(stagekit::Node* node, stagekit::Action* action);

    static stagekit::Vec2 fetchPosition(const stagekit::Node* node);
    static float fetchPositionX(const stagekit::Node* node);
    static float fetchPositionY(const stagekit::Node* node);
    static float fetchScale(const stagekit::Node* node);
    static float fetchScaleX(const stagekit::Node* node);
    static float fetchScaleY(const stagekit::Node* node);
    // Degrees, clockwise.
    static float fetchRotation(const stagekit::Node* node);
    // Opacity as a float from 0 to 255.
    static float fetchAlpha(const stagekit::Node* node);
};
