#include "studio/Design.hpp"

#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "shell/Lvel_screen.hpp"
#include "shell/demoClass.hpp"

#include "stagekit/Director.hpp"
#include "stagekit/FileUtils.hpp"
#include "stagekit/MessageBridge.hpp"
#include "stagekit/Scene.hpp"
#include "stagekit/Sprite.hpp"
#include "stagekit/TextureCache.hpp"

using namespace stagekit;

namespace {

// The salon's snapshot of the painted hand, written just before the studio opens.
// written-file: "Image_Save.png"
constexpr const char* kSavedPicture = "Image_Save.png";
// Shown when there is no readable snapshot; drawn at its own size.
constexpr const char* kDefaultBackground = "Background_Drawing.png";

constexpr const char* kBridgeGroup = "HelloWorldSelectors";
constexpr const char* kBridgeMethod = "ChangeLabelSelector";

} // namespace

Scene* Design::scene() {
    Scene* scene = Scene::create();
    if (Design* layer = Design::create()) scene->addChild(layer);
    return scene;
}

Design* Design::create() {
    auto* layer = new Design();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::string Design::savedPicturePath() {
    return FileUtils::getWritablePath() + kSavedPicture;
}

bool Design::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    winSize_ = Director::getInstance()->getWinSize();

    demoClass::ShowFullScreenAd();
    addBackground();

    MessageBridge* bridge = MessageBridge::getInstance();
    bridge->removeGroup(kBridgeGroup);
    // The bridge holds the layer while it is registered and hands it back as the target; the
    // registration ends when the studio leaves the stage.
    bridge->registerHandler(kBridgeGroup, kBridgeMethod, this,
                            [](Node* target, const Value& params) {
                                if (auto* self = dynamic_cast<Design*>(target))
                                    self->ChangeLabelSelector(target, params);
                            });

    demoClass::NUVPromotion_ShowHomeScreenPopup(false);
    return true;
}

void Design::addBackground() {
    // The snapshot is read from its file on every visit: the cache may still hold the picture
    // of an earlier visit under the same path. A file that is there but holds no picture
    // (empty, cut short, a directory) counts as no snapshot.
    const std::string path = savedPicturePath();
    Texture2D* saved =
        FileUtils::isFileExist(path) ? TextureCache::getInstance()->reloadImage(path) : nullptr;
    background_ = saved ? Sprite::createWithTexture(saved) : NUVImage::imageAdd(kDefaultBackground);
    background_->setPosition(winSize_.width / 2, winSize_.height / 2);
    addChild(background_, 0);
}

void Design::keyBackClicked() {
    NUVSound::stopAllEffects();
    Director::getInstance()->replaceScene(Lvel_screen::scene());
}

void Design::ChangeLabelSelector(Node*, const Value&) {
    Director::getInstance()->replaceScene(Lvel_screen::scene());
}
