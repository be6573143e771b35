#pragma once
// What the action tests share: table cases that print as their name, and a running scene
// with one node, stepped in exact 1/8 s frames.

#include "stagekit/core/Node.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <ostream>

namespace actiontest {

// Table cases print as their name in test failures.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ActionScene : public stagekit::harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dt = 0.125f; // exact in binary: the elapsed time never drifts
        scene = stagekit::Scene::create();
        runScene(scene);
        node = stagekit::Node::create();
        scene->addChild(node);
    }
    // Steps frames until the node has no running action (at most limit frames).
    void runToEnd(int limit = 1000) {
        for (int i = 0; i < limit && node->numberOfRunningActions() > 0; ++i) step();
    }

    stagekit::Scene* scene = nullptr; // owned by the director
    stagekit::Node* node = nullptr;   // owned by the scene
};

} // namespace actiontest
