#pragma once
// Animate: a frame animation shown through the target's FrameDisplay interface.

#include "stagekit/core/Action.hpp"
#include "stagekit/core/Ref.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace stagekit {

class FrameDisplay;

// Shows the pictures one after the other, each for delayPerFrame seconds (the duration is
// frames * delay); the frame for time t is the one whose slot contains t. A frame is shown
// only when it changes. At the end the last frame stays, unless restoreOriginalFrame asks
// for the picture shown before the start, which comes back when the action stops. A target
// without FrameDisplay is left alone.
class Animate : public ActionInterval {
public:
    // null for no frames or a negative or non-finite delay.
    static Animate* create(std::vector<std::string> frames, float delayPerFrame,
                           bool restoreOriginalFrame = false);
    bool init(std::vector<std::string> frames, float delayPerFrame, bool restoreOriginalFrame);
    // What an animation's pictures go through when it is made: the renderer installs the
    // texture cache's loading, which starts decoding them in the background, so a frame is
    // ready when it shows instead of being decoded in the frame that shows it. What it gives
    // back the animation holds while it lives: the frames are named, not held by a node, so
    // the cache's drop at a scene switch would otherwise forget every frame not on screen at
    // that moment and the frame that shows one would read and decode it again. Empty: nothing.
    using FramePreparer =
        std::function<std::vector<Ref<Object>>(const std::vector<std::string>& pictures)>;
    static void setFramePreparer(FramePreparer preparer);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::vector<std::string> frames_;
    std::vector<Ref<Object>> prepared_; // what the preparer loaded for the frames
    bool restore_ = false;
    FrameDisplay* display_ = nullptr; // not owning: the target, alive while the action runs
    std::string original_;            // what the target showed at the start
    std::size_t shown_ = kNone;       // the frame this run showed last
};

} // namespace stagekit
