/*
 * An otherwise empty layer in its own scene, whose one behaviour is to answer the back key by
 * switching to the Lvel_screen scene.
 */
#include "PhasePlaceholder.hpp"

#include "Lvel_screen.hpp"

#include "stagekit/Director.hpp"
#include "stagekit/Scene.hpp"

using namespace stagekit;

Scene* PhasePlaceholder::scene() {
    Scene* scene = Scene::create();
    // If the layer's init fails, create() gives null and the caller still gets a scene, just an
    // empty one.
    if (PhasePlaceholder* layer = PhasePlaceholder::create()) scene->addChild(layer);
    return scene;
}

PhasePlaceholder* PhasePlaceholder::create() {
    auto* layer = new PhasePlaceholder();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool PhasePlaceholder::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void PhasePlaceholder::keyBackClicked() {
    Director::getInstance()->replaceScene(Lvel_screen::scene());
}
