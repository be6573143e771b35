/*
 * Swaps the pictures of an image button and adjusts its scale, opacity and actions. The helpers
 * accept a plain Node, and a null item is ignored.
 */
#include "kit/NUVButtonImage.hpp"

#include "kit/KitOpacity.hpp"

#include "stagekit/core/Action.hpp"

using namespace stagekit;

void NUVButtonImage::changeNormalImage(Node* item, const std::string& file) {
    // The cast fails for null and for nodes that are not sprite items; the call then changes
    // nothing and no picture is made from the file.
    if (auto* sprite = dynamic_cast<MenuItemSprite*>(item))
        sprite->setNormalImage(MenuItemImage::makeImage(file));
}

void NUVButtonImage::changeSelectedImage(Node* item, const std::string& file) {
    if (auto* sprite = dynamic_cast<MenuItemSprite*>(item))
        sprite->setSelectedImage(MenuItemImage::makeImage(file));
}

void NUVButtonImage::applyScale(Node* item, float factor) {
    if (item) item->setScale(factor);
}

void NUVButtonImage::applyScaleX(Node* item, float factor) {
    if (item) item->setScaleX(factor);
}

void NUVButtonImage::applyScaleY(Node* item, float factor) {
    if (item) item->setScaleY(factor);
}

void NUVButtonImage::applyAlpha(Node* item, float a) {
    if (item) item->setOpacity(kit::opacityFromAlpha(a));
}

void NUVButtonImage::applyAction(Node* item, Action* action) {
    if (item && action) item->runAction(action);
}
