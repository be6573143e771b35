/*
 * Tints a node by interpolating its red, green and blue separately from the colour it has at the
 * start. The relative form keeps signed offsets and turns them into an end colour when it starts,
 * then shares the same update.
 */
#include "stagekit/actions/TintActions.hpp"

#include "stagekit/core/Node.hpp"

#include <algorithm>
#include <cmath>

namespace stagekit {

namespace {
// Takes a long so that sums and overshoots outside the byte range arrive whole and are clamped,
// not wrapped.
std::uint8_t clampByte(long v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0L, 255L));
}

std::uint8_t lerpChannel(std::uint8_t from, std::uint8_t to, float t) {
    // From 100 to 200, t = 0.5 gives 150; eased progress of 1.6 gives 260, held at 255.
    return clampByte(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
}
} // namespace

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return createAutoreleased<TintTo>(duration, Color3B{r, g, b});
}

bool TintTo::init(float duration, Color3B to) {
    if (!std::isfinite(duration)) return false;
    to_ = to;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor({lerpChannel(from_.r, to_.r, t), lerpChannel(from_.g, to_.g, t),
                       lerpChannel(from_.b, to_.b, t)});
}

TintBy* TintBy::create(float duration, std::int16_t dr, std::int16_t dg, std::int16_t db) {
    return createAutoreleased<TintBy>(duration, dr, dg, db);
}

bool TintBy::init(float duration, std::int16_t dr, std::int16_t dg, std::int16_t db) {
    dr_ = dr;
    dg_ = dg;
    db_ = db;
    // The empty colour is a placeholder: the real end depends on the node's colour, known only at
    // the start.
    return TintTo::init(duration, {});
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    // Clamped here rather than wrapped: a tint by +100 of a channel at 200 ends at 255.
    to_ = {clampByte(long{from_.r} + dr_), clampByte(long{from_.g} + dg_),
           clampByte(long{from_.b} + db_)};
}

} // namespace stagekit
