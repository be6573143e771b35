#pragma once
// TintTo and TintBy: changing a node's colour through Node::setColor.

#include "stagekit/core/Action.hpp"
#include "stagekit/core/Geometry.hpp"

#include <cstdint>

namespace stagekit {

// Tints the node to a colour from the one it has at the start.
class TintTo : public ActionInterval {
public:
    // A tint to (r, g, b); null for a non-finite duration.
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    bool init(float duration, Color3B to);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B from_;
    Color3B to_;
};

// Tints the node by signed steps per channel; the result is clamped to 0..255.
class TintBy : public TintTo {
public:
    // A tint by (dr, dg, db); null for a non-finite duration.
    static TintBy* create(float duration, std::int16_t dr, std::int16_t dg, std::int16_t db);
    bool init(float duration, std::int16_t dr, std::int16_t dg, std::int16_t db);
    void startWithTarget(Node* target) override;

private:
    std::int16_t dr_ = 0;
    std::int16_t dg_ = 0;
    std::int16_t db_ = 0;
};

} // namespace stagekit
