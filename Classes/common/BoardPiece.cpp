/*
 * Turns a picture into a placed, styled sprite under a parent; the canvas variant only converts
 * its point and then takes the same path.
 */
#include "common/BoardPiece.hpp"

#include "kit/NUVImage.hpp"

#include "stagekit/render/Sprite.hpp"

using namespace stagekit;

Sprite* BoardPiece::add(Node* parent, const char* picture, Vec2 at, int z, const PieceLook& look) {
    Sprite* sprite = NUVImage::imageAdd(picture);
    sprite->setPosition(at);
    applyLook(sprite, look);
    // With a null parent the sprite is still returned, placed and styled but attached to nothing.
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

Sprite* BoardPiece::addAtCanvas(Node* parent, const char* picture, Vec2 canvasPoint, int z,
                                const PieceLook& look) {
    return add(parent, picture, canvas::toDesign(canvasPoint.x, canvasPoint.y), z, look);
}

// Overwrites every look property, so a default PieceLook resets an existing sprite's turn, mirror
// and opacity too; position and z stay.
void BoardPiece::applyLook(Sprite* sprite, const PieceLook& look) {
    if (!sprite) return;
    sprite->setScaleX(look.scale.x);
    sprite->setScaleY(look.scale.y);
    sprite->setRotation(look.rotation);
    sprite->setAnchorPoint(look.anchor);
    sprite->setVisible(!look.hidden);
    sprite->setFlipX(look.flipX);
    sprite->setOpacity(look.opacity);
}
