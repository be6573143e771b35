// The storm: the same for a seed, exactly as long as asked, and well formed (fingers go down
// before they move, a hand has five, the platform's background has no touches).

#include "StormGenerator.hpp"

#include "stagekit/testing/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace mendora::monkey {
namespace {

using Kind = launcher::InputEvent::Kind;

class StormGeneratorTest : public stagekit::harness::EngineFixture {
protected:
    // The whole storm against one target box, frame by frame.
    std::vector<std::vector<StormEvent>> storm(std::uint64_t seed, long events) {
        // The generator is run as an app would run it, one call a frame with the time in seconds
        // at 60 frames a second. The bound of 1000000 frames turns a generator that does not
        // finish into a failed expectation instead of a hung test.
        StormGenerator generator(seed, events);
        // One box of 40 x 30 at (100, 200) with weight 6. It covers x 100 to 140 and y 200 to 230,
        // the bounds the long storm's test counts as on target, so the two must change together.
        const StormGenerator::TargetSource targets = [] {
            return std::vector<TapTarget>{{{100, 200, 40, 30}, 6}};
        };
        std::vector<std::vector<StormEvent>> frames;
        for (int frame = 0; !generator.done() && frame < 1000000; ++frame) {
            // The frame's list is added before the call because the generator writes into it. A
            // frame without events stays as an empty list.
            frames.emplace_back();
            generator.frame(frame / 60.0, targets, frames.back());
        }
        EXPECT_TRUE(generator.done());
        EXPECT_EQ(generator.emitted(), events);
        return frames;
    }
    // Joins the frames into one text for comparing storms. Frame borders are lost, but each line
    // carries its event's time.
    static std::string lines(const std::vector<std::vector<StormEvent>>& frames) {
        std::string text;
        for (const auto& frame : frames)
            for (const StormEvent& e : frame) text += formatLine(e) + '\n';
        return text;
    }
};

TEST_F(StormGeneratorTest, TheSeedDecidesTheStorm) {
    const std::string a = lines(storm(7, 3000));
    EXPECT_EQ(a, lines(storm(7, 3000)));
    EXPECT_NE(a, lines(storm(8, 3000)));
}

TEST_F(StormGeneratorTest, ALongStormIsWellFormedAndHasEveryKind) {
    const long count = 30000;
    // The ids of the fingers now down, kept by replaying the storm event by event. It carries over
    // from frame to frame, since a finger may stay down for many.
    std::set<int> down;
    std::map<std::string, int> kinds;
    bool background = false;
    int downs = 0, onTarget = 0, far = 0, strays = 0;
    std::size_t mostFingers = 0;
    for (const auto& frame : storm(99, count)) {
        for (const StormEvent& e : frame) {
            const std::string line = formatLine(e);
            // Cuts out the second word, the kind. In "0.25 message X" the spaces are at 4 and 12,
            // so 7 characters are taken from 5. A line of two words has no second space; the
            // length then becomes huge and substr stops at the line's end.
            ++kinds[line.substr(line.find(' ') + 1,
                                line.find(' ', line.find(' ') + 1) - line.find(' ') - 1)];
            const launcher::InputEvent& in = e.input;
            const bool touch = in.kind == Kind::Down || in.kind == Kind::Move ||
                               in.kind == Kind::Up || in.kind == Kind::Cancel;
            EXPECT_FALSE(background && touch) << "a touch in the background: " << line;
            const stagekit::Vec2 p = in.point;
            // The bounds are a 320 x 480 area with one point of slack on each side; a touch past
            // them counts as far away.
            if (touch && (p.x < -1 || p.x > 321 || p.y < -1 || p.y > 481)) ++far;
            switch (in.kind) {
            case Kind::Down:
                EXPECT_TRUE(down.insert(in.id).second) << "down twice: " << line;
                ++downs;
                if (p.x >= 100 && p.x <= 140 && p.y >= 200 && p.y <= 230) ++onTarget;
                break;
            case Kind::Move:
            case Kind::Up:
            case Kind::Cancel:
                // A stray is a move, up or cancel for a finger that is not down. It is counted and
                // not refused, because the storm is meant to hold some.
                if (!down.count(in.id)) ++strays;
                if (in.kind != Kind::Move) down.erase(in.id);
                break;
            case Kind::Background:
                EXPECT_FALSE(background);
                background = true;
                down.clear(); // the platform cancels them
                break;
            case Kind::Foreground:
                EXPECT_TRUE(background);
                background = false;
                break;
            default:
                break;
            }
            mostFingers = std::max(mostFingers, down.size());
        }
    }
    // The storm must close what it opened: no finger is left down and the app is back in the
    // foreground, even though the event count is fixed beforehand.
    EXPECT_TRUE(down.empty());
    EXPECT_FALSE(background);
    EXPECT_LE(mostFingers, 5u);
    EXPECT_EQ(mostFingers, 5u);
    for (const char* kind :
         {"down", "move", "up", "cancel", "back", "background", "foreground", "banner", "message"})
        EXPECT_GT(kinds[kind], 0) << kind;
    // Most fingers land on the scene's target, some far away, some never went down.
    EXPECT_GT(onTarget, downs / 2);
    EXPECT_GT(far, 0);
    EXPECT_GT(strays, 0);
}

} // namespace
} // namespace mendora::monkey
