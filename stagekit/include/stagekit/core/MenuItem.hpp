#pragma once
// Menu items: nodes that a menu selects and activates. An item calls a member function of its
// target with itself as the sender.

#include "stagekit/core/Node.hpp"

#include <functional>
#include <string>
#include <type_traits>

namespace stagekit {

class Object;

// A menu callback: a member function of the target taking the sender.
using MenuFn = void (Object::*)(Object* sender);

class MenuItem : public Node {
public:
    // An item that calls target->fn(item) when activated.
    template <class T>
    static MenuItem* create(T* target, void (T::*fn)(Object*)) {
        auto* item = new MenuItem();
        item->setTarget(target, fn);
        item->autorelease();
        return item;
    }
    // Sets what activation calls (a null target calls nothing).
    template <class T>
    void setTarget(T* target, void (T::*fn)(Object*)) {
        static_assert(std::is_base_of_v<Object, T>, "menu targets are engine objects");
        target_ = target;
        fn_ = static_cast<MenuFn>(fn);
    }
    // Calls the callback when the item is enabled.
    virtual void activate();
    // Shown pressed.
    virtual void selected() { selected_ = true; }
    // Shown released.
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item's content rectangle in its own space.
    Rect localRect() const { return {0, 0, getContentSize().width, getContentSize().height}; }

    MenuItem();

private:
    // Not owning: the callback's target is the scene that owns the menu; a target that dies
    // first would be a scene bug, which the menu's scene-bound lifetime rules out.
    Object* target_ = nullptr;
    MenuFn fn_ = nullptr;
    bool selected_ = false;
    bool enabled_ = true;
};

// An item shown by up to three image nodes: normal, selected (pressed) and disabled.
class MenuItemSprite : public MenuItem {
public:
    template <class T>
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, T* target,
                                  void (T::*fn)(Object*)) {
        auto* item = new MenuItemSprite();
        item->setTarget(target, fn);
        item->setNormalImage(normal);
        item->setSelectedImage(selected);
        item->setDisabledImage(disabled);
        item->autorelease();
        return item;
    }
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);

    // The image shown normally; the item takes its content size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // Passed on to the images.
    void setOpacity(std::uint8_t o) override;
    void setColor(Color3B c) override;

private:
    void replaceImage(Node*& slot, Node* image, int tag);
    void updateImages();
    // The images are children of the item (the tree owns them).
    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

// An item made from picture files. The images are made by the installed image factory (the
// renderer installs sprites; without it, empty placeholder nodes).
class MenuItemImage : public MenuItemSprite {
public:
    template <class T>
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, T* target,
                                 void (T::*fn)(Object*)) {
        auto* item = new MenuItemImage();
        item->setTarget(target, fn);
        item->setImages(normalFile, selectedFile, disabledFile);
        item->autorelease();
        return item;
    }
    template <class T>
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 T* target, void (T::*fn)(Object*)) {
        return create(normalFile, selectedFile, std::string(), target, fn);
    }
    // Replaces the pictures (an empty name leaves that image out).
    void setImages(const std::string& normalFile, const std::string& selectedFile,
                   const std::string& disabledFile);

    // Makes an auto-released image node from a picture file.
    using ImageFactory = std::function<Node*(const std::string& file)>;
    static void setImageFactory(ImageFactory factory);
    static Node* makeImage(const std::string& file);
};

} // namespace stagekit
