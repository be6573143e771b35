#pragma once
// One finger on the screen, and the ordered sets of fingers that touch handlers receive.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Object.hpp"
#include "stagekit/core/Ref.hpp"

#include <vector>

namespace stagekit {

class Touch : public Object {
public:
    // The platform's id of the finger.
    int getId() const { return id_; }
    // Locations in the view: pixels, origin top-left, y down.
    Vec2 getLocationInView() const { return location_; }
    Vec2 getPreviousLocationInView() const { return previous_; }
    Vec2 getStartLocationInView() const { return start_; }
    // Locations in design space (y up).
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    // Design-space movement since the previous location.
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }

    // A new finger at a view location (its start, previous and current location).
    static Touch* create(int id, Vec2 viewLocation);
    // The finger moved: the current location becomes the previous one.
    void moveTo(Vec2 viewLocation);

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

// The touches of one event, ordered by id.
class TouchSet {
public:
    using const_iterator = std::vector<Ref<Touch>>::const_iterator;
    TouchSet() = default;
    // Inserts keeping the id order; a touch already in the set is not added twice.
    void add(Touch* touch);
    void remove(const Touch* touch);
    bool contains(const Touch* touch) const;
    // The touch with the lowest id, or null.
    Touch* any() const { return touches_.empty() ? nullptr : touches_.front().get(); }
    std::size_t size() const { return touches_.size(); }
    bool empty() const { return touches_.empty(); }
    Touch* operator[](std::size_t i) const { return touches_[i].get(); }
    const_iterator begin() const { return touches_.begin(); }
    const_iterator end() const { return touches_.end(); }

private:
    std::vector<Ref<Touch>> touches_;
};

// What the platform adds to a touch callback; the game passes it on and never reads it.
class Event {};

} // namespace stagekit
