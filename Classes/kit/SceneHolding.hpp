#pragma once
// sceneHolding<Layer>(): the scene every full-window layer of the game is shown in, a new
// scene holding one new Layer made by its own create() (nothing but the scene when the layer's
// set-up fails). A layer's static scene() is this one line; SceneMaker<Layer> writes a layer's
// static create() and scene() once.

#include "stagekit/core/Object.hpp"
#include "stagekit/core/Scene.hpp"

template <class Layer>
stagekit::Scene* sceneHolding() {
    stagekit::Scene* scene = stagekit::Scene::create();
    if (Layer* layer = Layer::create()) scene->addChild(layer);
    return scene;
}

// A layer's two factories. The layer derives from SceneMaker<itself> and names both with
// using-declarations (its engine base has a create() of its own, which would hide them).
template <class Layer>
struct SceneMaker {
    // A new auto-released layer, set up; null when its set-up fails.
    static Layer* create() { return stagekit::createAutoreleased<Layer>(); }
    // A new scene holding a new layer.
    static stagekit::Scene* scene() { return sceneHolding<Layer>(); }
};
