#pragma once
// NUVArray: an ordered array of engine objects, filled one object at a time. Scenes use it to
// pass frame-picture lists to frame animations and items to menus.

#include "kit/KitArgs.hpp"

#include "stagekit/core/Object.hpp"
#include "stagekit/core/Ref.hpp"

#include <cstddef>
#include <vector>

class NUVArray : public stagekit::Object {
public:
    // An empty array. The creator's reference goes to the autorelease pool at once, so an
    // array made with new, filled and passed on is freed at the end of the frame instead of
    // leaking; whoever keeps it longer retains it.
    NUVArray();
    ~NUVArray() override;

    // Appends the object, which the array retains; a null object is ignored.
    void setObject(stagekit::Object* object);
    // A new auto-released array of the objects up to the first null, or null when the first
    // object is null.
    template <class... More>
    static NUVArray* setObjects(stagekit::Object* first, More&&... more) {
        if (!first) return nullptr;
        auto* array = new NUVArray();
        array->setObject(first);
        for (stagekit::Object* o : kit::untilNull<stagekit::Object>(static_cast<More&&>(more)...))
            array->setObject(o);
        return array;
    }

    // Number of objects.
    std::size_t count() const { return objects_.size(); }
    // The object at index, or null past the end.
    stagekit::Object* objectAtIndex(std::size_t index) const;
    // The last object, or null when empty.
    stagekit::Object* lastObject() const;
    const std::vector<stagekit::Ref<stagekit::Object>>& objects() const { return objects_; }

private:
    std::vector<stagekit::Ref<stagekit::Object>> objects_;
};
