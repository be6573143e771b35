/*
 * Gives a menu item its callback and, for items with pictures, swaps between up to three child
 * images. Changes to the selected or enabled state go to the base class first and then to
 * updateImages, which reads that state back to pick the image to show. Image items build their
 * pictures through a replaceable factory shared by all of them.
 */
#include "stagekit/core/MenuItem.hpp"

#include <utility>

namespace stagekit {

namespace {
// Tags of the three images among the item's children.
constexpr int kNormalTag = 0x5E11;
constexpr int kSelectedTag = 0x5E12;
constexpr int kDisabledTag = 0x5E13;

MenuItemImage::ImageFactory& imageFactory() {
    static MenuItemImage::ImageFactory factory;
    return factory;
}
} // namespace

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    // A disabled item, or one without a target or function, ignores the call silently.
    if (enabled_ && target_ && fn_) (target_->*fn_)(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    auto* item = new MenuItemSprite();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->autorelease();
    return item;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    // Setting the present image again must stop here: removing it first could drop its last
    // reference before it is added back.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // With a zero anchor and position, the image's lower left corner sits on the item's own.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image, 0, tag);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalTag);
    // Only the normal image sets the item's size. Clearing it keeps the last size.
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image, kSelectedTag);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image, kDisabledTag);
}

void MenuItemSprite::updateImages() {
    // Exactly one image shows: disabled when disabled and there is one, pressed while
    // selected and there is one, otherwise the normal image.
    Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    // If nothing was picked, shown is null and every image that exists is hidden.
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

void MenuItemSprite::setOpacity(std::uint8_t o) {
    Node::setOpacity(o);
    // Hidden images are changed too, so that a later switch of state does not bring up an old
    // opacity.
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setOpacity(o);
}

void MenuItemSprite::setColor(Color3B c) {
    Node::setColor(c);
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setColor(c);
}

void MenuItemImage::setImages(const std::string& normalFile, const std::string& selectedFile,
                              const std::string& disabledFile) {
    // An empty name passes null, which takes away any image already in that slot.
    setNormalImage(normalFile.empty() ? nullptr : makeImage(normalFile));
    setSelectedImage(selectedFile.empty() ? nullptr : makeImage(selectedFile));
    setDisabledImage(disabledFile.empty() ? nullptr : makeImage(disabledFile));
}

void MenuItemImage::setImageFactory(ImageFactory factory) {
    imageFactory() = std::move(factory);
}

Node* MenuItemImage::makeImage(const std::string& file) {
    if (imageFactory()) return imageFactory()(file);
    // Without a factory a plain node stands in, so the slot is still filled.
    return Node::create();
}

} // namespace stagekit
