/*
 * Slides the tool buttons in and out of the tray page by page, moving each button's menu between
 * its slot and the mirrored point below the screen. Buttons keep the order in which they were
 * added, and that index is how callers address them. Paging pairs sendDown for the page left with
 * bringUp for the page shown, whose closing action tells the caller that the buttons have arrived.
 */
#include "treatment/TreatmentTray.hpp"

#include "kit/NUVActions.hpp"
#include "kit/NUVButtonImage.hpp"

#include "stagekit/actions/InstantActions.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"

using namespace stagekit;

namespace {

// The tray's moves are absolute and linear (the bounce wrapper keeps the timing).
ActionInterval* moveTo(float x, float y) {
    const Vec2 p = canvas::toDesign(x, y);
    return NUVEaseBounce::applyEaseBounce(NUVMoveTo::applyMove(TreatmentTray::kMoveTime, p.x, p.y));
}

} // namespace

void TreatmentTray::add(ItemMenu button, TraySlot slot, TraySlot alsoOn) {
    buttons_.push_back({button, {slot, alsoOn}});
}

// Page 0 marks an unused slot, so it never matches, even when 0 is asked for. The pointer refers
// into buttons_ and is invalid once add grows the vector.
const TraySlot* TreatmentTray::slotOn(std::size_t index, int page) const {
    for (const TraySlot& slot : buttons_.at(index).slots)
        if (slot.page != 0 && slot.page == page) return &slot;
    return nullptr;
}

const TraySlot* TreatmentTray::otherSlot(std::size_t index, int page) const {
    for (const TraySlot& slot : buttons_.at(index).slots)
        if (slot.page != 0 && slot.page != page) return &slot;
    return nullptr;
}

void TreatmentTray::sendDown(int page) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const TraySlot* slot = slotOn(i, page);
        if (!slot) continue;
        Menu* menu = buttons_[i].button.menu;
        // Drops a move still running, so two moves never pull the menu at once.
        menu->stopAllActions();
        const TraySlot* other = otherSlot(i, page);
        if (!other) {
            menu->runAction(moveTo(slot->x, -slot->y));
            continue;
        }
        // A button serving two pages goes down with its page and then waits below its slot on
        // the other one, from where that page brings it up.
        const Vec2 below = canvas::toDesign(other->x, -other->y);
        menu->runAction(
            NUVSequence::applySequence(moveTo(slot->x, -slot->y), Place::create(below), nullptr));
    }
}

void TreatmentTray::bringUp(int page, FiniteTimeAction* then) const {
    // All buttons of the page wait and move equally long, so the last one alone carries the
    // closing action and it runs once. With no button on the page, last stays at size() and the
    // action never runs.
    std::size_t last = buttons_.size();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (slotOn(i, page)) last = i;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const TraySlot* slot = slotOn(i, page);
        if (!slot) continue;
        Menu* menu = buttons_[i].button.menu;
        menu->stopAllActions();
        menu->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kBringUpWait),
                                                   moveTo(slot->x, slot->y),
                                                   i == last ? then : nullptr, nullptr));
    }
}

void TreatmentTray::riseFirstPage() const {
    // Counts page 1 buttons only, so others leave no gap in the rhythm: the third to rise waits 2
    // * kRiseStagger.
    int k = 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const TraySlot* slot = slotOn(i, 1);
        if (!slot) continue;
        Menu* menu = buttons_[i].button.menu;
        // The first button moves at once; the others wait their turn.
        if (k == 0)
            menu->runAction(moveTo(slot->x, slot->y));
        else
            menu->runAction(NUVSequence::applySequence(
                NUVDelayTime::applyDelayTime(kRiseStagger * static_cast<float>(k)),
                moveTo(slot->x, slot->y), nullptr));
        ++k;
    }
}

void TreatmentTray::setEnabled(bool enabled) const {
    for (const Button& b : buttons_) b.button.menu->setEnabled(enabled);
}

void TreatmentTray::light(std::size_t index) const {
    // Changes opacity only; touch stays with setEnabled. An index out of range throws.
    NUVButtonImage::applyAlpha(buttons_.at(index).button.item, 255);
}
