#pragma once
// ItemMenu: an image item and the menu that holds it alone. The treatment scenes' buttons are
// all made this way: the item fires and carries the scale and the opacity, the menu is what
// moves, hides and is enabled or disabled.

namespace stagekit {
class Menu;
class MenuItemImage;
} // namespace stagekit

struct ItemMenu {
    // Not owning: the menu is a child of the scene and the item a child of the menu.
    stagekit::MenuItemImage* item = nullptr;
    stagekit::Menu* menu = nullptr;
};
