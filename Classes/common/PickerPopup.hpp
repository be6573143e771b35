#pragma once
// PickerPopup: the popup pattern of the game's pickers: the treatment scenes' band-aid picker
// and the nail salon's polish and tattoo choosers. A full-window inert backdrop item
// swallows every touch while the popup is shown, an inert plate sits behind the choices, each
// choice is an image item alone in its own plain menu (it fires on release), and a close
// button chooses nothing. The choices grow in when the popup is built; a pick or the close
// button makes them wobble and shrink away, and 1.3 s after that close the popup hides itself
// and calls popupHidden(). It stays attached to its opener until the opener goes; an opener
// that opens it again (reopen) shows the same popup anew instead of adding another one.
//
// What one popup shows and plays is its PickerLook; the report goes through the process-wide
// Bandaid_Color_Tag and bandaidSelectionCheck (PickerReport.hpp). A derived popup gives its
// look to the constructor and decides in popupHidden() how the report is handed over.

#include "common/PickerLook.hpp"

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Layer.hpp"

#include <vector>

namespace stagekit {
class Menu;
class MenuItem;
class Object;
} // namespace stagekit

class PickerPopup : public stagekit::Layer {
public:
    // The first choice's tag; choice n carries kFirstTag + n - 1.
    static constexpr int kFirstTag = 1001;

    // The popup's set-up: the report reset (tag 1001, nothing waiting), the backdrop, the
    // plate, the choices and the close button; the choices start growing when the popup is
    // added to a running scene.
    bool init() override;

    // Builds the choices (parked out of sight, turned, at scale 0), the close button with its
    // wobble, starts the choices' growth and moves their menus to their places.
    void bandAidCreate();
    // Once the popup has hidden itself: shows it again as a new one starts, the report reset as
    // at the set-up, the plate and the close button back at their size, the choices turned and
    // at scale 0 (enabled again), the close button's wobble and the choices' growth started.
    virtual void reopen();
    // A choice's callback: its tag becomes the report (the look says whether the report is
    // complete at once), then the popup closes.
    void bandAidColorAction(stagekit::Object* sender);
    // Closes the popup: the choices wobble and shrink (disabled unless the look keeps them),
    // the close button and then the plate shrink, and the popup hides 1.3 s after the first
    // close (a later close does not move the hide).
    void bandAidCloseAction(stagekit::Object* sender = nullptr);
    // The end of the close: the popup hides and reports (popupHidden).
    void HideLayer(float dt);
    // The backdrop's and the plate's callbacks: they only swallow the touch.
    void mainbgAction(stagekit::Object* sender);
    void bandaidPlateAction(stagekit::Object* sender);

    // Touches that no menu swallowed (once the popup has hidden, every touch of its opener's
    // scene): the point is kept; a new touch drops the textures nothing uses any more.
    void touchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void touchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void touchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event) override;

    // For tests and openers: choice n (1-based, null outside the range), the count, the close
    // button, the plate and the backdrop items, and the last touch point.
    stagekit::MenuItem* item(int n) const;
    int itemCount() const { return static_cast<int>(items_.size()); }
    stagekit::MenuItem* closeButton() const { return closeButton_; }
    stagekit::MenuItem* plate() const { return plate_; }
    stagekit::MenuItem* backdrop() const { return backdrop_; }
    stagekit::Vec2 lastTouchPoint() const { return touchPoint_; }

protected:
    explicit PickerPopup(const PickerLook& look) : look_(look) {}
    // Called once the popup has hidden itself at the end of its close.
    virtual void popupHidden() = 0;

    const PickerLook& look() const { return look_; }
    float sx() const { return sx_; }
    float sy() const { return sy_; }

private:
    void playSounds() const;
    // The start of the show: the close button's wobble, the choices' growth, their places.
    void startShow();

    const PickerLook& look_;
    stagekit::Vec2 touchPoint_;
    stagekit::Size winSize_;
    float sx_ = 0;
    float sy_ = 0;
    // Children of the popup's menus (the menus, children of the popup, hold them).
    stagekit::MenuItem* backdrop_ = nullptr;
    stagekit::MenuItem* plate_ = nullptr;
    std::vector<stagekit::MenuItem*> items_;
    std::vector<stagekit::Menu*> itemMenus_;
    stagekit::MenuItem* closeButton_ = nullptr;
};
