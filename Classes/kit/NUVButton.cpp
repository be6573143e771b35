/*
 * Builds plain engine menus around a single item and adjusts a menu's position, visibility,
 * opacity and actions. The apply helpers take the menu as a Node and do nothing when it is null.
 */
#include "kit/NUVButton.hpp"

#include "kit/KitOpacity.hpp"

#include "stagekit/core/Action.hpp"
#include "stagekit/core/MenuItem.hpp"

using namespace stagekit;

NUVButton::~NUVButton() = default;

Menu* NUVButton::addMenu(MenuItem* item, Node* parent, float x, float y) {
    // A null item still yields a menu, just an empty one, so the position and parent steps below
    // run either way.
    Menu* menu = item ? Menu::createWithItems({item}) : Menu::create();
    menu->setPosition(x, y);
    if (parent) parent->addChild(menu);
    return menu;
}

void NUVButton::applyPosition(Node* menu, float x, float y) {
    if (menu) menu->setPosition(x, y);
}

void NUVButton::applyHidden(Node* menu, bool hidden) {
    if (menu) menu->setVisible(!hidden);
}

void NUVButton::applyAlpha(Node* menu, float a) {
    if (menu) menu->setOpacity(kit::opacityFromAlpha(a));
}

void NUVButton::applyAction(Node* menu, Action* action) {
    if (menu && action) menu->runAction(action);
}
