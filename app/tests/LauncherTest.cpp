// The launcher's pieces: the command line, the input script, and a whole headless run.

#include "DemoApp.hpp"
#include "InputScript.hpp"
#include "Loops.hpp"
#include "Options.hpp"

#include "stagekit/Director.hpp"
#include "stagekit/Image.hpp"
#include "stagekit/Layer.hpp"
#include "stagekit/Scene.hpp"
#include "stagekit/Touch.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace mendora::launcher {
namespace {

// One command line and whether it should parse. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct OptionsCase {
    const char* name;
    std::vector<std::string> args;
    bool ok;
};

class OptionsTest : public ::testing::TestWithParam<OptionsCase> {};

// A refusal must also come with a message, because the launcher prints it to the user. The wording
// is left open here.
TEST_P(OptionsTest, AcceptsOrRefuses) {
    std::string error;
    const auto options = parseOptions(GetParam().args, &error);
    EXPECT_EQ(options.has_value(), GetParam().ok) << error;
    if (!GetParam().ok) {
        EXPECT_FALSE(error.empty());
    }
}

// Covers valid lines, values out of range or malformed, values missing at the end of the line, and
// an option that is valid only together with --headless.
INSTANTIATE_TEST_SUITE_P(
    Lines, OptionsTest,
    ::testing::Values(
        OptionsCase{"Window", {}, true},
        OptionsCase{"Headless", {"--headless", "--seconds", "2", "--screenshot", "a.png"}, true},
        OptionsCase{"Frames", {"--headless", "--frames-dir", "d", "--every", "0.5"}, true},
        OptionsCase{"Size", {"--headless", "--size", "320x480"}, true},
        OptionsCase{"BadSize", {"--headless", "--size", "320"}, false},
        OptionsCase{"NegativeSeconds", {"--headless", "--seconds", "-1"}, false},
        OptionsCase{"MissingValue", {"--headless", "--screenshot"}, false},
        OptionsCase{"ScreenshotNeedsHeadless", {"--screenshot", "a.png"}, false},
        OptionsCase{"Directories", {"--assets", "a", "--data", "d"}, true},
        OptionsCase{"AssetsNeedsADirectory", {"--assets"}, false},
        OptionsCase{"Unknown", {"--fast"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Also shows that the error pointer may be null. ASSERT_TRUE comes first because the checks after
// it dereference the result.
TEST(OptionsTest, ReadsTheValues) {
    const auto o = parseOptions({"--headless", "--seconds", "2.5", "--screenshot", "s.png",
                                 "--input", "in.txt", "--size", "100x200"},
                                nullptr);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->input, "in.txt");
    EXPECT_EQ(o->width, 100);
    EXPECT_EQ(o->height, 200);
}

// The second event line has the earlier time, so it must come out first. The comment lines, the
// blank line and the trailing comment add no events, which leaves five.
TEST(InputScriptTest, ParsesEventsInTimeOrder) {
    std::string error;
    const auto script = InputScript::parse("# a pinch\n"
                                           "0.5 down 0 10 20\n"
                                           "0.25 down 1 100 200   # earlier\n"
                                           "\n"
                                           "1 move 0 15.5 25\n"
                                           "2 cancel 1\n"
                                           "3 back\n",
                                           &error);
    ASSERT_TRUE(script) << error;
    const auto& e = script->events();
    ASSERT_EQ(e.size(), 5u);
    // Id 1 belongs to the line at 0.25 s, so finding it at the front proves the sort.
    EXPECT_EQ(e[0].id, 1);
    EXPECT_EQ(e[1].point, stagekit::Vec2(10, 20));
    EXPECT_EQ(e[2].kind, InputEvent::Kind::Move);
    EXPECT_EQ(e[3].kind, InputEvent::Kind::Cancel);
    EXPECT_EQ(e[4].kind, InputEvent::Kind::Back);
}

// A script with one wrong line and a piece of the message it must produce. Matching only a piece
// leaves the rest of the wording free to change.
struct BadLineCase {
    const char* name;
    const char* text;
    const char* message; // part of the error
};

class InputScriptBadLineTest : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(InputScriptBadLineTest, NamesTheLine) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(GetParam().text, &error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The first case has a correct line before the wrong one, so it checks that the count moves on. In
// the second, "0 down 0 1" supplies the id and x but no y.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBadLineTest,
    ::testing::Values(BadLineCase{"UnknownKind", "0 down 0 1 1\n1 tap 0 1 1\n", "line 2"},
                      BadLineCase{"MissingPoint", "0 down 0 1\n", "x and y"},
                      BadLineCase{"NoTime", "down 0 1 1\n", "time"},
                      BadLineCase{"NegativeTime", "-1 up 0 1 1\n", "0 or more"},
                      BadLineCase{"TrailingWords", "0 back now\n", "unexpected"}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the design-space points of the touches it gets.
class RecordingLayer : public stagekit::Layer {
public:
    // Only the start of a touch is recorded, so moves and lifts do not change the count the test
    // checks.
    void touchesBegan(const stagekit::TouchSet& touches, stagekit::Event*) override {
        for (stagekit::Touch* t : touches) began.push_back(t->getLocation());
    }
    std::vector<stagekit::Vec2> began;
};

// Supplies the running engine that playback needs, since playUntil goes through the director's
// dispatchers.
class InputPlaybackTest : public stagekit::harness::EngineFixture {};

// Sends points through the whole path, from design space to view pixels in playUntil and back to
// design space in getLocation, and expects the same numbers, within a small tolerance for
// rounding.
TEST_F(InputPlaybackTest, DeliversDueEventsInDesignPoints) {
    stagekit::Director::getInstance()->setFrameSize({640, 960});
    auto* layer = stagekit::createAutoreleased<RecordingLayer>();
    layer->setTouchEnabled(true);
    stagekit::Scene* scene = stagekit::Scene::create();
    scene->addChild(layer);
    runScene(scene);
    // One frame lets the director take up the new scene before input is sent to it.
    step();
    auto script =
        InputScript::parse("0.1 down 0 40 50\n0.2 up 0 40 50\n1 down 1 300 400\n", nullptr);
    ASSERT_TRUE(script);
    // By 0.5 s the press at 0.1 and the lift at 0.2 are due, which gives one recorded start. The
    // press at 1 s stays queued.
    script->playUntil(0.5);
    ASSERT_EQ(layer->began.size(), 1u);
    EXPECT_NEAR(layer->began[0].x, 40, 0.01);
    EXPECT_NEAR(layer->began[0].y, 50, 0.01);
    EXPECT_FALSE(script->finished());
    // The limit is inclusive, so an event at exactly 1 s is delivered. The first press is not sent
    // again: the count goes to 2, not 3.
    script->playUntil(1);
    EXPECT_EQ(layer->began.size(), 2u);
    EXPECT_TRUE(script->finished());
}

// The whole headless run of the demo writes a frame of the asked size.
TEST(HeadlessRunTest, WritesTheScreenshot) {
    const auto dir = std::filesystem::temp_directory_path() / "mendora_headless_test";
    // Files left by an earlier, interrupted run would let the existence checks pass without
    // anything being written.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Options o;
    o.headless = true;
    o.seconds = 0.5;
    o.screenshot = (dir / "shot.png").string();
    // This subdirectory is not made here, so the run has to create it itself.
    o.framesDir = (dir / "frames").string();
    // At 60 frames a second the run has 30 frames and saves one in 15, which gives the two file
    // names checked below.
    o.every = 0.25;
    ASSERT_EQ(runHeadless(o, makeDemoApplication), 0);
    {
        // Reading the PNG back checks that it decodes and not just that a file exists. The size
        // expected is the default in Options, as none is set here. The inner scope drops this
        // reference before the pool is drained.
        stagekit::Ref<stagekit::Image> shot = stagekit::Image::createWithFile(o.screenshot);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->getWidth(), 640);
        EXPECT_EQ(shot->getHeight(), 960);
    }
    stagekit::AutoreleasePool::instance().drain(); // no fixture drains it here
    EXPECT_TRUE(std::filesystem::exists(dir / "frames" / "frame-000015.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "frames" / "frame-000030.png"));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace mendora::launcher
