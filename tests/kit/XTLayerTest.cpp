// The gesture layer: tap, double tap, long tap and swipe recognised at release, and the order
// in which the derived scene hears about them.

#include "kit/XTLayer.hpp"
#include "kit/NUVTimer.hpp"

#include "stagekit/core/Scene.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace stagekit;

namespace {

// Feeds scripted finger events and clock moves into a gesture layer whose callbacks write short
// strings to a log, then compares the whole log, so both the content and the order of the
// callbacks are checked. The scripts are lists of inputs that the fixture plays one after another,
// and the tables pair each script with its expected log. All cases of a table share one layer, so
// the log is cleared before each case and a wait after it lets a pending tap timer run out.
std::string at(const char* what, Vec2 p) {
    return std::string(what) + "(" + std::to_string(std::lround(p.x)) + "," +
           std::to_string(std::lround(p.y)) + ")";
}

class GestureRecorder : public XTLayer {
public:
    static GestureRecorder* create() {
        auto* layer = createAutoreleased<GestureRecorder>();
        layer->setTouchEnabled(true);
        return layer;
    }
    using XTLayer::xtTouchesEnded;
    // The two overloads log different words, which makes their order visible: the one with the
    // point is expected before the one with the touch set.
    void xtTouchesEnded(Vec2 p) override { events.push_back(at("end", p)); }
    void xtTouchesEnded(const TouchSet&, Event*) override { events.push_back("endSet"); }
    void xtTapGesture(Vec2 p) override { events.push_back(at("tap", p)); }
    void xtDoubleTapGesture(Vec2 p) override { events.push_back(at("double", p)); }
    void xtLongTapGesture(Vec2 p) override { events.push_back(at("long", p)); }
    // The direction is logged as its enum number; the tables expect 0 for right, 1 for left, 2 for
    // down and 3 for up. Speed stays out of the string, since rounding would turn 0.2 into 0.
    void xtSwipeGesture(XTTouchDirection d, float distance, float speed) override {
        events.push_back("swipe(" + std::to_string(static_cast<int>(d)) + "," +
                         std::to_string(std::lround(distance)) + ")");
        lastSpeed = speed;
    }
    std::vector<std::string> events;
    float lastSpeed = 0;
};

// One input step: a finger event, a clock move without frames, or frames.
struct Input {
    // Clock and Frames differ for the tap timer: a hold made with Clock changes the measured
    // duration alone, while Frames also gives timers the chance to fire.
    enum Kind { Down, Move, Up, Clock, Frames } kind;
    Vec2 p;
    // Read for Clock and Frames only; the finger events use p instead.
    double seconds = 0;
};
Input down(float x, float y) {
    return {Input::Down, {x, y}};
}
Input move(float x, float y) {
    return {Input::Move, {x, y}};
}
Input up(float x, float y) {
    return {Input::Up, {x, y}};
}
Input clock(double s) {
    return {Input::Clock, {}, s};
}
Input wait(double s) {
    return {Input::Frames, {}, s};
}

struct GestureCase {
    const char* name;
    std::vector<Input> inputs;
    std::vector<std::string> events;
};

class XTLayerTest : public harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Scene* scene = Scene::create();
        layer = GestureRecorder::create();
        scene->addChild(layer);
        runScene(scene);
        step();
    }
    // Adds no frame or clock move of its own between inputs, so a Down followed directly by an Up
    // has a duration of zero. Time passes only where a script asks for it.
    void play(const std::vector<Input>& inputs) {
        for (const Input& in : inputs) {
            switch (in.kind) {
            case Input::Down:
                touchDown(in.p);
                break;
            case Input::Move:
                touchMove(in.p);
                break;
            case Input::Up:
                touchUp(in.p);
                break;
            case Input::Clock:
                advanceClock(in.seconds);
                break;
            case Input::Frames:
                advance(static_cast<float>(in.seconds));
                break;
            }
        }
    }
    GestureRecorder* layer = nullptr;
};

const std::vector<std::string> kEnd100 = {"end(100,100)", "endSet"};

TEST_F(XTLayerTest, GesturesAreRecognisedAtRelease) {
    // The end callbacks come at release, but a tap is held back until the double-tap window
    // closes, because a second release would turn it into a double tap. The window lies between
    // the 0.1 s and 0.3 s waits used here. A long tap needs no such delay and is logged even
    // before the end callbacks.
    const GestureCase cases[] = {
        {"tap",
         {down(100, 100), clock(0.1), up(100, 100), wait(0.3)},
         {"end(100,100)", "endSet", "tap(100,100)"}},
        {"a touch that moved is no tap, even below the swipe distance",
         {down(100, 100), move(101, 100), clock(0.1), up(101, 100), wait(0.3)},
         {"end(101,100)", "endSet"}},
        {"double tap reports the second release",
         {down(100, 100), up(100, 100), wait(0.1), down(110, 100), up(110, 100), wait(0.3)},
         {"end(100,100)", "endSet", "end(110,100)", "endSet", "double(110,100)"}},
        {"a double tap counts even when a finger moved",
         {down(100, 100), move(104, 100), up(104, 100), wait(0.1), down(110, 100), up(110, 100),
          wait(0.3)},
         {"end(104,100)", "endSet", "end(110,100)", "endSet", "double(110,100)"}},
        {"three releases in the window report nothing",
         {down(100, 100), up(100, 100), down(100, 100), up(100, 100), down(100, 100), up(100, 100),
          wait(0.3)},
         {"end(100,100)", "endSet", "end(100,100)", "endSet", "end(100,100)", "endSet"}},
        {"a second release after the window is a new tap",
         {down(100, 100), up(100, 100), wait(0.3), down(120, 100), up(120, 100), wait(0.3)},
         {"end(100,100)", "endSet", "tap(100,100)", "end(120,100)", "endSet", "tap(120,100)"}},
        {"held 2.5 s: long tap at release and no tap",
         {down(100, 100), wait(2.5), up(100, 100), wait(0.3)},
         {"long(100,100)", "end(100,100)", "endSet"}},
        {"held exactly 2000 ms is long",
         {down(100, 100), clock(2.0), up(100, 100), wait(0.3)},
         {"long(100,100)", "end(100,100)", "endSet"}},
        {"held 1999 ms is a tap",
         {down(100, 100), clock(1.999), up(100, 100), wait(0.3)},
         {"end(100,100)", "endSet", "tap(100,100)"}},
        {"nothing is reported while the finger is held", {down(100, 100), wait(3.0)}, {}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever the clean-up of the previous case may have logged.
        layer->events.clear();
        play(c.inputs);
        EXPECT_EQ(layer->events, c.events);
        touchCancel(); // ends a finger a case left down
        // Longer than the 0.3 s that the cases use to let the window close, so no release count
        // carries over into the next case.
        play({wait(0.5)});
    }
}

TEST_F(XTLayerTest, SwipeThresholdsAndDirections) {
    // 30 thousandths of the window: 9.6 points across, 14.4 points up or down.
    const GestureCase cases[] = {
        {"20 right in 100 ms",
         {down(100, 100), clock(0.1), up(120, 100)},
         {"swipe(0,20)", "end(120,100)", "endSet"}},
        {"20 left",
         {down(100, 100), clock(0.1), up(80, 100)},
         {"swipe(1,20)", "end(80,100)", "endSet"}},
        {"10 right is past 9.6",
         {down(100, 100), clock(0.1), up(110, 100)},
         {"swipe(0,10)", "end(110,100)", "endSet"}},
        {"9 right is too short",
         {down(100, 100), clock(0.1), up(109, 100)},
         {"end(109,100)", "endSet"}},
        {"15 up is past 14.4",
         {down(100, 100), clock(0.1), up(100, 115)},
         {"swipe(3,15)", "end(100,115)", "endSet"}},
        {"20 down",
         {down(100, 100), clock(0.1), up(100, 80)},
         {"swipe(2,20)", "end(100,80)", "endSet"}},
        {"14 up is too short",
         {down(100, 100), clock(0.1), up(100, 114)},
         {"end(100,114)", "endSet"}},
        {"499 ms is quick enough",
         {down(100, 100), clock(0.499), up(140, 100)},
         {"swipe(0,40)", "end(140,100)", "endSet"}},
        {"500 ms is too slow",
         {down(100, 100), clock(0.5), up(140, 100)},
         {"end(140,100)", "endSet"}},
        {"|dx| equal to |dy| is never a swipe",
         {down(100, 100), clock(0.1), up(120, 120)},
         {"end(120,120)", "endSet"}},
        {"mostly across wins over a shorter vertical part",
         {down(100, 100), clock(0.1), up(130, 110)},
         {"swipe(0,30)", "end(130,110)", "endSet"}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        layer->events.clear();
        play(c.inputs);
        // Compared before any frame runs, so the delayed tap that a too short or too slow move may
        // still produce is not in the log yet.
        EXPECT_EQ(layer->events, c.events);
        play({wait(0.5)}); // lets the tap timer of a non-swipe run out
    }
}

TEST_F(XTLayerTest, SlowFlickCountsAsATapRelease) {
    // Without moves in between it is reported as a tap; with moves as nothing.
    play({down(100, 100), clock(0.6), up(120, 100), wait(0.3)});
    // 0.6 s is over the 500 ms swipe limit and under the 2000 ms of a long tap, so the release
    // falls through to the tap rule. The tap carries the release point, x 120, and not the start
    // at x 100.
    EXPECT_EQ(layer->events, (std::vector<std::string>{"end(120,100)", "endSet", "tap(120,100)"}));
    layer->events.clear();
    play({down(100, 100), move(110, 100), clock(0.6), up(120, 100), wait(0.3)});
    EXPECT_EQ(layer->events, (std::vector<std::string>{"end(120,100)", "endSet"}));
}

TEST_F(XTLayerTest, SwipeSpeedIsPointsPerMillisecond) {
    play({down(100, 100), clock(0.1), up(120, 100)});
    // 20 points in 100 ms.
    EXPECT_FLOAT_EQ(layer->lastSpeed, 0.2f);
    // A release in the same millisecond as its start gives a finite speed.
    play({down(100, 100), up(150, 100)});
    EXPECT_TRUE(std::isfinite(layer->lastSpeed));
    // The elapsed time is zero here, yet the result equals 50 points over 1 ms, so a zero duration
    // has to count as one millisecond and not as a divisor of zero.
    EXPECT_FLOAT_EQ(layer->lastSpeed, 50.0f);
}

TEST_F(XTLayerTest, ClockKeepsMillisecondsOfTheDateWithoutWrapping) {
    // The harness clock stands at 2026: far beyond what 32 bits of milliseconds hold.
    EXPECT_EQ(XTLayer::millisecondNow(), nowMillis());
    // The 32-bit limit of 2,147,483,647 ms is reached after about 24.9 days, so a count that
    // passes this check needs the wider type throughout.
    EXPECT_GT(XTLayer::millisecondNow(), std::int64_t{std::numeric_limits<std::int32_t>::max()});
    play({down(100, 100), clock(0.25), up(200, 100)});
    // Checks the difference of two such large readings: the 250 ms between them must survive
    // exactly, giving 0.4.
    EXPECT_FLOAT_EQ(layer->lastSpeed, 100.0f / 250);
}

TEST_F(XTLayerTest, TapsStillCountAfterTheSceneCancelsAllItsTimers) {
    // A treatment tool's release cancels every timer of the scene while a tap is pending.
    play({down(100, 100), up(100, 100)});
    // Cancels the timer that would have closed the window of the tap just played. A release count
    // left at one would make the next first release look like the second of a double tap.
    NUVTimer::NUVUnscheduleAllSelectors(layer);
    play({wait(0.5)});
    // What became of the interrupted tap is not checked; only the gestures after it are.
    layer->events.clear();
    const std::vector<Input> doubleTap = {down(100, 100), up(100, 100), wait(0.1),
                                          down(110, 100), up(110, 100), wait(0.3)};
    play(doubleTap);
    // Played twice to show that the count also returns to zero after a normal double tap;
    // otherwise the second round would start at three releases and report nothing.
    play(doubleTap);
    const std::vector<std::string> one = {"end(100,100)", "endSet", "end(110,100)", "endSet",
                                          "double(110,100)"};
    std::vector<std::string> two = one;
    two.insert(two.end(), one.begin(), one.end());
    EXPECT_EQ(layer->events, two);
    layer->events.clear();
    // A single release must again be a single tap, which a leftover count would spoil.
    play({down(120, 100), up(120, 100), wait(0.3)});
    EXPECT_EQ(layer->events, (std::vector<std::string>{"end(120,100)", "endSet", "tap(120,100)"}));
}

TEST_F(XTLayerTest, PointsFollowTheLayersScaling) {
    // The banner squeeze scales the running scene; points are in the layer's own space.
    layer->setScaleY(0.5f);
    // Anchoring at the top edge keeps y 480 in place while the rest is squeezed towards it. The
    // touch is 50 points below that edge on screen, which is 100 in the layer's own units, hence
    // 480 - 100. The x scale is untouched, so x stays 100.
    layer->setAnchorPoint({0.5f, 1.0f});
    play({down(100, 430), clock(0.1), up(100, 430), wait(0.3)});
    // (100, 430) in a layer squeezed to half height below its top edge (480) is y = 380.
    EXPECT_EQ(layer->events, (std::vector<std::string>{"end(100,380)", "endSet", "tap(100,380)"}));
}

} // namespace
