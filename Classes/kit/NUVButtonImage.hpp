#pragma once
// NUVButtonImage: image buttons, menu items with a normal and a pressed picture whose
// activation calls a member function of the target with the item as sender.

#include "stagekit/core/MenuItem.hpp"

#include <string>
#include <type_traits>

namespace stagekit {
class Action;
}

class NUVButtonImage : public stagekit::MenuItemImage {
public:
    // An image item with the two pictures calling (target->*callback)(item); returns it.
    template <class T, class U>
    static stagekit::MenuItemImage* imageAdd(const std::string& normalFile,
                                             const std::string& selectedFile, T* target,
                                             void (U::*callback)(stagekit::Object*)) {
        static_assert(std::is_base_of_v<U, T>, "the callback is a member function of the target");
        return stagekit::MenuItemImage::create(normalFile, selectedFile, static_cast<U*>(target),
                                               callback);
    }
    // A new picture made from file becomes the item's normal picture.
    static void changeNormalImage(stagekit::Node* item, const std::string& file);
    // A new picture made from file becomes the item's pressed picture.
    static void changeSelectedImage(stagekit::Node* item, const std::string& file);
    // Uniform scale of the item.
    static void applyScale(stagekit::Node* item, float factor);
    static void applyScaleX(stagekit::Node* item, float factor);
    static void applyScaleY(stagekit::Node* item, float factor);
    // The item's opacity, converted as NUVImage::applyAlpha does.
    static void applyAlpha(stagekit::Node* item, float a);
    // Runs the action on the item.
    static void applyAction(stagekit::Node* item, stagekit::Action* action);
};
