#pragma once
// Instant actions that change a node at once: Show, Hide, ToggleVisibility, Place,
// RemoveSelf.

#include "stagekit/core/Action.hpp"
#include "stagekit/core/Geometry.hpp"

namespace stagekit {

// Makes the node visible.
class Show : public ActionInstant {
public:
    // A new auto-released Show.
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
};

// Hides the node.
class Hide : public ActionInstant {
public:
    // A new auto-released Hide.
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
};

// Flips the node's visibility.
class ToggleVisibility : public ActionInstant {
public:
    // A new auto-released ToggleVisibility.
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
};

// Puts the node at a position.
class Place : public ActionInstant {
public:
    // Places the node at position.
    static Place* create(Vec2 position);
    bool init(Vec2 position);
    void update(float t) override;

private:
    Vec2 position_;
};

// Removes the node from its parent with cleanup (its actions and timers stop).
class RemoveSelf : public ActionInstant {
public:
    // A new auto-released RemoveSelf.
    static RemoveSelf* create();
    bool init() { return true; }
    void update(float t) override;
};

} // namespace stagekit
