#include "stagekit/actions/InstantActions.hpp"

#include "stagekit/core/Node.hpp"

namespace stagekit {

Show* Show::create() {
    return createAutoreleased<Show>();
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return createAutoreleased<ToggleVisibility>();
}

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(Vec2 position) {
    return createAutoreleased<Place>(position);
}

bool Place::init(Vec2 position) {
    position_ = position;
    return true;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create() {
    return createAutoreleased<RemoveSelf>();
}

void RemoveSelf::update(float) {
    // The action manager keeps the node alive until the end of the frame, so the actions
    // still stepping on it (this one included) never see it freed.
    if (target_) target_->removeFromParentAndCleanup(true);
}

} // namespace stagekit
