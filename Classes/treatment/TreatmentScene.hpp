#pragma once
// TreatmentScene: the frame the three treatment scenes share, a gesture layer that shows the
// patient girl. It holds the heads-up buttons (the menu button back to the character choice
// and the pulsing Next button), the girl's two layers and the leg layer, and the three-page
// tool tray; it freezes and unfreezes the frame around every tool use (BTN_DISBLE,
// BTN_ENABLE), turns the tray's pages behind their gates and handles every exit (Next, the
// menu button, the back key, the platform's "ChangeLabelSelector").
//
// A scene derives from it and writes its own set-up, calling the building blocks below in its
// own order (the order fixes the draw order among equal z and the order of the random draws).
// What differs between the scenes is either a switch of FrameRules or one of the hooks: the
// page gates, the lights, the pending mood, the next scene, the open picker and what counts
// as a held tool or an open close-up. See docs/adding-a-scene.md.

#include "kit/XTLayer.hpp"
#include "patient/PatientRigHost.hpp"
#include "shell/SceneSelfCheck.hpp"
#include "treatment/FrameRules.hpp"
#include "treatment/ItemMenu.hpp"
#include "treatment/NextPulse.hpp"
#include "treatment/TrayRow.hpp"
#include "treatment/TreatmentTray.hpp"

#include "kit/NUVBeganMenu.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/SceneHolding.hpp"

#include "stagekit/Geometry.hpp"
#include "stagekit/Scene.hpp"

#include <span>
#include <string>

namespace stagekit {
class Layer;
class Object;
class Scene;
class Sprite;
class Value;
} // namespace stagekit

class BandAidGlobalView;

class TreatmentScene : public PatientRigHost<XTLayer>, public SceneSelfCheck {
public:
    // --- freezing: every tool use lies between a BTN_DISBLE and a BTN_ENABLE ----------------
    // The menu button out of reach, the Next button and the arrows hidden, the tray disabled.
    void BTN_DISBLE();
    // The menu button back, the Next button and the arrows shown, the pending mood settled, the
    // tray enabled and the buttons whose preconditions now hold lit.
    void BTN_ENABLE();
    // The visibility half of BTN_DISBLE: the Next button hidden and deaf, the arrows hidden.
    void SettingHide();
    // The visibility half of BTN_ENABLE: the Next button listening and shown, the arrows shown.
    void SettingShow();

    // --- the tray's pages ------------------------------------------------------------------
    // The set-up's rise of page 1: frozen, the buttons come up one by one, free after 1 s.
    void Button_Action_Move();
    // The arrows' callbacks: they page on from pages 1 and 2 and back from pages 2 and 3.
    void BTN_NextToolsAction(stagekit::Object* sender);
    void BTN_PrevToolsAction(stagekit::Object* sender);
    // To the next page, only when every tool of the shown page is done.
    void Next_Pannel_Effect();
    // To the previous page; never gated.
    void Prev_Pannel_Effect();

    // --- exits (never gated by the tools' progress) -----------------------------------------
    // The menu button: back to the character choice, at once.
    void method_one(stagekit::Object* sender);
    // The Next button: the following treatment scene through a fade.
    void NextAction(stagekit::Object* sender);
    // Closes an open picker; otherwise back to the character choice.
    void keyBackClicked() override;
    // The platform's message: back to the character choice.
    void ChangeLabelSelector(stagekit::Node* sender, const stagekit::Value& params);
    // Logs "Double Tap" and does nothing else.
    void xtDoubleTapGesture(stagekit::Vec2 position) override;
    // A cancelled touch (an incoming call, a system gesture, the app going to the background)
    // ends like a release at its last point: the scene's touch-ended steps run, so the held
    // tool goes back and the tray comes back as after a lift.
    void touchesCancelled(const stagekit::TouchSet& touches, stagekit::Event* event) override;

    // Stuck: a tool follows no finger (none is down), or the frame is frozen with no tool
    // held, no paging running and nothing open that closes itself.
    std::string stuckReason() const override;

protected:
    explicit TreatmentScene(FrameRules rules) : rules_(rules) {}

    // --- building blocks of the set-up, in the order each scene calls them -------------------
    // The window size (the 320 x 480 design space).
    void storeWindowSize();
    // "Background_Ipad.png" over the whole window, at z 0.
    void addBackground();
    // The menu button at (100, 850), z 100, firing method_one on release.
    void addMenuButton();
    // The window-size leg layer at z 20 (anchored at the middle of its bottom edge).
    void addLegLayer();
    // The mirror the girl is seen in (the later scenes): the glass at z 1, then its frame at
    // z 5, both at (615, 753) and scale s; the girl's layers at z 2 lie between the two.
    void addMirror();
    // The Next button at (250, 850), z 100, with its pulse; hidden and deaf unless the rules
    // show it from the start.
    void addNextButton();
    // Registers ChangeLabelSelector with the platform's message bridge (replacing the group).
    void registerBridgeExit();
    // The arrows, then the tool buttons in table order, each alone in a began-menu at z 20.
    template <class Scene>
    void addTray(std::span<const TrayRow<Scene>> rows);

    // --- hooks ---------------------------------------------------------------------------
    // Every tool of page is done (page 3, or a page without a following one: false).
    virtual bool pageGateMet(int page) const = 0;
    // Lights the tray buttons whose preconditions hold (the last step of BTN_ENABLE).
    virtual void lightTrayButtons() {}
    // The pending mood that BTN_ENABLE settles: 10 becomes the neutral face.
    virtual void settleMood();
    // The scene the Next button opens.
    virtual stagekit::Scene* nextScene() = 0;
    // The band-aid picker the scene opened last, which the back key closes while popupOpen is
    // 1 (null: none yet).
    virtual BandAidGlobalView* pickerHeld() const { return nullptr; }
    // Called by the paging after the page being left started down, and before the page being
    // shown starts up (what a scene does to a button that serves two pages beyond the tray's
    // own rule, such as its opacity there).
    virtual void trayPageLeft(int page) { (void)page; }
    virtual void trayPageEntering(int page) { (void)page; }
    // Something follows a finger: a tool picked from the tray, the x-ray plate being dragged,
    // a grabbed big germ, the stitches. Only a finger on the screen can put it back: with none
    // down it is stuck.
    virtual bool toolInFinger() const { return false; }
    // A tool parked on the board waiting for the next touch (a gripped or carried thorn, a
    // docked syringe): the frame is frozen on purpose, finger or not.
    virtual bool toolWaiting() const { return false; }
    // Either of the two.
    bool toolHeld() const { return toolInFinger() || toolWaiting(); }
    // A picker, a close-up or a viewer is open, or a flow runs that ends with BTN_ENABLE by
    // itself (the band-aid's wait).
    virtual bool closeUpOpen() const { return popupOpen == 1; }
    // Between a BTN_DISBLE and the next BTN_ENABLE (a board pick-up waits for a free frame).
    bool frameFrozen() const { return frozen_; }

    // --- the frame's members ----------------------------------------------------------------
    stagekit::Size winSize;
    stagekit::Sprite* background = nullptr;
    // The mirror's glass and frame (null in a scene without the mirror). Not owning: children
    // of the scene.
    stagekit::Sprite* mirror = nullptr;
    stagekit::Sprite* mirrorFrame = nullptr;
    ItemMenu menuButton;
    ItemMenu nextButton;
    // Not owning: a child of the scene.
    stagekit::Layer* legLayer = nullptr;
    // The patient's pending reaction; BTN_ENABLE acts on 10.
    int moodState = 0;
    // 1 while a band-aid picker is open.
    int popupOpen = 0;
    // The tray page shown, 1 to 3.
    int toolPage = 1;
    TreatmentTray tray;
    NextPulse nextPulse;

private:
    // Turns from page to page: down, then up; the last button up unfreezes the frame.
    void turnPage(int from, int to);
    void setArrowsEnabled(bool enabled);
    void setArrowsHidden(bool hidden);
    // A tray button's item in its began-menu, scaled, at its opacity and its start point.
    ItemMenu addTrayButton(stagekit::MenuItemImage* item, TrayScale scale, int opacity,
                           TraySlot slot, TrayStart start, stagekit::Vec2 startAt);
    // An arrow's item in its began-menu at (x, 210), scale 0.8 s, at its opacity.
    ItemMenu addArrow(stagekit::MenuItemImage* item, float x, int opacity);

    FrameRules rules_;
    // Between a BTN_DISBLE and the next BTN_ENABLE.
    bool frozen_ = false;
    // A paging (or the set-up's rise) is on its way to its BTN_ENABLE.
    bool trayMoving_ = false;
};

template <class Scene>
void TreatmentScene::addTray(std::span<const TrayRow<Scene>> rows) {
    Scene* self = static_cast<Scene*>(this);
    // The arrows are the same in every scene: next at (650, 210) dim, back at (110, 210) unseen.
    tray.nextArrow =
        addArrow(NUVButtonImage::imageAdd("Level_Screen_Right.png", "Level_Screen_Right.png", self,
                                          &TreatmentScene::BTN_NextToolsAction),
                 650, 100);
    tray.prevArrow =
        addArrow(NUVButtonImage::imageAdd("Level_Screen_Back.png", "Level_Screen_Back.png", self,
                                          &TreatmentScene::BTN_PrevToolsAction),
                 110, 0);
    for (const TrayRow<Scene>& row : rows) {
        // One picture for normal and pressed: a tray button does not change when touched.
        stagekit::MenuItemImage* item =
            NUVButtonImage::imageAdd(row.picture, row.picture, self, row.callback);
        tray.add(addTrayButton(item, row.scale, row.opacity, row.slot, row.start, row.startAt),
                 row.slot, row.alsoOn);
    }
}
