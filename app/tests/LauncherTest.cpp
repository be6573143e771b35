// The launcher's pieces: the command line, the input script, and a whole headless run.

#include "DemoApp.hpp"
#include "InputScript.hpp"
#include "Loops.hpp"
#include "Options.hpp"

#include "stagekit/core/Application.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/core/TouchDispatcher.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/services/MessageBridge.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace mendora::launcher {
namespace {

// One command line and whether it is to be taken. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct OptionsCase {
    const char* name;
    std::vector<std::string> args;
    bool ok;
};

class OptionsTest : public ::testing::TestWithParam<OptionsCase> {};

// A refusal must also leave a reason in error; a bare failure would tell the user nothing.
TEST_P(OptionsTest, AcceptsOrRefuses) {
    std::string error;
    const auto options = parseOptions(GetParam().args, &error);
    EXPECT_EQ(options.has_value(), GetParam().ok) << error;
    if (!GetParam().ok) {
        EXPECT_FALSE(error.empty());
    }
}

// Many refusals sit next to an accepted neighbour that differs in one point: 86400 seconds pass
// and 86400.01 do not, --screenshot passes with --headless and fails without it. When a rule
// changes, look at both sides of its pair.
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
        // A run's length and its frame interval: up to a day, never a count that overflows.
        OptionsCase{"ADayOfPlay", {"--headless", "--seconds", "86400", "--every", "86400"}, true},
        OptionsCase{"SecondsBeyondADay", {"--headless", "--seconds", "86400.01"}, false},
        OptionsCase{"SecondsHuge", {"--headless", "--seconds", "1e308"}, false},
        OptionsCase{"SecondsInfinite", {"--headless", "--seconds", "1e999"}, false},
        OptionsCase{"EveryHuge", {"--headless", "--frames-dir", "d", "--every", "1e300"}, false},
        OptionsCase{"Fullscreen", {"--fullscreen"}, true},
        OptionsCase{"FullscreenIsForTheWindow", {"--headless", "--fullscreen"}, false},
        OptionsCase{"Unknown", {"--fast"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsTest, ReadsTheValues) {
    // The numbers differ from the defaults checked below, 100 x 200 against 640 x 960, so an
    // option that was read but not stored would show. Passing null for the error is allowed when
    // the caller does not want the reason.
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
    EXPECT_TRUE(o->sizeGiven);
    EXPECT_FALSE(o->fullscreen);
    // Without --size the window is fitted to the screen; the frame size stays 640 x 960.
    const auto window = parseOptions({"--fullscreen"}, nullptr);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->sizeGiven);
    EXPECT_TRUE(window->fullscreen);
    EXPECT_EQ(window->width, 640);
    EXPECT_EQ(window->height, 960);
}

// The value is quoted as it was typed, 1e308, and not as a number printed again, which could run
// to hundreds of digits. The whole sentence is compared, so rewording it means changing this test.
TEST(OptionsTest, RefusalsNameTheLimit) {
    std::string error;
    EXPECT_FALSE(parseOptions({"--headless", "--seconds", "1e308"}, &error));
    EXPECT_EQ(error, "--seconds 1e308 is longer than a run can be (at most 86400 seconds, a day)");
    EXPECT_FALSE(parseOptions({"--headless", "--every", "1e300"}, &error));
    EXPECT_EQ(error, "--every 1e300 is longer than a run can be (at most 86400 seconds, a day)");
}

// --help shows every kind of line an input script takes, each read back from the script's own
// writer, so a kind added to the script is a kind the help must show.
TEST(OptionsTest, HelpListsEveryScriptKindAndTheOneFrameRun) {
    using Kind = InputEvent::Kind;
    const std::string help = usage();
    for (Kind kind : {Kind::Down, Kind::Move, Kind::Up, Kind::Cancel, Kind::Back, Kind::Message,
                      Kind::Background, Kind::Foreground, Kind::Banner}) {
        // Apart from its kind the event keeps its defaults, so its line starts with "0 " and the
        // kind begins at index 2. For "0 down ..." the next space is at 6, which gives the 4
        // letters of down.
        InputEvent event;
        event.kind = kind;
        const std::string line = InputScript::format(event);
        const std::string name = line.substr(2, line.find(' ', 2) - 2); // after "0 "
        // The name is searched with "seconds " before it and a space after it, so that the help's
        // line for background cannot stand in for a missing back.
        EXPECT_NE(help.find("seconds " + name + " "), std::string::npos) << name << "\n" << help;
    }
    EXPECT_NE(help.find("0 (the default) runs one frame"), std::string::npos) << help;
    EXPECT_NE(help.find("--fullscreen"), std::string::npos) << help;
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
    // Finger 1 goes down at 0.25 and so comes first, although its line follows finger 0's at 0.5.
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
    // An empty file is a valid script without events, which must stay distinct from a file that
    // cannot be read.
    const auto none = InputScript::load("/dev/null", &error);
    ASSERT_TRUE(none) << error;
    EXPECT_TRUE(none->events().empty());
    // What the system says is passed on: which of the two went wrong shows in the line.
    EXPECT_FALSE(InputScript::load("/no/such/script.txt", &error));
    EXPECT_EQ(error, "cannot read /no/such/script.txt: No such file or directory");
    // On Linux a directory can be opened for reading and the error comes with the first read. A
    // loader that checked the opening alone would take this for an empty script.
    EXPECT_FALSE(InputScript::load("/tmp", &error)) << "a directory is no script";
    EXPECT_EQ(error, "cannot read /tmp: Is a directory");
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

// One script that must be refused, with the part of the error that shows it was refused for the
// right reason.
struct BadLineCase {
    const char* name;
    const char* text;
    const char* message; // part of the error
};

class InputScriptBadLineTest : public ::testing::TestWithParam<BadLineCase> {};

// The part is looked for because a failure alone proves little: a line meant to break one rule
// could be refused for another.
TEST_P(InputScriptBadLineTest, NamesTheLine) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(GetParam().text, &error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The number cases probe three different limits. "inf" and "nan" read as numbers but are not
// finite, 3.4e38 still fits a float yet is far too large for a point, and -1000001 is one step
// past the million allowed. In BannerBadHex the closing quote follows a single hex digit where two
// are needed.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBadLineTest,
    ::testing::Values(BadLineCase{"UnknownKind", "0 down 0 1 1\n1 tap 0 1 1\n", "line 2"},
                      BadLineCase{"MissingPoint", "0 down 0 1\n", "x and y"},
                      BadLineCase{"NoTime", "down 0 1 1\n", "time"},
                      BadLineCase{"NegativeTime", "-1 up 0 1 1\n", "0 or more"},
                      BadLineCase{"TrailingWords", "0 back now\n", "unexpected"},
                      BadLineCase{"ForegroundTakesNothing", "0 foreground 1\n", "unexpected"},
                      BadLineCase{"BannerUnquoted", "0 banner 50\n", "double quotes"},
                      BadLineCase{"BannerUnterminated", "0 banner \"50\n", "double quotes"},
                      // A raw '#' starts a comment even inside the quotes: it is written \x23.
                      BadLineCase{"BannerHash", "0 banner \"5#0\"\n", "double quotes"},
                      BadLineCase{"BannerBadEscape", "0 banner \"\\q\"\n", "double quotes"},
                      BadLineCase{"BannerBadHex", "0 banner \"\\x4\"\n", "double quotes"},
                      BadLineCase{"BannerTrailing", "0 banner \"1\" 2\n", "unexpected"},
                      BadLineCase{"InfiniteX", "0 down 0 inf 1\n",
                                  "line 1: x and y must be finite"},
                      BadLineCase{"NaNY", "0 move 0 1 nan\n", "x and y must be finite"},
                      BadLineCase{"HugeX", "0 down 0 3.4e38 1\n", "within a million"},
                      BadLineCase{"HugeNegativeY", "0 up 0 1 -1000001\n", "within a million"},
                      BadLineCase{"MessageWithoutName", "0 down 0 1 1\n2 message\n",
                                  "line 2: expected the message's method name"},
                      BadLineCase{"MessageWithTwoNames", "0 message A B\n", "unexpected 'B'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every kind written as a line reads back as the same event, whatever its numbers and text.
TEST(InputScriptTest, FormattedLinesReadBackExactly) {
    using Kind = InputEvent::Kind;
    // The values are chosen to be hard to write. A third has no short decimal form, so the time
    // needs enough digits to read back as the same double. The last text holds quotes, a
    // backslash, '#', a newline, a tab and bytes outside ASCII; its length of 17 takes in the
    // literal's terminating zero, so a zero byte must survive too.
    const InputEvent events[] = {
        {0.0125, Kind::Down, 3, {12.5f, 470.25f}, ""},
        {1.0 / 3, Kind::Move, 0, {-98765.4f, 1e5f}, ""},
        {2, Kind::Up, 9, {0.1f, -0.3f}, ""},
        {2, Kind::Cancel, 4, {}, ""},
        {2.5, Kind::Back, 0, {}, ""},
        {2.75, Kind::Message, 0, {}, "ChangeLabelSelector"},
        {3, Kind::Background, 0, {}, ""},
        {3.75, Kind::Foreground, 0, {}, ""},
        {4, Kind::Banner, 0, {}, "50"},
        {4, Kind::Banner, 0, {}, ""},
        {4, Kind::Banner, 0, {}, std::string("a \"b\" \\ #c\n\t\x01\xc3\xa9\x7f", 17)},
    };
    // The events are joined into one script, so a newline written raw inside a banner's text would
    // split its line and break the parse.
    std::string text;
    for (const InputEvent& e : events) text += InputScript::format(e) + "\n";
    std::string error;
    const auto script = InputScript::parse(text, &error);
    ASSERT_TRUE(script) << error << "\n" << text;
    ASSERT_EQ(script->events().size(), std::size(events));
    // Events are compared by index. That works because the table is already in time order and the
    // parser keeps events of equal time, such as the two at 2 and the three at 4, as written.
    for (std::size_t i = 0; i < std::size(events); ++i) {
        const InputEvent& a = events[i];
        const InputEvent& b = script->events()[i];
        // Exact equality is meant, for the points as well: a script written from a run must replay
        // the same run, not a close one.
        EXPECT_EQ(a.seconds, b.seconds) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.id, b.id) << i;
        EXPECT_EQ(a.point, b.point) << i;
        EXPECT_EQ(a.text, b.text) << i;
    }
    // These fix the written form itself: the shortest digits that read back, no trailing zeros,
    // and no point for a cancel, which has just a finger.
    EXPECT_EQ(InputScript::format(events[0]), "0.0125 down 3 12.5 470.25");
    EXPECT_EQ(InputScript::format(events[3]), "2 cancel 4");
    EXPECT_EQ(InputScript::format(events[5]), "2.75 message ChangeLabelSelector");
    EXPECT_EQ(InputScript::format(events[8]), "4 banner \"50\"");
}

// Records the design-space points of the touches it gets.
class RecordingLayer : public stagekit::Layer {
public:
    // The points are copied out during the call, so a test can check them after the touches have
    // ended.
    void touchesBegan(const stagekit::TouchSet& touches, stagekit::Event*) override {
        for (stagekit::Touch* t : touches) began.push_back(t->getLocation());
    }
    std::vector<stagekit::Vec2> began;
};

class InputPlaybackTest : public stagekit::harness::EngineFixture {
protected:
    // A running scene of one touch-enabled recording layer.
    RecordingLayer* runRecordingLayer() {
        // The scene is set running and one frame is stepped before returning, so a test can play
        // its script at once.
        auto* layer = stagekit::createAutoreleased<RecordingLayer>();
        layer->setTouchEnabled(true);
        stagekit::Scene* scene = stagekit::Scene::create();
        scene->addChild(layer);
        runScene(scene);
        step();
        return layer;
    }
};

TEST_F(InputPlaybackTest, MessagesGoThroughThePlatformBridge) {
    auto* layer = stagekit::createAutoreleased<RecordingLayer>();
    stagekit::Scene* scene = stagekit::Scene::create();
    scene->addChild(layer);
    runScene(scene);
    int received = 0;
    // The handler is registered for one method name. The script below also sends a name with no
    // handler in this test, which must neither fail nor reach this one.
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
    // Playing hands the messages over without running the handler, hence the 0 here; it takes the
    // frames that follow to bring the count to 1.
    script->playUntil(0.5);
    EXPECT_EQ(received, 0) << "delivered on the main thread at the next frames";
    frames(2);
    EXPECT_EQ(received, 1);
}

TEST_F(InputPlaybackTest, DeliversDueEventsInDesignPoints) {
    // The frame size is set first because the script gives design points while the window's
    // touches are in frame pixels. If the two conversions did not undo each other, the points
    // below would come out scaled or shifted; 0.01 leaves room for float rounding.
    stagekit::Director::getInstance()->setFrameSize({640, 960});
    RecordingLayer* layer = runRecordingLayer();
    auto script =
        InputScript::parse("0.1 down 0 40 50\n0.2 up 0 40 50\n1 down 1 300 400\n", nullptr);
    ASSERT_TRUE(script);
    // Plays the down at 0.1 and the up at 0.2, leaving the event at 1 s. One touch has begun, and
    // the script is not finished while an event waits.
    script->playUntil(0.5);
    ASSERT_EQ(layer->began.size(), 1u);
    EXPECT_NEAR(layer->began[0].x, 40, 0.01);
    EXPECT_NEAR(layer->began[0].y, 50, 0.01);
    EXPECT_FALSE(script->finished());
    // The end time is inclusive, so the event at exactly 1 s is played. The total is 2 and not 3:
    // a later call goes on from where the last one stopped and does not repeat events.
    script->playUntil(1);
    EXPECT_EQ(layer->began.size(), 2u);
    EXPECT_TRUE(script->finished());
}

// Counts the application's background and foreground calls.
class RecordingApp : public stagekit::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
    int background = 0;
    int foreground = 0;
};

TEST_F(InputPlaybackTest, PlatformEventsReachTheApplicationAndTheBannerNative) {
    runRecordingLayer();
    // The app is not passed to the script or to the fixture; being constructed is enough for it to
    // get the platform's calls, so it must exist before the script is played.
    RecordingApp app;
    std::vector<std::string> banners;
    // The banner function is set for the class and not for one script, and it holds a reference to
    // banners. It is cleared again after playing, so that no later script calls into a vector that
    // is gone.
    InputScript::setBannerNative([&](const std::string& text) { banners.push_back(text); });
    auto script = InputScript::parse("0 down 0 10 10\n"
                                     "0 down 1 20 20\n"
                                     "1 background\n"
                                     "1 banner \"7\\x230\"\n"
                                     "2 foreground\n",
                                     nullptr);
    ASSERT_TRUE(script);
    // Time 0 plays both downs, which proves that two fingers are down before the background event;
    // without this the empty list checked later would mean little.
    script->playUntil(0);
    EXPECT_EQ(stagekit::Director::getInstance()->getTouchDispatcher()->activeTouches().size(), 2u);
    script->playUntil(2);
    InputScript::setBannerNative({});
    // Leaving the screen lifts every finger first, as the window does.
    EXPECT_TRUE(stagekit::Director::getInstance()->getTouchDispatcher()->activeTouches().empty());
    EXPECT_EQ(app.background, 1);
    EXPECT_EQ(app.foreground, 1);
    EXPECT_EQ(banners, (std::vector<std::string>{"7#0"}));
}

// The whole headless run of the demo writes a frame of the asked size.
TEST(HeadlessRunTest, WritesTheScreenshot) {
    // The directory has a fixed name, so it is removed before use as well as after: an earlier run
    // that stopped halfway could have left frames that satisfy the checks.
    const auto dir = std::filesystem::temp_directory_path() / "mendora_headless_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Options o;
    o.headless = true;
    o.seconds = 0.5;
    o.screenshot = (dir / "shot.png").string();
    o.framesDir = (dir / "frames").string();
    // At 60 frames a second 0.25 s is 15 frames, so the half second gives pictures numbered 15 and
    // 30, the two names looked for below.
    o.every = 0.25;
    // The application is passed as a function that makes it, not as an object, and 0 means success
    // as for a process's exit code.
    ASSERT_EQ(runHeadless(o, makeDemoApplication), 0);
    {
        // The inner block ends the image's reference before the pool is drained, so nothing here
        // still holds the picture at that point.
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
