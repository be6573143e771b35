/*
 * Puts a real XrayViewer into a minimal treatment scene so that tests can watch it from outside.
 * Touches and the tray button's press go down to the viewer, and the viewer answers through the
 * XrayHost overrides, several of which append a word to calls or sample the scene at that instant.
 * Tests then compare calls, the sampled flags and the public nodes with what each scene's rules
 * demand. The nodes and the tray must exist before the viewer is wired, because wiring hands it
 * pointers to them.
 */
#pragma once
// A small treatment scene that hosts the x-ray viewer, as the second and third scenes do: the
// room, a shelf, the leg layer with a leg, the hidden x-ray spot, the hint, and a tray of one
// button (the x-ray). It records what the viewer asks of it and forwards its touches.

#include "treatment/TreatmentScene.hpp"
#include "treatment/XrayHost.hpp"
#include "treatment/XrayViewer.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/LegMotion.hpp"

#include "stagekit/core/Menu.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <string>
#include <vector>

namespace xray_test {

class XrayHostScene : public TreatmentScene, public XrayHost {
public:
    // A failed init() drops the reference that new gave, so the caller gets null and nothing
    // leaks. On success the caller must add the layer to a scene to keep it.
    static XrayHostScene* create(XrayRules rules, stagekit::Vec2 spotAt, int hintZ) {
        auto* layer = new XrayHostScene(rules, spotAt, hintZ);
        if (!layer->init()) {
            layer->release();
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    bool init() override {
        if (!XTLayer::init()) return false;
        setTouchEnabled(true);
        storeWindowSize();
        addBackground();
        addMenuButton();
        addLegLayer();
        addNextButton();
        // The viewer's sprites come first, as in the scenes' boards.
        viewer.addSprites(this);
        const stagekit::Vec2 shelfAt = canvas::toDesign(384, 150);
        shelf = NUVImage::imageAdd(this, "Shelf.png", shelfAt.x, shelfAt.y);
        shelf->setScaleX(canvas::sx);
        shelf->setScaleY(canvas::sy);
        reorderChild(shelf, 14);
        const stagekit::Vec2 legAt = canvas::toDesign(275, 460);
        // A child of legLayer, so the leg moves with whatever the layer's idle motion does.
        leg = NUVImage::imageAdd(legLayer, "smallLeg.png", legAt.x, legAt.y);
        leg->setScaleX(canvas::sx);
        leg->setScaleY(canvas::sy);
        const stagekit::Vec2 spotPoint = canvas::toDesign(spotAt_.x, spotAt_.y);
        // Never shown: the spot only marks a position, which tests also read as the drag target.
        spot = NUVImage::imageAdd(this, "Icon-Small.png", spotPoint.x, spotPoint.y);
        spot->setScaleX(canvas::sx);
        spot->setScaleY(canvas::sy);
        spot->setVisible(false);
        reorderChild(spot, 25);
        // Its place here is a dummy; at an opening it shows beside the spot, at canvas (274, 433)
        // for the leg's spot (204, 433).
        hint = NUVImage::imageAdd(this, "Indicartor.png", 0, 0);
        hint->setVisible(false);
        reorderChild(hint, hintZ_);
        // The slot (625, 70) is the point XrayFixture::button() presses, so the two must change
        // together.
        static const TrayRow<XrayHostScene> rows[] = {
            {"BTN_Ice.png",
             {1, 625, 70},
             TrayScale::mean(1),
             255,
             &XrayHostScene::BTN_XrayAction,
             {},
             TrayStart::AtSlot},
        };
        addTray<XrayHostScene>(rows);
        // Must follow addTray(), since tray.at(0) does not exist before it.
        viewer.wire({tray.at(0).button.menu, hint, spot, legLayer});
        LegMotion::startIdle(legLayer);
        NUVTimer::NUVSchedule(this, &XrayHostScene::tick, 1.0f);
        return true;
    }

    void BTN_XrayAction(stagekit::Object*) { viewer.BTN_XrayAction(); }
    // Overriding one signature hides the base's overloads of the same name; the using lines below
    // bring them back.
    void xtTouchesBegan(stagekit::Vec2 p) override {
        touchPoint = p;
        viewer.touchBegan(p);
    }
    void xtTouchesMoved(stagekit::Vec2 p) override {
        touchPoint = p;
        viewer.touchMoved(p);
    }
    void xtTouchesEnded(stagekit::Vec2 p) override {
        touchPoint = p;
        viewer.touchEnded();
    }
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;

    // XrayHost
    bool xrayGateOpen() const override { return gateOpen; }
    // Leaves no entry in calls, so a recorded opening starts with "tired" or a sound.
    void xrayFreeze() override { BTN_DISBLE(); }
    // Cancels the tick timer as well, and nothing here starts it again, so ticks stands still from
    // then on.
    void xrayTired() override {
        NUVTimer::NUVUnscheduleAllSelectors(this);
        calls.push_back("tired");
        legStillWhenTired = legLayer->numberOfRunningActions() == 0;
    }
    // Listed back to front: visited in this order, later nodes draw over earlier ones.
    std::vector<stagekit::Node*> xrayPictureNodes() const override {
        std::vector<stagekit::Node*> nodes{background, shelf, legLayer, tray.at(0).button.menu};
        if (hintInPicture) nodes.push_back(hint);
        return nodes;
    }
    stagekit::Vec2 xrayBoneSpot() const override { return leg->getPosition(); }
    void xrayTappedClose() override { calls.push_back("tapped close"); }
    void xrayFinished(stagekit::ParticleSystem* burst) override {
        calls.push_back("finished");
        finishParticle = burst;
    }
    // Samples the button before the frame is freed: still hidden under the leg's rules, already
    // back under the plate's.
    void xrayNeutralFace() override {
        calls.push_back("normal");
        buttonShownWhenNormal = tray.at(0).button.menu->isVisible();
    }
    void xrayUnfreeze() override {
        calls.push_back("free");
        BTN_ENABLE();
    }

    bool pageGateMet(int) const override { return false; }
    stagekit::Scene* nextScene() override { return nullptr; }
    bool closeUpOpen() const override { return viewer.isBusy(); }

    void tick(float) { ++ticks; }
    // Each match adds 1, so {"normal", "free", "normal"} gives 2 for "normal".
    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    using TreatmentScene::background;
    using TreatmentScene::legLayer;
    using TreatmentScene::tray;

    XrayViewer viewer;
    bool gateOpen = true;
    bool hintInPicture;
    stagekit::Sprite* shelf = nullptr;
    stagekit::Sprite* leg = nullptr;
    stagekit::Sprite* spot = nullptr;
    stagekit::Sprite* hint = nullptr;
    // Owning, as the scenes hold theirs: the burst leaves the scene once it has finished.
    stagekit::Ref<stagekit::ParticleSystem> finishParticle;
    // The leg stood still at the tired face; the x-ray button was back at the neutral face.
    bool legStillWhenTired = false;
    bool buttonShownWhenNormal = false;
    // In order of arrival; XrayOrderTest's audio hook appends sounds here too, which puts both in
    // one sequence.
    std::vector<std::string> calls;
    int ticks = 0;

private:
    // The viewer is built first and receives this host while the later members are still unset, so
    // its constructor must not call back into it.
    XrayHostScene(XrayRules rules, stagekit::Vec2 spotAt, int hintZ)
        : TreatmentScene(FrameRules{}), viewer(*this, rules), hintInPicture(rules.hintInPicture),
          spotAt_(spotAt), hintZ_(hintZ) {}
    stagekit::Vec2 spotAt_;
    int hintZ_;
};

} // namespace xray_test
