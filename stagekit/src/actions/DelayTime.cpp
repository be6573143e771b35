/*
 * Fills time without touching the node: update is empty, so only the finite duration given to init
 * matters.
 */
#include "stagekit/actions/DelayTime.hpp"

#include <cmath>

namespace stagekit {

DelayTime* DelayTime::create(float duration) {
    return createAutoreleased<DelayTime>(duration);
}

bool DelayTime::init(float duration) {
    if (!std::isfinite(duration)) return false;
    return initWithDuration(duration);
}

void DelayTime::update(float) {}

} // namespace stagekit
