/*
 * Builds touch menus from item lists, with createWithArray() filtering its array before make()
 * does the construction, and registers them so that touches are not swallowed.
 */
#include "kit/MenuPanel.hpp"

#include "kit/NUVArray.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/TouchDispatcher.hpp"

using namespace stagekit;

MenuPanel::~MenuPanel() = default;

MenuPanel* MenuPanel::make(const std::vector<MenuItem*>& items) {
    auto* menu = new MenuPanel();
    // Until autorelease() runs, this function owns the menu, so a failed init must delete it here.
    if (!menu->initWithItems(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

MenuPanel* MenuPanel::createWithArray(const NUVArray* items) {
    std::vector<MenuItem*> list;
    // A null array leaves the list empty, and make() still runs.
    if (items)
        for (const Ref<Object>& o : items->objects())
            if (auto* item = dynamic_cast<MenuItem*>(o.get())) list.push_back(item);
    return make(list);
}

void MenuPanel::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, this, kHandlerPriority,
                                                                       false);
}
