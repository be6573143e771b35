#pragma once
// Small helpers shared by the shell tests: a callback target that records which items fired,
// and a touch-enabled scene layer that records what reached it.

#include "stagekit/core/Layer.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <string>
#include <vector>

namespace shelltest {

// A scene layer that records the touch phases its multi-touch handler receives.
class SceneLayer : public stagekit::Layer {
public:
    static SceneLayer* create() {
        auto* layer = stagekit::createAutoreleased<SceneLayer>();
        layer->setTouchEnabled(true);
        return layer;
    }
    void touchesBegan(const stagekit::TouchSet&, stagekit::Event*) override {
        phases.push_back("began");
    }
    void touchesMoved(const stagekit::TouchSet&, stagekit::Event*) override {
        phases.push_back("moved");
    }
    void touchesEnded(const stagekit::TouchSet&, stagekit::Event*) override {
        phases.push_back("ended");
    }
    // The callback of the test's items: records the sender's tag.
    void pressed(stagekit::Object* sender) {
        fired.push_back(static_cast<stagekit::Node*>(sender)->getTag());
    }
    std::vector<std::string> phases;
    std::vector<int> fired;
};

// A w x h item calling layer->pressed, tagged, at p.
inline stagekit::MenuItem* makeItem(SceneLayer* layer, int tag, stagekit::Vec2 p,
                                    stagekit::Size size = {40, 40}) {
    stagekit::MenuItem* item = stagekit::MenuItem::create(layer, &SceneLayer::pressed);
    item->setContentSize(size);
    item->setPosition(p);
    item->setTag(tag);
    return item;
}

// A fixture with a running scene holding one recording layer.
class ShellFixture : public stagekit::harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = stagekit::Scene::create();
        layer = SceneLayer::create();
        scene->addChild(layer);
        runScene(scene);
        step();
    }
    stagekit::Scene* scene = nullptr;
    SceneLayer* layer = nullptr;
};

} // namespace shelltest
