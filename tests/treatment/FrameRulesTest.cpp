// The shared frame's switches and hooks on a small test scene with a two-page tray (one button
// serving both pages), so that the settings the first scene does not use are covered too:
// arrows that are only hidden while frozen, a Next button shown from the start, the pending
// mood settled before the heads-up row shows, the page hooks, and buttons created on their
// slot or at a point of their own. Then the frame's pick-ups of the tools every scene has: each
// finds the tray button that fires it by the tray table, whatever its place in the tray, and a
// frame whose tray has no such button does nothing.

#include "treatment/TreatmentScene.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stagekit;

namespace {

class TestFrame : public TreatmentScene {
public:
    explicit TestFrame(FrameRules rules) : TreatmentScene(rules) {}
    template <class Frame = TestFrame>
    static Frame* create(FrameRules rules) {
        auto* layer = new Frame(rules);
        if (!layer->init()) {
            layer->release();
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    bool init() override {
        if (!XTLayer::init()) return false;
        storeWindowSize();
        addBackground();
        addMenuButton();
        addPatientLayers(2);
        addLegLayer();
        addNextButton();
        addTestTray();
        return true;
    }
    // The tray of these tests (a frame of other tests gives its own).
    virtual void addTestTray() {
        static const TrayRow<TestFrame> rows[] = {
            {"BTN_Ice.png", {1, 115, 50}, TrayScale::mean(0.9f), 255, &TestFrame::picked},
            // One button on page 1 and again on page 2, at another slot there.
            {"BTN_Spray.png",
             {1, 360, 80},
             TrayScale::axes(0.9f),
             255,
             &TestFrame::picked,
             {2, 225, 80}},
            {"BTN_Cotton.png",
             {2, 650, 50},
             TrayScale::mean(0.9f),
             100,
             &TestFrame::picked,
             {},
             TrayStart::At,
             {130, -50}},
            {"BTN_Bandaid.png",
             {3, 400, 75},
             TrayScale::mean(1),
             255,
             &TestFrame::picked,
             {},
             TrayStart::AtSlot},
        };
        addTray<TestFrame>(rows);
    }
    void picked(Object*) { ++picks; }

    bool pageGateMet(int page) const override { return page < 3 && pageDone[page]; }
    Scene* nextScene() override { return Scene::create(); }
    void settleMood() override {
        moodSeenWithNextShown.push_back(nextButton.menu->isVisible());
        TreatmentScene::settleMood();
    }
    void trayPageLeft(int page) override { hooks.push_back("left " + std::to_string(page)); }
    void trayPageEntering(int page) override {
        hooks.push_back("entering " + std::to_string(page));
    }

    using TreatmentScene::nextButton;
    using TreatmentScene::toolPage;
    using TreatmentScene::tray;

    bool pageDone[3] = {false, false, false};
    int picks = 0;
    std::vector<bool> moodSeenWithNextShown;
    std::vector<std::string> hooks;
};

class FrameRulesTest : public harness::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        FileUtils::setAssetDirectory(std::string(MENDORA_ASSET_DIR) + "/");
        AudioEngine::getInstance()->setBackend(std::make_unique<RecordingAudioBackend>());
    }
    void TearDown() override {
        GLFixture::TearDown();
        FileUtils::reset();
    }
    template <class Frame = TestFrame>
    Frame* show(FrameRules rules) {
        Scene* scene = Scene::create();
        Frame* frame = TestFrame::create<Frame>(rules);
        scene->addChild(frame);
        runScene(scene);
        step();
        return frame;
    }
    static Vec2 canvasOf(const Node* node) {
        return {node->getPosition().x / canvas::sx, node->getPosition().y / canvas::sy};
    }
};

TEST_F(FrameRulesTest, ArrowsOnlyHiddenWhileFrozenWhenTheRulesSaySo) {
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled while frozen" : "only hidden while frozen");
        TestFrame* frame = show({.arrowsDisabledWhileFrozen = disable});
        frame->BTN_DISBLE();
        EXPECT_FALSE(frame->tray.nextArrow.menu->isVisible());
        EXPECT_EQ(frame->tray.nextArrow.menu->isEnabled(), !disable);
        EXPECT_FALSE(frame->tray.at(0).button.menu->isEnabled()) << "tool buttons always";
        frame->BTN_ENABLE();
        EXPECT_TRUE(frame->tray.nextArrow.menu->isEnabled());
        EXPECT_TRUE(frame->tray.nextArrow.menu->isVisible());
    }
}

TEST_F(FrameRulesTest, NextButtonShownFromTheStartWhenTheRulesSaySo) {
    for (bool shown : {false, true}) {
        TestFrame* frame = show({.nextShownAtStart = shown});
        EXPECT_EQ(frame->nextButton.menu->isVisible(), shown);
        EXPECT_EQ(frame->nextButton.menu->isTouchEnabled(), shown);
    }
}

TEST_F(FrameRulesTest, MoodIsSettledBeforeOrAfterTheHeadsUpRowShows) {
    for (bool before : {false, true}) {
        TestFrame* frame = show({.moodBeforeShowing = before});
        frame->BTN_DISBLE();
        frame->BTN_ENABLE();
        EXPECT_EQ(frame->moodSeenWithNextShown, std::vector<bool>{!before});
    }
}

TEST_F(FrameRulesTest, ButtonsStartBelowTheirSlotOnItOrAtTheirOwnPoint) {
    TestFrame* frame = show({});
    const Vec2 expected[] = {{115, -50}, {360, -80}, {130, -50}, {400, 75}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(canvasOf(frame->tray.at(i).button.menu).x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(canvasOf(frame->tray.at(i).button.menu).y, expected[i].y, 0.01f) << i;
    }
}

TEST_F(FrameRulesTest, AButtonServingTwoPagesMovesBetweenItsTwoSlots) {
    TestFrame* frame = show({});
    frame->Button_Action_Move();
    advance(1.1f);
    const Node* shared = frame->tray.at(1).button.menu;
    EXPECT_NEAR(canvasOf(shared).x, 360, 0.01f);
    EXPECT_NEAR(canvasOf(shared).y, 80, 0.01f);
    frame->pageDone[1] = true;
    frame->BTN_NextToolsAction(nullptr);
    EXPECT_EQ(frame->hooks, (std::vector<std::string>{"left 1", "entering 2"}));
    advance(1.1f);
    EXPECT_NEAR(canvasOf(shared).x, 225, 0.01f) << "its page-2 slot";
    EXPECT_NEAR(canvasOf(shared).y, 80, 0.01f);
    frame->BTN_PrevToolsAction(nullptr);
    advance(1.1f);
    EXPECT_NEAR(canvasOf(shared).x, 360, 0.01f);
    EXPECT_NEAR(canvasOf(shared).y, 80, 0.01f);
    EXPECT_EQ(frame->toolPage, 1);
}

// A tray that lists the frame's entry points out of their usual order, with one of its own
// among them; the pick-up records the button it is asked for.
class PickUpFrame : public TestFrame {
public:
    using TestFrame::TestFrame;
    void addTestTray() override {
        static const TrayRow<PickUpFrame> rows[] = {
            {"BTN_Cotton.png",
             {1, 115, 50},
             TrayScale::mean(0.9f),
             255,
             &PickUpFrame::BTN_CottonAction},
            {"BTN_Spray.png", {1, 250, 80}, TrayScale::axes(0.9f), 255, &PickUpFrame::picked},
            {"BTN_Ice.png", {1, 400, 50}, TrayScale::mean(0.9f), 255, &PickUpFrame::BTN_IceAction},
            {"BTN_Bandaid.png",
             {1, 525, 75},
             TrayScale::mean(1),
             255,
             &PickUpFrame::BTN_BandageAction},
        };
        addTray<PickUpFrame>(rows);
    }
    void pickUp(int button) override { pickedButtons.push_back(button); }

    std::vector<int> pickedButtons;
};

// No tray at all.
class TraylessFrame : public PickUpFrame {
public:
    using PickUpFrame::PickUpFrame;
    void addTestTray() override {}
};

struct EntryCase {
    const char* name;
    void (PickUpFrame::*entry)(Object*);
    // The tray button the pick-up runs (none: nothing is picked up).
    std::vector<int> picked;
};

const EntryCase kEntries[] = {
    {"cotton_first_in_the_tray", &PickUpFrame::BTN_CottonAction, {0}},
    {"ice_after_a_button_of_the_frame", &PickUpFrame::BTN_IceAction, {2}},
    {"band_aid_last", &PickUpFrame::BTN_BandageAction, {3}},
    {"shower_not_in_this_tray", &PickUpFrame::BTN_ShowerAction, {}},
    {"plucker_not_in_this_tray", &PickUpFrame::BTN_PluckerAction, {}},
};

TEST_F(FrameRulesTest, EachSharedPickUpRunsTheButtonThatFiresIt) {
    for (const EntryCase& c : kEntries) {
        SCOPED_TRACE(c.name);
        PickUpFrame* frame = show<PickUpFrame>({});
        (frame->*c.entry)(nullptr);
        EXPECT_EQ(frame->pickedButtons, c.picked);
        EXPECT_EQ(frame->picks, 0) << "the frame's own button did not fire";
    }
}

TEST_F(FrameRulesTest, AFrameWithoutATrayPicksNothingUp) {
    TraylessFrame* frame = show<TraylessFrame>({});
    frame->BTN_IceAction(nullptr);
    frame->BTN_CottonAction(nullptr);
    EXPECT_TRUE(frame->pickedButtons.empty());
}

} // namespace
