#pragma once
// MovingStillLayer: a still layer for pictures that hold still among themselves inside a node
// that moves (a leg's skin and the injuries on it, while the leg breathes and sways). While
// its children keep their look, the frame draws one copy of them, made in the layer's own
// space at the frame's pixels a point (times the copy scale it is given, for a layer drawn
// shrunk) and drawn through the layer's transform, filtered and blended like a picture: the
// layer's own movement never makes it stale. The children may be
// transparent, and the copy hides what lies under its opaque part as they did. Anything that
// changes (a position, a picture, a colour, a child come or gone) draws the children as they
// are, and a new copy is made once they have held still again. See docs/rendering.md,
// "Moving still layers".
//
// The copy is sampled again where the children were sampled once, so edges come out softened
// by up to half a pixel; the room's StillLayer, drawn texel for pixel, is exact.
//
// The look is counted once a frame run, whether the frame is drawn or not, and copies are
// made before a frame queues anything: a frame drawn on demand (headless) shows what the same
// frame shows when every frame is drawn.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/render/StillLayer.hpp"

#include <cstdint>
#include <vector>

namespace stagekit {

class MovingStillLayer : public StillLayer {
public:
    // A new auto-released moving still layer at the origin.
    static MovingStillLayer* create();
    ~MovingStillLayer() override;

    // Draws the copy while its look is the children's, else the children themselves.
    void visit() override;
    void onEnter() override;
    void onExit() override;
    // The scale the layer is drawn at on the stage, about (1 unless a parent shrinks or
    // grows it): the copy is made with that many texels more a pixel's worth, so a layer
    // shrunk into a mirror copies at its drawn size. A given scale, not the one measured each
    // frame: a breathing parent would otherwise make a copy of another size at every frame it
    // is made in, and a frame drawn on demand would differ from the same frame drawn in turn.
    void setCopyScale(float scale);
    float copyScale() const { return copyScale_; }

    // A frame ran (drawn or not): every moving still layer on the stage takes its children's
    // look, and the first whose look held for kSteadyFrames frames without a copy is given
    // one. The renderer calls it once a frame run.
    static void countLooks(const Renderer& renderer);
    // Makes the copies due, before the frame queues anything (the renderer, at each frame).
    // Each frame run gives one layer its copy, so several layers of a new scene are read
    // back in turn.
    static void makeDueCopies(Renderer& renderer);

    // Frames in a row with the same look before a copy is made: one more than a room's
    // kSteadyVisits, so that a scene's first frames make its room's copy and its leg's copy in
    // two frames, not both in one (each reads its copy back).
    static constexpr int kSteadyFrames = kSteadyVisits + 1;
    // The copy is at most this many texels a side; children spread wider are drawn as they
    // are.
    static constexpr int kMaxSide = 2048;

private:
    // True while the layer and every node above it are shown in the running scene (not in one
    // that a transition brings in or takes out).
    bool shown() const;
    // The children's look for the frame (scratch_); false when it cannot be told.
    bool frameLook(const Renderer& renderer);
    // Draws the children into the copy, in the layer's space, over the box they cover with a
    // clear texel all round, and measures it; false when no copy can be made.
    bool makeLocalCopy(Renderer& renderer, const Renderer::TargetExtent& extent);
    // Draws the copy through the layer's transform.
    void drawLocalCopy(Renderer& renderer);

    Vec2 copyOrigin_;         // the copy's bottom-left corner in the layer's points
    Vec2 copyTexelsPerPoint_; // the copy's texels a point of the layer's space
    float copyScale_ = 1;
    std::vector<std::uint64_t> givenLook_; // the look the frame runs last chose for a copy
};

} // namespace stagekit
