/*
 * Lays its items out around its own origin and turns a touch into the activation of one item. A
 * touch is claimed only when it begins on a usable item; moves then shift the highlight, and the
 * end activates whichever item is highlighted. state_ and selectedItem_ carry this from call to
 * call, so a second finger is refused while one is being tracked.
 */
#include "stagekit/core/Menu.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/core/TouchDispatcher.hpp"

namespace stagekit {

Menu* Menu::create() {
    return createWithItems({});
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithItems(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    return initWithItems({});
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    for (MenuItem* item : items) addChild(item);
    setTouchEnabled(true);
    return true;
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // The loop adds one padding per child, so starting one short leaves padding only between
    // items: widths 40 and 60 with padding 10 give -10 + 50 + 70 = 110. The centres then land at
    // -35 and 25.
    float width = -padding;
    for (const Ref<Node>& child : getChildren())
        width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (const Ref<Node>& child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (const Ref<Node>& child : getChildren())
        height += child->getContentSize().height * child->getScaleY() + padding;
    // The y axis points up, so the first child goes on top and the rest follow downwards.
    float y = height / 2;
    for (const Ref<Node>& child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::setOpacity(std::uint8_t o) {
    Node::setOpacity(o);
    for (const Ref<Node>& child : getChildren()) child->setOpacity(o);
}

void Menu::setColor(Color3B c) {
    Node::setColor(c);
    for (const Ref<Node>& child : getChildren()) child->setColor(c);
}

void Menu::registerWithTouchDispatcher() {
    // The menu is both delegate and owner. The final true makes it swallow what it claims, so the
    // touch reaches no handler further down the list.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, this, kHandlerPriority,
                                                                       true);
}

bool Menu::isShownOnScreen() const {
    // Hiding a parent leaves the children's own flags set, so the whole chain has to be checked.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    for (const Ref<Node>& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The touch is converted into the item's own space, which accounts for the scale and
        // rotation of the item and its parents.
        if (item->localRect().containsPoint(item->convertTouchToNodeSpace(touch))) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch, Event*) {
    if (state_ != State::Waiting || !enabled_ || !isShownOnScreen()) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    selectedItem_->selected();
    state_ = State::Tracking;
    return true;
}

void Menu::touchMoved(Touch* touch, Event*) {
    if (state_ != State::Tracking) return;
    MenuItem* current = itemForTouch(touch);
    // Sliding off every item gives null: the highlight goes, but tracking continues, so sliding
    // back onto an item selects it again.
    if (current == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = current;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::touchEnded(Touch*, Event*) {
    if (state_ != State::Tracking) return;
    // Reset before the callback runs, so that if activate() takes the menu off the stage, onExit
    // finds nothing left to cancel.
    state_ = State::Waiting;
    // Keep the item alive through its callback: the callback may remove the whole menu.
    Ref<MenuItem> item = selectedItem_;
    selectedItem_ = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled(Touch*, Event*) {
    if (state_ != State::Tracking) return;
    state_ = State::Waiting;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

void Menu::onExit() {
    // A menu that leaves while a finger is on it must not stay stuck in tracking.
    if (state_ == State::Tracking) touchCancelled(nullptr, nullptr);
    Layer::onExit();
}

} // namespace stagekit
