/*
 * Shows a node's frames one after another over an interval. The whole duration is split evenly
 * between the frames, and each update maps progress to a frame index, calling the display only
 * when that index changes. Starting captures the frame on show, which stopping can put back.
 */
#include "stagekit/actions/Animate.hpp"

#include "stagekit/core/Node.hpp"
#include "stagekit/render/FrameDisplay.hpp"

#include <algorithm>
#include <cmath>

namespace stagekit {

namespace {
Animate::FramePreparer& preparer() {
    static Animate::FramePreparer p;
    return p;
}
} // namespace

void Animate::setFramePreparer(FramePreparer p) {
    preparer() = std::move(p);
}

Animate* Animate::create(std::vector<std::string> frames, float delayPerFrame,
                         bool restoreOriginalFrame) {
    return createAutoreleased<Animate>(std::move(frames), delayPerFrame, restoreOriginalFrame);
}

bool Animate::init(std::vector<std::string> frames, float delayPerFrame,
                   bool restoreOriginalFrame) {
    if (frames.empty() || !std::isfinite(delayPerFrame) || delayPerFrame < 0) return false;
    // Worked out before the move below empties the list: 4 frames at 0.25 s each last 1 s.
    const float duration = delayPerFrame * static_cast<float>(frames.size());
    frames_ = std::move(frames);
    restore_ = restoreOriginalFrame;
    if (preparer()) prepared_ = preparer()(frames_);
    return initWithDuration(duration);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A target that is no FrameDisplay leaves this null, and update then does nothing.
    display_ = dynamic_cast<FrameDisplay*>(target);
    original_ = display_ ? display_->shownFrame() : std::string();
    shown_ = kNone;
}

void Animate::stop() {
    if (display_ && restore_ && !original_.empty() && display_->shownFrame() != original_)
        display_->showFrame(original_);
    display_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!display_) return;
    const std::size_t count = frames_.size();
    // The slot that contains t; t = 1 (and eased progress past it) is the last frame.
    const float slot = std::floor(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count));
    // With 4 frames, t = 0.5 gives index 2; t = 1 gives 4, which is cut to 3.
    const std::size_t index = std::min(count - 1, static_cast<std::size_t>(slot));
    if (index == shown_) return;
    shown_ = index;
    display_->showFrame(frames_[index]);
}

} // namespace stagekit
