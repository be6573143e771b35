#include "phase2/Limbwick_Phase2.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "shell/GameState.hpp"
#include "shell/Lvel_screen.hpp"

#include "stagekit/Director.hpp"
#include "stagekit/Scene.hpp"

using namespace stagekit;

Scene* Limbwick_Phase2::scene() {
    Scene* scene = Scene::create();
    if (Limbwick_Phase2* layer = Limbwick_Phase2::create()) scene->addChild(layer);
    return scene;
}

Limbwick_Phase2* Limbwick_Phase2::create() {
    auto* layer = new Limbwick_Phase2();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Limbwick_Phase2::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    // The chosen girl waits in the room of the character choice, so the stand-in reads as
    // part of the game rather than as a blank screen.
    using canvas::sx;
    using canvas::sy;
    const stagekit::Vec2 centre = canvas::toDesign(384, 512);
    stagekit::Sprite* room = NUVImage::imageAdd(this, "level_bg.png", centre.x, centre.y);
    NUVImage::applyScaleX(room, sx);
    NUVImage::applyScaleY(room, sy);
    // asset-range: "char_%d_1.png" 1-2
    NUVString* girlPicture = NUVString::stringWithFormat("char_%d_1.png", Character_Selection);
    const stagekit::Vec2 spot = canvas::toDesign(384, 412);
    stagekit::Sprite* girl = NUVImage::imageAdd(this, girlPicture->fetchstring(), spot.x, spot.y);
    NUVImage::applyScale(girl, (sx + sy) * 0.5f);
    return true;
}

void Limbwick_Phase2::keyBackClicked() {
    NUVSound::stopAllEffects();
    Director::getInstance()->replaceScene(Lvel_screen::scene());
}
