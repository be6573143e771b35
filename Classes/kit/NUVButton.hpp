#pragma once
// NUVButton: the kit's menu helpers. btnAdd puts one image button into a plain engine menu,
// which keeps the engine's touch handling (it claims and swallows the touches on its item and
// fires the item on release). NUVButton is also the base of NUVBeganMenu.

#include "stagekit/core/Menu.hpp"

namespace stagekit {
class Action;
class MenuItem;
} // namespace stagekit

class NUVButton : public stagekit::Menu {
public:
    ~NUVButton() override;

    // A plain menu holding item only, positioned at (x, y) and added to parent (at z 0). Any
    // further items are not read: a menu made here always shows its first item alone.
    template <class... Ignored>
    static stagekit::Menu* btnAdd(stagekit::MenuItem* item, stagekit::Node* parent, float x,
                                  float y, Ignored&&...) {
        return addMenu(item, parent, x, y);
    }
    // The menu's position.
    static void applyPosition(stagekit::Node* menu, float x, float y);
    // visible = not hidden.
    static void applyHidden(stagekit::Node* menu, bool hidden);
    // The menu's opacity (passed on to its items), converted as NUVImage::applyAlpha does.
    static void applyAlpha(stagekit::Node* menu, float a);
    // Runs the action on the menu.
    static void applyAction(stagekit::Node* menu, stagekit::Action* action);

private:
    static stagekit::Menu* addMenu(stagekit::MenuItem* item, stagekit::Node* parent, float x,
                                   float y);
};
