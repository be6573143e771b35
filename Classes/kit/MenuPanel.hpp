#pragma once
// MenuPanel: a plain menu (its item fires on release, if the finger is still on it) that
// registers at touch priority 0 without swallowing, so the same touch also reaches the scene.

#include "kit/KitArgs.hpp"

#include "stagekit/core/Menu.hpp"

#include <vector>

class NUVArray;

class MenuPanel : public stagekit::Menu {
public:
    static constexpr int kHandlerPriority = 0;

    ~MenuPanel() override;

    // An auto-released panel holding the items up to the first null; empty without any.
    template <class... Items>
    static MenuPanel* create(Items&&... items) {
        return make(kit::untilNull<stagekit::MenuItem>(static_cast<Items&&>(items)...));
    }
    // The same from an array of menu items (other objects in it are skipped).
    static MenuPanel* createWithArray(const NUVArray* items);

    void registerWithTouchDispatcher() override;

private:
    static MenuPanel* make(const std::vector<stagekit::MenuItem*>& items);
};
