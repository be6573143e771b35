#pragma once
// sceneHolding<Layer>(): the scene every full-window layer of the game is shown in, a new
// scene holding one new Layer made by its own create() (nothing but the scene when the layer's
// set-up fails). A layer's static scene() is this one line.

#include "stagekit/Scene.hpp"

template <class Layer>
stagekit::Scene* sceneHolding() {
    stagekit::Scene* scene = stagekit::Scene::create();
    if (Layer* layer = Layer::create()) scene->addChild(layer);
    return scene;
}
