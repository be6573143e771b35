// The frame's pick-ups of the tools every scene has: each finds the tray button that fires it
// by the scene's tray table, whatever that button's place in the tray, and a frame whose tray
// has no such button does nothing. A small test frame lists the shared entry points out of
// their usual order, with one scene-only entry point among them.

#include "treatment/TreatmentScene.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stagekit;

namespace {

class PickUpFrame : public TreatmentScene {
public:
    PickUpFrame() : TreatmentScene(FrameRules{}) {}
    static PickUpFrame* create(bool withTray) {
        auto* layer = new PickUpFrame();
        layer->withTray_ = withTray;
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
        if (!withTray_) return true;
        // The cotton before the ice, a button of the frame's own in the middle: the tray's
        // order is the scene's, not the entry points'.
        static const TrayRow<PickUpFrame> rows[] = {
            {"BTN_Cotton.png",
             {1, 115, 50},
             TrayScale::mean(0.9f),
             255,
             &PickUpFrame::BTN_CottonAction},
            {"BTN_Spray.png", {1, 250, 80}, TrayScale::axes(0.9f), 255, &PickUpFrame::own},
            {"BTN_Ice.png", {1, 400, 50}, TrayScale::mean(0.9f), 255, &PickUpFrame::BTN_IceAction},
            {"BTN_Bandaid.png",
             {1, 525, 75},
             TrayScale::mean(1),
             255,
             &PickUpFrame::BTN_BandageAction},
        };
        addTray<PickUpFrame>(rows);
        return true;
    }
    void own(Object*) { picked.push_back(-1); }
    void pickUp(int button) override { picked.push_back(button); }

    bool pageGateMet(int) const override { return false; }
    Scene* nextScene() override { return Scene::create(); }

    std::vector<int> picked;

private:
    bool withTray_ = true;
};

class SharedPickUpTest : public harness::GLFixture {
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
    PickUpFrame* show(bool withTray) {
        Scene* scene = Scene::create();
        PickUpFrame* frame = PickUpFrame::create(withTray);
        scene->addChild(frame);
        runScene(scene);
        step();
        return frame;
    }
};

struct EntryCase {
    const char* name;
    void (PickUpFrame::*entry)(Object*);
    // The tray button the pick-up runs for (none: nothing is picked).
    std::vector<int> picked;
};

const EntryCase kEntries[] = {
    {"cotton_first_in_the_tray", &PickUpFrame::BTN_CottonAction, {0}},
    {"ice_after_a_button_of_the_scene", &PickUpFrame::BTN_IceAction, {2}},
    {"band_aid_last", &PickUpFrame::BTN_BandageAction, {3}},
    {"shower_not_in_this_tray", &PickUpFrame::BTN_ShowerAction, {}},
    {"plucker_not_in_this_tray", &PickUpFrame::BTN_PluckerAction, {}},
};

TEST_F(SharedPickUpTest, EachEntryPointRunsTheButtonThatFiresIt) {
    for (const EntryCase& c : kEntries) {
        SCOPED_TRACE(c.name);
        PickUpFrame* frame = show(true);
        (frame->*c.entry)(nullptr);
        EXPECT_EQ(frame->picked, c.picked);
    }
}

TEST_F(SharedPickUpTest, AFrameWithoutATrayPicksNothing) {
    PickUpFrame* frame = show(false);
    frame->BTN_IceAction(nullptr);
    frame->BTN_CottonAction(nullptr);
    EXPECT_TRUE(frame->picked.empty());
}

} // namespace
