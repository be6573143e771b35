/*
 * Holds a list of engine objects that skips nulls on insertion and returns null for an index past
 * the end or an empty list.
 */
#include "kit/NUVArray.hpp"

NUVArray::NUVArray() {
    // The array joins the autorelease pool on construction, so it must be heap-allocated and
    // retained to be kept.
    autorelease();
}

NUVArray::~NUVArray() = default;

void NUVArray::setObject(stagekit::Object* object) {
    if (object) objects_.emplace_back(object);
}

stagekit::Object* NUVArray::objectAtIndex(std::size_t index) const {
    return index < objects_.size() ? objects_[index].get() : nullptr;
}

stagekit::Object* NUVArray::lastObject() const {
    return objects_.empty() ? nullptr : objects_.back().get();
}
