#pragma once
// StillLayer: a node for the pictures at the bottom of a scene that stay as they are (the
// room behind everything). While nothing of them changes, the frame shows one copy of them
// made at the frame's own pixels, drawn with nearest sampling and blending off: one opaque
// picture read texel for texel instead of several filtered and blended ones. Anything that
// changes (a position, a picture, a colour, a child come or gone) draws the children as
// before, and a new copy is made once they have held still again. See docs/rendering.md,
// "Still layers".
//
// The children must cover the whole window with opaque pixels (a room's backdrop): the copy
// replaces what lies under it. Only plain nodes and sprites of pictures are copied; a layer
// holding anything else (a render texture's picture, a custom draw, a label) is drawn as an
// ordinary node.
//
// MovingStillLayer is the same for transparent pictures inside a node that moves.

#include "stagekit/core/Node.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/Renderer.hpp"

#include <cstdint>
#include <vector>

namespace stagekit {

class RenderTexture;

class StillLayer : public Node {
public:
    // A new auto-released still layer at the origin.
    static StillLayer* create();
    ~StillLayer() override;

    // Draws the copy while the children hold still, else the children themselves.
    void visit() override;
    // The copy goes with the layer off the stage (its memory is a screen's worth twice).
    void onExit() override;

    // True when the last visit drew the copy.
    bool drewCopy() const { return drewCopy_; }
    // Copies made so far (a layer that keeps changing makes none).
    std::uint64_t copiesMade() const { return copiesMade_; }

    // Off draws every still layer's children every frame: the same pixels, for comparing.
    static void setCopying(bool on);
    static bool isCopying();

    // Visits in a row with the same look before a copy is made: a layer that moved in the
    // last frame draws itself, so a child being animated costs no copy each frame.
    static constexpr int kSteadyVisits = 2;

protected:
    // Appends what the children's drawing into the target of extent depends on (with the
    // layer's transform to it, when given); false when a child is of a kind whose look the
    // layer cannot tell (it is then drawn as it is).
    bool describeChildren(const Renderer& renderer, const Renderer::TargetExtent& extent,
                          const AffineTransform* toTarget, std::vector<std::uint64_t>& out) const;
    // Appends what node's drawing depends on (describeChildren, one node).
    bool describe(const Node& node, std::vector<std::uint64_t>& out) const;
    // Draws the children into the copy (made at the target's size) with the frame's
    // transform; false when no copy can be made.
    bool makeCopy(const AffineTransform& toTarget, const Renderer::TargetExtent& extent);
    // Holds every node and picture under node (copiedHeld_).
    void holdDescribed(Node& node);
    // Draws the copy over the target's pixels, texel for pixel.
    void drawCopy(Renderer& renderer, const Renderer::TargetExtent& extent);
    // Forgets the copy and every look (the layer left the stage).
    void forgetCopy();

    Ref<RenderTexture> copy_;
    std::vector<std::uint64_t> look_;       // the last visit's
    std::vector<std::uint64_t> copiedLook_; // the copy's
    std::vector<std::uint64_t> scratch_;
    std::vector<Ref<Object>> copiedHeld_;
    int steadyVisits_ = 0;
    bool drewCopy_ = false;
    // The copy starts clear and the children are blended into it: only blending that
    // composes premultiplied colour and alpha is allowed (MovingStillLayer).
    bool copiesOverClear_ = false;
    std::uint64_t copiesMade_ = 0;
};

} // namespace stagekit
