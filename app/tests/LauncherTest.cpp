// The launcher's pieces: the command line, the input script, and a whole headless run.

#include "DemoApp.hpp"
#include "InputScript.hpp"
#include "Loops.hpp"
#include "Options.hpp"

#include "stagekit/Director.hpp"
#include "stagekit/Image.hpp"
#include "stagekit/Layer.hpp"
#include "stagekit/MessageBridge.hpp"
#include "stagekit/Scene.hpp"
#include "stagekit/Touch.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace mendora::launcher {
namespace {

struct OptionsCase {
    const char* name;
    std::vector<std::string> args;
    bool ok;
};

class OptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsTest, AcceptsOrRefuses) {
    std::string error;
    const auto options = parseOptions(GetParam().args, &error);
    EXPECT_EQ(options.has_value(), GetParam().ok) << error;
    if (!GetParam().ok) {
        EXPECT_FALSE(error.empty());
    }
}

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
        OptionsCase{"Scene", {"--scene", "Lvel_screen", "--girl", "2"}, true},
        OptionsCase{"SceneNeedsAName", {"--scene"}, false},
        OptionsCase{"GirlIsOneOrTwo", {"--girl", "3"}, false},
        OptionsCase{"GirlIsANumber", {"--girl", "two"}, false},
        OptionsCase{"SceneIsNotForTheDemo", {"--demo", "--scene", "HelloWorld"}, false},
        OptionsCase{"InputNeedsHeadless", {"--input", "in.txt"}, false},
        OptionsCase{"Unknown", {"--fast"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsTest, ReadsTheValues) {
    const auto o =
        parseOptions({"--headless", "--seconds", "2.5", "--screenshot", "s.png", "--input",
                      "in.txt", "--size", "100x200", "--scene", "Lvel_screen", "--girl", "2"},
                     nullptr);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->screenshot, "s.png");
    EXPECT_EQ(o->input, "in.txt");
    EXPECT_EQ(o->width, 100);
    EXPECT_EQ(o->height, 200);
    EXPECT_EQ(o->scene, "Lvel_screen");
    EXPECT_EQ(o->girl, 2);
}

TEST(InputScriptTest, ParsesEventsInTimeOrder) {
    std::string error;
    const auto script = InputScript::parse("# a pinch\n"
                                           "0.5 down 0 10 20\n"
                                           "0.25 down 1 100 200   # earlier\n"
                                           "\n"
                                           "1 move 0 15.5 25\n"
                                           "2 cancel 1\n"
                                           "3 back\n"
                                           "4 message ChangeLabelSelector\n",
                                           &error);
    ASSERT_TRUE(script) << error;
    const auto& e = script->events();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].id, 1);
    EXPECT_EQ(e[1].point, stagekit::Vec2(10, 20));
    EXPECT_EQ(e[2].kind, InputEvent::Kind::Move);
    EXPECT_EQ(e[3].kind, InputEvent::Kind::Cancel);
    EXPECT_EQ(e[4].kind, InputEvent::Kind::Back);
    EXPECT_EQ(e[5].kind, InputEvent::Kind::Message);
    EXPECT_EQ(e[5].text, "ChangeLabelSelector");
    EXPECT_EQ(e[5].line, 8);
}

TEST(InputScriptTest, LoadsFromFilesAndStreamsAndSaysWhatItCannotRead) {
    std::string error;
    const auto none = InputScript::load("/dev/null", &error);
    ASSERT_TRUE(none) << error;
    EXPECT_TRUE(none->events().empty());
    EXPECT_FALSE(InputScript::load("/no/such/script.txt", &error));
    EXPECT_EQ(error, "cannot read /no/such/script.txt");
    EXPECT_FALSE(InputScript::load("/tmp", &error)) << "a directory is no script";
}

TEST(InputScriptTest, EventsAfterTheLastFrameAreErrorsWithTheirLine) {
    const auto script = InputScript::parse("0 down 0 1 1\n"
                                           "# the run's last frame begins at 2.95 s\n"
                                           "2.95 up 0 1 1\n"
                                           "3 back\n",
                                           nullptr);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->checkWithin(3.0), "");
    const std::string late = script->checkWithin(2.95);
    EXPECT_NE(late.find("line 4: the event at 3 s comes after the run's last frame"),
              std::string::npos)
        << late;
}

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

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBadLineTest,
    ::testing::Values(BadLineCase{"UnknownKind", "0 down 0 1 1\n1 tap 0 1 1\n", "line 2"},
                      BadLineCase{"MissingPoint", "0 down 0 1\n", "x and y"},
                      BadLineCase{"NoTime", "down 0 1 1\n", "time"},
                      BadLineCase{"NegativeTime", "-1 up 0 1 1\n", "0 or more"},
                      BadLineCase{"TrailingWords", "0 back now\n", "unexpected"},
                      BadLineCase{"InfiniteX", "0 down 0 inf 1\n",
                                  "line 1: x and y must be finite"},
                      BadLineCase{"NaNY", "0 move 0 1 nan\n", "x and y must be finite"},
                      BadLineCase{"HugeX", "0 down 0 3.4e38 1\n", "within a million"},
                      BadLineCase{"HugeNegativeY", "0 up 0 1 -1000001\n", "within a million"},
                      BadLineCase{"MessageWithoutName", "0 down 0 1 1\n2 message\n",
                                  "line 2: expected the message's method name"},
                      BadLineCase{"MessageWithTwoNames", "0 message A B\n", "unexpected 'B'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the design-space points of the touches it gets.
class RecordingLayer : public stagekit::Layer {
public:
    void touchesBegan(const stagekit::TouchSet& touches, stagekit::Event*) override {
        for (stagekit::Touch* t : touches) began.push_back(t->getLocation());
    }
    std::vector<stagekit::Vec2> began;
};

class InputPlaybackTest : public stagekit::harness::EngineFixture {};

TEST_F(InputPlaybackTest, MessagesGoThroughThePlatformBridge) {
    auto* layer = stagekit::createAutoreleased<RecordingLayer>();
    stagekit::Scene* scene = stagekit::Scene::create();
    scene->addChild(layer);
    runScene(scene);
    int received = 0;
    stagekit::MessageBridge::getInstance()->registerHandler(
        "HelloWorldSelectors", "ChangeLabelSelector", layer,
        [&](stagekit::Node* target, const stagekit::Value&) {
            EXPECT_EQ(target, layer);
            ++received;
        });
    step();
    auto script = InputScript::parse("0.5 message ChangeLabelSelector\n"
                                     "0.5 message SomethingElse\n",
                                     nullptr);
    ASSERT_TRUE(script);
    script->playUntil(0.5);
    EXPECT_EQ(received, 0) << "delivered on the main thread at the next frames";
    frames(2);
    EXPECT_EQ(received, 1);
}

TEST_F(InputPlaybackTest, DeliversDueEventsInDesignPoints) {
    stagekit::Director::getInstance()->setFrameSize({640, 960});
    auto* layer = stagekit::createAutoreleased<RecordingLayer>();
    layer->setTouchEnabled(true);
    stagekit::Scene* scene = stagekit::Scene::create();
    scene->addChild(layer);
    runScene(scene);
    step();
    auto script =
        InputScript::parse("0.1 down 0 40 50\n0.2 up 0 40 50\n1 down 1 300 400\n", nullptr);
    ASSERT_TRUE(script);
    script->playUntil(0.5);
    ASSERT_EQ(layer->began.size(), 1u);
    EXPECT_NEAR(layer->began[0].x, 40, 0.01);
    EXPECT_NEAR(layer->began[0].y, 50, 0.01);
    EXPECT_FALSE(script->finished());
    script->playUntil(1);
    EXPECT_EQ(layer->began.size(), 2u);
    EXPECT_TRUE(script->finished());
}

// The whole headless run of the demo writes a frame of the asked size.
TEST(HeadlessRunTest, WritesTheScreenshot) {
    const auto dir = std::filesystem::temp_directory_path() / "mendora_headless_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Options o;
    o.headless = true;
    o.seconds = 0.5;
    o.screenshot = (dir / "shot.png").string();
    o.framesDir = (dir / "frames").string();
    o.every = 0.25;
    ASSERT_EQ(runHeadless(o, makeDemoApplication), 0);
    {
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
