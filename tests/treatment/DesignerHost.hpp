#pragma once
// The plaster designer's test bench: a fresh engine with GL up, the generated pictures and
// the recording audio back end, and a running scene whose host layer stands in for a
// treatment scene. The host counts what the designer asks of it (freezes, hint, knife
// returns, cuts, bursts) and passes its touches on to the designer as a scene does: taps at
// touch began, the knife and the strokes at every move, the knife's put-back at touch end.

#include "treatment/PlasterDesigner.hpp"
#include "treatment/PlasterDesignerHost.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <memory>
#include <vector>

namespace designer_test {

// Where the host puts the plaster places on its leg layer (design points), and how big.
inline constexpr stagekit::Vec2 kThumbPlace{80, 380};
inline constexpr stagekit::Vec2 kLegPlace{230, 200};

class DesignerHostLayer : public stagekit::Layer, public PlasterDesignerHost {
public:
    static DesignerHostLayer* create(const PlasterDesignerConfig& config) {
        return stagekit::createAutoreleased<DesignerHostLayer>(config);
    }
    bool init(const PlasterDesignerConfig& config) {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        leg = stagekit::Layer::create();
        addChild(leg, 20);
        thumbPlace = addPlace(config.plasters[0].picture, kThumbPlace, 0.375f);
        legPlace = addPlace("Plaster2_Iphone.png", kLegPlace, 1.0f);
        knife = stagekit::Sprite::create("Move_Sisscer1.png");
        knife->setAnchorPoint({0.65f, 0.6f});
        knife->setPosition(10000, 10000);
        addChild(knife, 2500);
        knifeBox = stagekit::Sprite::create("Spray_Intersect.png");
        knifeBox->setScaleX(2 * canvas::sx);
        knifeBox->setScaleY(canvas::sy);
        knifeBox->setVisible(false);
        addChild(knifeBox, 2500);
        designer = PlasterDesigner::create(this, config);
        if (!config.buildOnFirstTap) designer->Create_Plaster_View_Init();
        return designer != nullptr;
    }

    stagekit::Node* designerLayer() override { return this; }
    stagekit::Node* bakedPlasterLayer() override { return leg; }
    stagekit::Sprite* plasterPlace(int n) override { return n == 1 ? thumbPlace : legPlace; }
    bool plasterReady(int n) const override { return ready[n == 1 ? 0 : 1]; }
    stagekit::Sprite* plasterKnife() override { return knife; }
    stagekit::Sprite* plasterKnifeBox() override { return knifeBox; }
    void freezeFrame() override {
        ++freezes;
        frozen = true;
    }
    void unfreezeFrame() override {
        ++unfreezes;
        frozen = false;
    }
    void hideHint() override { ++hintHides; }
    void returnKnife() override {
        ++knifeReturns;
        designer->resetKnife();
    }
    void plasterFirstOpened(int n) override { firstOpened.push_back(n); }
    void plasterCutAway(int n) override { cutAways.push_back(n); }
    void burstPlayed(stagekit::ParticleSystem*) override { ++bursts; }

    void touchesBegan(const stagekit::TouchSet& touches, stagekit::Event*) override {
        designer->plasterTaps(touches.any()->getLocation());
    }
    void touchesMoved(const stagekit::TouchSet& touches, stagekit::Event*) override {
        const stagekit::Touch* t = touches.any();
        designer->touchMoved(t->getLocation(), t->getPreviousLocation());
    }
    void touchesEnded(const stagekit::TouchSet&, stagekit::Event*) override {
        designer->resetKnife();
    }

    stagekit::Ref<PlasterDesigner> designer;
    // Not owning: children of this layer.
    stagekit::Layer* leg = nullptr;
    stagekit::Sprite* thumbPlace = nullptr;
    stagekit::Sprite* legPlace = nullptr;
    stagekit::Sprite* knife = nullptr;
    stagekit::Sprite* knifeBox = nullptr;
    bool ready[2] = {true, true};
    bool frozen = false;
    int freezes = 0, unfreezes = 0, hintHides = 0, knifeReturns = 0, bursts = 0;
    std::vector<int> firstOpened, cutAways;

private:
    stagekit::Sprite* addPlace(const char* picture, stagekit::Vec2 at, float scale) {
        stagekit::Sprite* place = stagekit::Sprite::create(picture);
        place->setPosition(at);
        place->setScale(scale);
        leg->addChild(place, 25);
        return place;
    }
};

class DesignerFixture : public stagekit::harness::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        stagekit::FileUtils::setAssetDirectory(MENDORA_ASSET_DIR);
        auto recorder = std::make_unique<stagekit::RecordingAudioBackend>();
        audio = recorder.get();
        stagekit::AudioEngine::getInstance()->setBackend(std::move(recorder));
    }
    void TearDown() override {
        GLFixture::TearDown();
        stagekit::FileUtils::reset();
    }

    // A new running host scene with the designer of config; one frame runs.
    DesignerHostLayer* start(const PlasterDesignerConfig& config) {
        stagekit::Scene* scene = stagekit::Scene::create();
        host = DesignerHostLayer::create(config);
        scene->addChild(host);
        runScene(scene);
        step();
        return host;
    }
    PlasterDesigner* designer() const { return host->designer.get(); }
    const PlasterDesigner::Plaster& plaster(int n) const { return *designer()->plaster(n); }

    // Taps the middle of a box (a place or a baked plaster on the leg layer).
    void tapOn(const stagekit::Sprite* sprite) {
        const stagekit::Rect box = sprite->boundingBox();
        tap({box.midX(), box.midY()});
    }
    // Opens plaster n the first time and lets the buttons slide in.
    void openFirst(int n) {
        tapOn(n == 1 ? host->thumbPlace : host->legPlace);
        advance(1.5f);
    }
    // Presses bottle index (0 to 5).
    void pickBottle(int index) { designer()->PencilThumbAction(designer()->bottle(index)); }
    // Paints the upper part of the plaster on the board with horizontal strokes.
    void paintTop(int n) {
        const stagekit::Rect box = plaster(n).surface->boundingBox();
        for (float y = box.maxY() - 70; y <= box.maxY() - 10; y += 5) {
            touchDown({box.minX() + 15, y});
            touchMove({box.maxX() - 15, y});
            touchUp({box.maxX() - 15, y});
            step();
        }
    }
    // The tick, and the buttons, board and backdrop all gone after it.
    void tickAndSettle() {
        designer()->RightAction(nullptr);
        advance(1.3f);
    }

    DesignerHostLayer* host = nullptr;                // held by the running scene
    stagekit::RecordingAudioBackend* audio = nullptr; // owned by the audio engine
};

} // namespace designer_test
