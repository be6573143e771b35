#pragma once
// NUVBeganMenu: a menu whose item fires the moment a finger goes down on it. It registers at
// touch priority 0 without swallowing, so the same touch (its moves and its release) also
// reaches the scene underneath: the tray button fires at touch-began so the same finger can
// drag the tool it picked up.

#include "kit/KitArgs.hpp"
#include "kit/NUVButton.hpp"

#include <vector>

class NUVArray;

class NUVBeganMenu : public NUVButton {
public:
    // The touch priority of began-menus: served with the scene's own handlers, not before.
    static constexpr int kHandlerPriority = 0;

    ~NUVBeganMenu() override;

    // A began-menu holding the items up to the first null, at (x, y), added to parent at z 0.
    template <class... Items>
    static NUVBeganMenu* btnAdd(stagekit::Node* parent, float x, float y, Items&&... items) {
        return addTo(parent, x, y,
                     make(kit::untilNull<stagekit::MenuItem>(static_cast<Items&&>(items)...)));
    }
    // An auto-released began-menu holding the items up to the first null; empty without any.
    template <class... Items>
    static NUVBeganMenu* create(Items&&... items) {
        return make(kit::untilNull<stagekit::MenuItem>(static_cast<Items&&>(items)...));
    }
    // The same from an array of menu items (other objects in it are skipped).
    static NUVBeganMenu* createWithArray(const NUVArray* items);

    void registerWithTouchDispatcher() override;
    bool touchBegan(stagekit::Touch* touch, stagekit::Event* event) override;
    void touchMoved(stagekit::Touch* touch, stagekit::Event* event) override;
    void touchEnded(stagekit::Touch* touch, stagekit::Event* event) override;
    void touchCancelled(stagekit::Touch* touch, stagekit::Event* event) override;

private:
    static NUVBeganMenu* make(const std::vector<stagekit::MenuItem*>& items);
    static NUVBeganMenu* addTo(stagekit::Node* parent, float x, float y, NUVBeganMenu* menu);
    // The release and the cancel end tracking alike: nothing fires on release.
    void finishTouch();
};
