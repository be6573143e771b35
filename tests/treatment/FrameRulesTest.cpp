// The shared frame's switches and hooks on a small test scene with a two-page tray (one button
// serving both pages), so that the settings the first scene does not use are covered too:
// arrows that are only hidden while frozen, a Next button shown from the start, the pending
// mood settled before the heads-up row shows, the page hooks, and buttons created on their
// slot or at a point of their own.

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
    static TestFrame* create(FrameRules rules) {
        auto* layer = new TestFrame(rules);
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
        return true;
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
    TestFrame* show(FrameRules rules) {
        Scene* scene = Scene::create();
        TestFrame* frame = TestFrame::create(rules);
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

} // namespace
