#pragma once
// What a child sees of a held tool round the finger: a frame as the scene drew it, against the
// same moment drawn again (no time passes) with the tool's own sprites hidden. The pixels that
// differ near the finger are the tool's; a tool drawn too small, off its picture or far from
// the finger leaves few. The frames can be written out for a look by eye:
//
//   MENDORA_HELD_TOOL_FRAMES=/tmp/held build/bin/mendora_phase1_tests --gtest_filter='HeldTool*'

#include "stagekit/core/Geometry.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Sprite.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace treatment_test {

// The frames are 320 x 480 pixels, one pixel a design point, rows top-down.
inline constexpr int kFrameWidth = 320;
inline constexpr int kFrameHeight = 480;

// Round the finger: about two fingertips across (design points).
inline constexpr float kAroundFinger = 36;

// A pixel belongs to the tool when one of its channels moves by more than this between the
// two frames (antialiasing and blending noise stay far below).
inline constexpr int kChanged = 24;

// The pixels within radius of finger (design points, y up) whose colour differs between the
// two frames.
inline int changedNear(const std::vector<std::uint8_t>& shown,
                       const std::vector<std::uint8_t>& hidden, stagekit::Vec2 finger,
                       float radius = kAroundFinger) {
    int n = 0;
    for (int y = 0; y < kFrameHeight; ++y)
        for (int x = 0; x < kFrameWidth; ++x) {
            const float dx = x + 0.5f - finger.x, dy = (kFrameHeight - 1 - y) + 0.5f - finger.y;
            if (dx * dx + dy * dy > radius * radius) continue;
            const std::size_t at = (static_cast<std::size_t>(y) * kFrameWidth + x) * 4;
            int most = 0;
            for (int c = 0; c < 3; ++c)
                most = std::max(most, std::abs(int(shown[at + c]) - int(hidden[at + c])));
            if (most > kChanged) ++n;
        }
    return n;
}

// Writes the frame as name.png into the folder MENDORA_HELD_TOOL_FRAMES names, if it does.
inline void saveHeldToolFrame(const std::vector<std::uint8_t>& frame, const std::string& name) {
    const char* dir = std::getenv("MENDORA_HELD_TOOL_FRAMES");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    stagekit::Image* image =
        stagekit::Image::createWithRGBA(kFrameWidth, kFrameHeight, frame, true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->saveToFile((std::filesystem::path(dir) / (name + ".png")).string(),
                                stagekit::Image::Format::RGB),
              "");
}

// A scene fixture (GL, touches, frames) with the check: Base is the scene's own fixture.
template <class Base>
class HeldToolCheck : public Base {
protected:
    // The finger (already down with the tool, or put down now) moves to finger and stays a
    // moment; returns the pixels round it that the held sprites draw, and writes the frame as
    // name when asked.
    int toolPixelsAt(stagekit::Vec2 finger, const std::vector<stagekit::Sprite*>& held,
                     const std::string& name, bool fingerDown = true) {
        if (!fingerDown) {
            this->touchDown(finger);
            this->step();
        }
        // A wobble by half a point: every move is a move.
        this->touchMove(finger + stagekit::Vec2{0.5f, 0});
        this->step();
        this->touchMove(finger);
        this->step();
        for (stagekit::Sprite* sprite : held) EXPECT_TRUE(sprite->isVisible()) << name;
        const std::vector<std::uint8_t> shown = this->context()->readFrame();
        for (stagekit::Sprite* sprite : held) sprite->setVisible(false);
        // The same moment again: no time passes, only the tool is gone.
        const float frameStep = this->dt;
        this->dt = 0;
        this->step();
        this->dt = frameStep;
        const std::vector<std::uint8_t> hidden = this->context()->readFrame();
        saveHeldToolFrame(shown, name);
        return changedNear(shown, hidden, finger);
    }
};

// A held tool covers at least a tenth of the disc round the finger (about 4000 pixels); the
// thinnest, the suture needle, covers about 660.
inline constexpr int kMinToolPixels = 400;

} // namespace treatment_test
