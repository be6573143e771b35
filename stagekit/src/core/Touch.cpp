/*
 * Keeps a finger's start, previous and current place in view coordinates, converting them through
 * the Director only when asked, and holds touches in sets ordered by id.
 */
#include "stagekit/core/Touch.hpp"

#include "stagekit/core/Director.hpp"

#include <algorithm>

namespace stagekit {

Vec2 Touch::getLocation() const {
    return Director::getInstance()->convertToGL(location_);
}
Vec2 Touch::getPreviousLocation() const {
    return Director::getInstance()->convertToGL(previous_);
}
Vec2 Touch::getStartLocation() const {
    return Director::getInstance()->convertToGL(start_);
}

Touch* Touch::create(int id, Vec2 viewLocation) {
    auto* touch = new Touch();
    touch->id_ = id;
    // All three start equal, so a new touch shows no movement.
    touch->location_ = touch->previous_ = touch->start_ = viewLocation;
    touch->autorelease();
    return touch;
}

void Touch::moveTo(Vec2 viewLocation) {
    // Must come before the new value is stored: moving from 10 to 15 to 18 leaves 15 as the
    // previous place.
    previous_ = location_;
    location_ = viewLocation;
}

void TouchSet::add(Touch* touch) {
    // Duplicates are judged by object, not by id, so two touches with the same id can both be
    // held.
    if (!touch || contains(touch)) return;
    auto at = std::upper_bound(touches_.begin(), touches_.end(), touch->getId(),
                               [](int id, const Ref<Touch>& t) { return id < t->getId(); });
    touches_.insert(at, Ref<Touch>(touch));
}

void TouchSet::remove(const Touch* touch) {
    std::erase_if(touches_, [touch](const Ref<Touch>& t) { return t.get() == touch; });
}

bool TouchSet::contains(const Touch* touch) const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [touch](const Ref<Touch>& t) { return t.get() == touch; });
}

} // namespace stagekit
