/*
 * Handles one touch on a began-menu from press to release. touchBegan claims the touch, marks the
 * item under it selected and fires that item right away; the moves after it fire nothing, and both
 * the end and the cancel go through finishTouch, which puts the menu back to waiting. state_ and
 * selectedItem_ carry the touch from one call to the next, so a second finger is refused while the
 * first is still tracked.
 */
#include "kit/NUVBeganMenu.hpp"

#include "kit/KitAssert.hpp"
#include "kit/NUVArray.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/TouchDispatcher.hpp"

using namespace stagekit;

NUVBeganMenu::~NUVBeganMenu() = default;

NUVBeganMenu* NUVBeganMenu::make(const std::vector<MenuItem*>& items) {
    auto* menu = new NUVBeganMenu();
    // A menu that fails to initialise has not reached the autorelease pool yet, so it is deleted
    // here directly.
    if (!menu->initWithItems(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

NUVBeganMenu* NUVBeganMenu::createWithArray(const NUVArray* items) {
    std::vector<MenuItem*> list;
    if (items)
        for (const Ref<Object>& o : items->objects())
            if (auto* item = dynamic_cast<MenuItem*>(o.get())) list.push_back(item);
    return make(list);
}

NUVBeganMenu* NUVBeganMenu::addTo(Node* parent, float x, float y, NUVBeganMenu* menu) {
    if (!menu) return nullptr;
    menu->setPosition(x, y);
    if (parent) parent->addChild(menu, 0);
    return menu;
}

void NUVBeganMenu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, this, kHandlerPriority,
                                                                       false);
}

bool NUVBeganMenu::touchBegan(Touch* touch, Event*) {
    if (state_ != State::Waiting || !isVisible() || !enabled_ || !isShownOnScreen()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    // State and selection are set before the callback runs, so code reached through activate()
    // already finds the menu tracking and a nested touchBegan is refused.
    state_ = State::Tracking;
    selectedItem_ = item;
    // Kept alive through its callback, which may remove the menu (a scene change).
    Ref<MenuItem> keep = item;
    item->selected();
    item->activate();
    return true;
}

void NUVBeganMenu::touchMoved(Touch* touch, Event* event) {
    KIT_ASSERT(state_ == State::Tracking, "[NUVBeganMenu touchMoved] -- invalid state");
    // The engine menu's move: the item under the finger is shown pressed, nothing fires; a
    // menu that is not tracking selects nothing.
    Menu::touchMoved(touch, event);
}

void NUVBeganMenu::touchEnded(Touch*, Event*) {
    KIT_ASSERT(state_ == State::Tracking, "[NUVBeganMenu touchEnded] -- invalid state");
    finishTouch();
}

void NUVBeganMenu::touchCancelled(Touch*, Event*) {
    KIT_ASSERT(state_ == State::Tracking, "[NUVBeganMenu touchCancelled] -- invalid state");
    finishTouch();
}

void NUVBeganMenu::finishTouch() {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
    // Without this reset touchBegan would refuse every later touch.
    state_ = State::Waiting;
}
