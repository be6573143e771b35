#pragma once
// TreatmentTray: the built tool tray of a treatment scene, its buttons in table order with the
// page slots each serves, and the two arrows. It moves whole pages: the paging sends the page
// being left down below the window and brings the next one up, and the set-up raises page 1.
// Which page is shown, the gates and the arrows' opacities belong to TreatmentScene; the
// tray only knows where its buttons go.

#include "treatment/ItemMenu.hpp"
#include "treatment/TrayRow.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace stagekit {
class FiniteTimeAction;
}

class TreatmentTray {
public:
    struct Button {
        ItemMenu button;
        std::array<TraySlot, 2> slots;
    };

    // Moves of the paging and of the set-up rise, and the wait before a page comes up.
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kBringUpWait = 0.5f;
    // The set-up rise starts the page-1 buttons this far apart, in table order.
    static constexpr float kRiseStagger = 0.1f;

    // Adds a built button (TreatmentScene::addTray makes them in table order).
    void add(ItemMenu button, TraySlot slot, TraySlot alsoOn);
    std::size_t size() const { return buttons_.size(); }
    const Button& at(std::size_t index) const { return buttons_.at(index); }
    // The button's slot on page, or null when it does not serve that page.
    const TraySlot* slotOn(std::size_t index, int page) const;

    // Every button of page stops its actions and moves straight down below its slot.
    void sendDown(int page) const;
    // Every button of page stops its actions, waits and moves up to its slot; the last of them
    // in table order then runs then (null: nothing).
    void bringUp(int page, stagekit::FiniteTimeAction* then) const;
    // The set-up rise: the buttons of page 1 move up to their slots one after the other.
    void riseFirstPage() const;
    // Every button's menu on or off (the arrows are the scene's concern).
    void setEnabled(bool enabled) const;
    // The button gets full opacity; nothing dims it again.
    void light(std::size_t index) const;

    // The next-page and previous-page arrows (fire at touch-began, like the buttons).
    ItemMenu nextArrow;
    ItemMenu prevArrow;

private:
    std::vector<Button> buttons_;
};
