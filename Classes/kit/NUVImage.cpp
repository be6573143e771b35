/*
 * Makes sprites from picture files and reads or changes the properties of existing nodes. The two
 * factories that take a parent both go through the one that takes only a file name, which replaces
 * a picture that cannot be loaded with an empty sprite. The apply helpers ignore a null node, and
 * the fetch helpers answer zero for one.
 */
#include "kit/NUVImage.hpp"

#include "kit/KitOpacity.hpp"

#include "stagekit/core/Action.hpp"
#include "stagekit/core/BadFiles.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <cstdint>

using namespace stagekit;

Sprite* NUVImage::imageAdd(Node* parent, const std::string& file, float x, float y) {
    Sprite* sprite = imageAdd(file);
    // No null check is needed, because the file-only overload falls back to an empty sprite when
    // loading fails.
    sprite->setPosition(x, y);
    if (parent) parent->addChild(sprite, 0);
    return sprite;
}

Sprite* NUVImage::imageAdd(Node* parent, const std::string& file) {
    Sprite* sprite = imageAdd(file);
    if (parent) parent->addChild(sprite, 0);
    return sprite;
}

Sprite* NUVImage::imageAdd(const std::string& file) {
    if (Sprite* sprite = Sprite::create(file)) return sprite;
    // Once per file, and not at all when the picture's load has said so already.
    BadFiles::report(FileUtils::fullPathForFilename(file),
                     "NUVImage: picture \"" + file +
                         "\" could not be loaded; using an empty sprite");
    return Sprite::create();
}

void NUVImage::imageChange(Sprite* sprite, const std::string& file) {
    // Returning before the cache is asked means that a null sprite does not cause the picture to
    // be loaded.
    if (!sprite) return;
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // A picture that cannot be loaded leaves the old one showing.
    if (texture) sprite->setTexture(texture);
}

void NUVImage::applyPosition(Node* node, float x, float y) {
    if (node) node->setPosition(x, y);
}

void NUVImage::applyRotation(Node* node, float degrees) {
    if (node) node->setRotation(degrees);
}

void NUVImage::applyScale(Node* node, float factor) {
    if (node) node->setScale(factor);
}

void NUVImage::applyScaleX(Node* node, float factor) {
    if (node) node->setScaleX(factor);
}

void NUVImage::applyScaleY(Node* node, float factor) {
    if (node) node->setScaleY(factor);
}

void NUVImage::applyAnchorPoint(Node* node, float ax, float ay) {
    if (node) node->setAnchorPoint({ax, ay});
}

void NUVImage::applyHidden(Node* node, bool hidden) {
    if (node) node->setVisible(!hidden);
}

void NUVImage::applyAlpha(Node* node, float a) {
    if (node) node->setOpacity(kit::opacityFromAlpha(a));
}

void NUVImage::applyColor(Node* node, int r, int g, int b) {
    // Keeps the low 8 bits, so values outside 0..255 wrap around instead of being clamped: 256
    // becomes 0, 300 becomes 44 and -1 becomes 255.
    const auto byte = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
    if (node) node->setColor({byte(r), byte(g), byte(b)});
}

void NUVImage::applyFlipX(Sprite* sprite, bool flip) {
    if (sprite) sprite->setFlipX(flip);
}

void NUVImage::applyAction(Node* node, Action* action) {
    if (node && action) node->runAction(action);
}

Vec2 NUVImage::fetchPosition(const Node* node) {
    return node ? node->getPosition() : Vec2{};
}

float NUVImage::fetchPositionX(const Node* node) {
    return node ? node->getPositionX() : 0;
}

float NUVImage::fetchPositionY(const Node* node) {
    return node ? node->getPositionY() : 0;
}

float NUVImage::fetchScale(const Node* node) {
    // A null node reads as scale 0, not the neutral 1, so a caller that multiplies or divides by
    // the result has to allow for it.
    return node ? node->getScale() : 0;
}

float NUVImage::fetchScaleX(const Node* node) {
    return node ? node->getScaleX() : 0;
}

float NUVImage::fetchScaleY(const Node* node) {
    return node ? node->getScaleY() : 0;
}

float NUVImage::fetchRotation(const Node* node) {
    return node ? node->getRotation() : 0;
}

float NUVImage::fetchAlpha(const Node* node) {
    // A null node gives the same 0 as a fully transparent one, so the result cannot tell the two
    // apart.
    return node ? static_cast<float>(node->getOpacity()) : 0;
}
