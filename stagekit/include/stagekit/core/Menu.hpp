#pragma once
// Menu: a layer of menu items. It registers a swallowing single-touch handler at priority
// -128: a touch that lands on an enabled visible item selects it, moving selects the item
// under the finger, and the release activates the selected item.

#include "stagekit/core/Layer.hpp"

#include <vector>

namespace stagekit {

class MenuItem;

class Menu : public Layer {
public:
    enum class State { Waiting, Tracking };
    static constexpr int kHandlerPriority = -128;

    // An auto-released menu holding the items, placed at the window centre.
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    // Lines the items up in a row centred on the menu's origin, padding points apart.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    // Lines the items up in a column centred on the origin, first item on top.
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }

    // Off: the menu ignores touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_; }
    // Passed on to the items.
    void setOpacity(std::uint8_t o) override;
    void setColor(Color3B c) override;

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

protected:
    // The first enabled, visible item whose content rectangle holds the touch, or null.
    MenuItem* itemForTouch(const Touch* touch) const;
    // True when the menu and every ancestor are visible.
    bool isShownOnScreen() const;

    State state_ = State::Waiting;
    // Not owning: a child of this menu while selected.
    MenuItem* selectedItem_ = nullptr;
    bool enabled_ = true;
};

} // namespace stagekit
