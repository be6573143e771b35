// The design studio's touches: the home button, picking and moving stickers, and painting.
// Touches on the visible strip's items and on the category row are swallowed by their menus
// and never reach these handlers.

#include "studio/Design.hpp"

#include "common/SceneNavigation.hpp"
#include "kit/Canvas.hpp"
#include "kit/NUVSound.hpp"
#include "studio/StickerPinch.hpp"
#include "studio/StrokeStamps.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"

using namespace stagekit;

namespace {
// Below this line (canvas y) a dragged sticker stays where it is: the panels are there.
constexpr float kStickerDragFloor = 310;
// A pinch keeps a sticker between one and three times the mean scale.
constexpr float kPinchLow = canvas::s;
constexpr float kPinchHigh = 3 * canvas::s;
} // namespace

void Design::touchesBegan(const TouchSet& touches, Event*) {
    Touch* touch = touches.any();
    if (!touch) return;
    const Vec2 p = convertTouchToNodeSpace(touch);
    touchPoint_ = p;

    if (homeButton_->boundingBox().containsPoint(p)) {
        NUVSound::playEffect("S_Object Select.m4a");
        Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kTitle));
        // The switch happens at the next frame; this touch goes on in the studio being left.
    }

    // The last placed of the stickers under the finger wins.
    for (int tag = kFirstStickerTag; tag < kFirstStickerTag + stickerCount_; ++tag) {
        Node* sticker = getChildByTag(tag);
        if (sticker && sticker->boundingBox().containsPoint(p)) selectedSticker_ = tag;
    }

    if (touches.size() == 2) {
        touchMode_ = 2;
        return;
    }
    if (selectedSticker_ != 0) return;
    // A dot: no rainbow step for it.
    drawingCanvas_->begin();
    stamp(p);
    drawingCanvas_->end();
}

void Design::touchesMoved(const TouchSet& touches, Event*) {
    Touch* touch = touches.any();
    if (!touch) return;
    if (selectedSticker_ != 0) {
        touchPoint_ = touch->getLocation();
        if (Node* sticker = getChildByTag(selectedSticker_)) moveSticker(touches, sticker);
        return;
    }
    const Vec2 cur = convertTouchToNodeSpace(touch);
    touchPoint_ = cur;
    paintStroke(cur, convertToNodeSpace(touch->getPreviousLocation()));
}

void Design::moveSticker(const TouchSet& touches, Node* sticker) {
    if (touches.size() == 2 && sticker->boundingBox().containsPoint(touchPoint_)) {
        touchMode_ = 2;
        const Touch* a = touches[0];
        const Touch* b = touches[1];
        const PinchResult pinch = pinchSticker(
            a->getLocation(), a->getPreviousLocation(), b->getLocation(), b->getPreviousLocation(),
            sticker->getScaleX(), sticker->getPosition(), kPinchLow, kPinchHigh);
        sticker->setScale(pinch.scale);
        sticker->setPosition(pinch.position);
    }
    if (touchMode_ != 1) return;
    const Touch* touch = touches.any();
    if (touchPoint_.y > kStickerDragFloor * canvas::sy) sticker->setPosition(touchPoint_);
    // The sticker faces the way the finger goes.
    if (auto* sprite = dynamic_cast<Sprite*>(sticker))
        sprite->setFlipX(touch->getLocation().x > touch->getPreviousLocation().x);
}

void Design::paintStroke(Vec2 cur, Vec2 prev) {
    drawingCanvas_->begin();
    forEachStamp(cur, prev, [this](Vec2 p) {
        stamp(p);
        if (rainbowMode_ == 1) Change_Color_Scheduler();
    });
    drawingCanvas_->end();
}

void Design::stamp(Vec2 p) {
    designBrush_->setPosition(p);
    designBrush_->visit();
}

void Design::touchesEnded(const TouchSet& touches, Event*) {
    if (Touch* touch = touches.any()) touchPoint_ = convertTouchToNodeSpace(touch);
    endTouch();
}

void Design::touchesCancelled(const TouchSet& touches, Event*) {
    if (Touch* touch = touches.any()) touchPoint_ = convertTouchToNodeSpace(touch);
    endTouch();
}

void Design::endTouch() {
    selectedSticker_ = 0;
    touchMode_ = 1;
}
