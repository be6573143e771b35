/*
 * Builds a row of menu items that can be dragged sideways, with two touch receivers sharing the
 * work. The strip moves the row with the finger and, when the touch ends, snaps it to a stop or
 * flings it on. The menu inside tracks the item under the finger and decides at release if it
 * fires. Row motions go through one function, so a new one replaces the last, and each touch
 * leaves its state cleared for the next.
 */
#include "kit/NUVScrollview.hpp"

#include "kit/Canvas.hpp"
#include "kit/KitAssert.hpp"
#include "kit/NUVArray.hpp"

#include "stagekit/actions/EaseActions.hpp"
#include "stagekit/actions/MoveActions.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/core/TouchDispatcher.hpp"

using namespace stagekit;

float getposX = 0;
float getposY = 0;

namespace {
// Tag of the strip's own row motions (snaps, flings, resets).
constexpr int kRowMotionTag = 0x5C01;

// Keeps the array's order and returns plain pointers that own nothing, so the array must outlive
// the list. A null array gives an empty list.
std::vector<MenuItem*> menuItems(const NUVArray* items) {
    std::vector<MenuItem*> list;
    if (items)
        for (const Ref<Object>& o : items->objects())
            if (auto* item = dynamic_cast<MenuItem*>(o.get())) list.push_back(item);
    return list;
}
} // namespace

// --- NUVScrollingMenu ------------------------------------------------------------------

NUVScrollingMenu::~NUVScrollingMenu() = default;

NUVScrollingMenu* NUVScrollingMenu::createWithArray(const NUVArray* items) {
    auto* menu = new NUVScrollingMenu();
    // The menu is not in the auto-release pool yet, so a failed set-up has to delete it here.
    if (!menu->initWithItems(menuItems(items))) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool NUVScrollingMenu::touchBegan(Touch* touch, Event*) {
    if (state_ != State::Waiting || !isVisible() || !enabled_ || !isShownOnScreen()) return false;
    // Null when the finger is on no item; the touch is then refused and the state stays Waiting.
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    selectedItem_->selected();
    state_ = State::Tracking;
    beganX_ = touch->getLocation().x;
    lastMovedX_ = beganX_;
    return true;
}

void NUVScrollingMenu::touchMoved(Touch* touch, Event*) {
    KIT_ASSERT(state_ == State::Tracking, "[NUVScrollview touchMoved] -- invalid state");
    if (state_ != State::Tracking) return;
    lastMovedX_ = touch->getLocation().x;
    MenuItem* current = itemForTouch(touch);
    if (current == selectedItem_) return;
    // Sliding off an item unselects it, and sliding onto another selects that one, so the item
    // that may fire is the one last under the finger.
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = current;
    if (selectedItem_) selectedItem_->selected();
}

// The distance is signed, so a release back past the start still counts as a tap. With a start at
// 100 and the last move at 110, a release at 112 fires (12 < 15) and one at 116 does not. If the
// last move is level with the start, it fires.
bool NUVScrollingMenu::releaseFires() const {
    const float b = beganX_;
    const float m = lastMovedX_;
    const float r = releaseX_;
    if (m > b) return r - b < kTapSlop;
    if (m < b) return r == b || b - r < kTapSlop;
    return true;
}

void NUVScrollingMenu::touchEnded(Touch* touch, Event*) {
    KIT_ASSERT(state_ == State::Tracking, "[NUVScrollview touchEnded] -- invalid state");
    if (state_ != State::Tracking) return;
    releasePoint_ = touch->getLocation();
    releaseX_ = releasePoint_.x;
    // The state is back to Waiting before the callback runs, so the menu can take a new touch even
    // when no item fires.
    state_ = State::Waiting;
    // Kept alive through its callback, which may remove the strip.
    Ref<MenuItem> item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    if (!releaseFires()) return;
    // Written before activate() because the item's callback may read them; a release that does not
    // fire leaves the old values.
    getposX = releasePoint_.x;
    getposY = releasePoint_.y;
    item->activate();
}

void NUVScrollingMenu::touchCancelled(Touch*, Event*) {
    KIT_ASSERT(state_ == State::Tracking, "[NUVScrollview touchCancelled] -- invalid state");
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
    // Without this the menu would stay in Tracking and touchBegan would refuse every later touch.
    state_ = State::Waiting;
}

// --- NUVScroll -------------------------------------------------------------------------

NUVScroll::~NUVScroll() = default;

NUVScroll* NUVScroll::create(const NUVArray* items, int padding, Vec2 position,
                             SlideDirection direction) {
    auto* strip = new NUVScroll();
    if (!strip->initWithItems(items, padding, position, direction)) {
        delete strip;
        return nullptr;
    }
    strip->autorelease();
    return strip;
}

bool NUVScroll::initWithItems(const NUVArray* items, int padding, Vec2 position,
                              SlideDirection direction) {
    if (!Layer::init()) return false;
    // Every strip of the game runs along x; a vertical strip has no layout of its own.
    if (direction != SlideDirectionHorizontal) {
        SKLOG("NUVScroll: only horizontal strips are supported");
        return false;
    }
    const std::vector<MenuItem*> list = menuItems(items);
    if (list.empty()) return false;
    position_ = position;
    direction_ = direction;
    padding_ = static_cast<float>(padding);
    count_ = static_cast<float>(list.size());
    // The pitch comes from the last item: the strips hold items of one size.
    const Size itemSize = list.back()->getContentSize();
    pitchX_ = canvas::sx * (itemSize.width + 10);
    pitchY_ = canvas::sy * itemSize.height;
    // Five items with a pitch of 100 and a padding of 20 give (500 + 100) / 2 = 300. With its
    // centre at x = 300, the row starts at the window's left edge.
    halfLength_ = (count_ * pitchX_ + padding_ * count_) / 2;
    NUVScrollingMenu* menu = NUVScrollingMenu::createWithArray(items);
    if (!menu) return false;
    menu->alignItemsHorizontallyWithPadding(padding_);
    menu->setPosition(halfLength_, position_.y);
    addChild(menu);
    menu_ = menu;
    setTouchEnabled(true);
    return true;
}

void NUVScroll::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, this, kHandlerPriority,
                                                                       false);
}

void NUVScroll::applyHidden(bool hidden) {
    menu_->setVisible(!hidden);
}

void NUVScroll::touchOff(bool off) {
    menu_->setEnabled(!off);
    touchOff_ = off;
}

void NUVScroll::moveRow(ActionInterval* motion) {
    // Has to come before runAction, since the new motion carries the same tag and would be stopped
    // too. Actions with other tags go on.
    menu_->stopActionByTag(kRowMotionTag);
    motion->setTag(kRowMotionTag);
    menu_->runAction(motion);
}

void NUVScroll::resetPosition() {
    moveRow(MoveTo::create(0.001f, {halfLength_, position_.y}));
}

void NUVScroll::moveToPreviousPage() {
    moveRow(MoveTo::create(0.1f, {halfLength_, position_.y}));
}

void NUVScroll::moveToNextPage() {
    const float w = Director::getInstance()->getWinSize().width;
    // The mirror of the start stop: in a window 480 wide, a half length of 300 puts the centre at
    // 180 and the row's right end at 480.
    moveRow(MoveTo::create(0.1f, {w - halfLength_, position_.y}));
}

bool NUVScroll::inBand(float y, float range) {
    bandLow_ = position_.y - range / 2;
    bandHigh_ = position_.y + range / 2;
    return y > bandLow_ && y < bandHigh_;
}

bool NUVScroll::touchBegan(Touch* touch, Event*) {
    const Vec2 p = touch->getLocation();
    if (inBand(p.y, pitchY_)) beganInBand_ = true;
    lastPoint_ = p;
    // Claimed but never swallowed: the items and the scene still get the touch.
    return true;
}

void NUVScroll::touchMoved(Touch* touch, Event*) {
    const Vec2 p = touch->getLocation();
    if (touchOff_ || !beganInBand_) return;
    // Positive when the finger moves left. It is taken before the band test, so a step that leaves
    // the band still counts for the fling, while lastPoint_ stays and the row catches up when the
    // finger returns.
    delta_ = lastPoint_ - p;
    if (!inBand(p.y, pitchY_)) return;
    menu_->setPositionX(menu_->getPositionX() + (p.x - lastPoint_.x));
    lastPoint_ = p;
}

void NUVScroll::touchEnded(Touch* touch, Event*) {
    endTouch(touch->getLocation());
}

void NUVScroll::touchCancelled(Touch* touch, Event*) {
    // Without this the touch would stay "began in band", and the next touch that begins
    // outside the band and slides into it would drag the row.
    endTouch(touch->getLocation());
}

// The stops come first: a row beyond one snaps back whatever the finger did. Otherwise a last step
// from 200 to 188 gives a delta of 12 and sends the row 36 further left.
void NUVScroll::endTouch(Vec2 p) {
    const float w = Director::getInstance()->getWinSize().width;
    const float x = menu_->getPositionX();
    if (x > halfLength_) {
        moveToPreviousPage();
    } else if (x < w - halfLength_) {
        moveToNextPage();
    } else if (inBand(p.y, 2 * pitchY_) && (delta_.x > kFlingStep || delta_.x < -kFlingStep)) {
        // The row carries on three times the last move step, overshooting a little; the
        // next release puts it back inside the stops.
        moveRow(
            EaseBackOut::create(MoveTo::create(0.2f, {x - 3 * delta_.x, menu_->getPositionY()})));
    }
    delta_ = {};
    beganInBand_ = false;
}
