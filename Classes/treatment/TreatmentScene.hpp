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
// as a held tool or an open close-up. The frame also runs the band-aid's flow on a cut for
// every scene (BandAidExchange, with the scene's row of rules): its named steps and its hooks
// are the frame's. See docs/treatment-scene.md.

#include "common/SceneSelfCheck.hpp"
#include "kit/XTLayer.hpp"
#include "patient/PatientRigHost.hpp"
#include "treatment/BandAidExchange.hpp"
#include "treatment/FrameRules.hpp"
#include "treatment/ItemMenu.hpp"
#include "treatment/NextPulse.hpp"
#include "treatment/TrayRow.hpp"
#include "treatment/TreatmentTray.hpp"

#include "kit/NUVBeganMenu.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/SceneHolding.hpp"

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Scene.hpp"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace stagekit {
class Layer;
class Object;
class Scene;
class Sprite;
class MovingStillLayer;
class StillLayer;
class Value;
} // namespace stagekit

class BandAidGlobalView;
struct TreatmentBoard;

class TreatmentScene : public PatientRigHost<XTLayer>, public SceneSelfCheck, private BandAidHost {
public:
    // The engine layer's set-up, then the scene's Scene_Setup.
    bool init() override;
    // Builds the scene in its own order; true when it is set up (the frame alone builds
    // nothing).
    virtual bool Scene_Setup() { return true; }

    // --- the leg's motions -------------------------------------------------------------------
    // The leg at rest: no action, scale 1, no turn, at its home.
    void STOP_LEG_MOVEMENT();
    // The leg's sway again, from rest (a scene may hold it back while a tool needs it still).
    virtual void START_LEG_MOVEMENT();
    // The pain squash, then the sway again 0.6 s later.
    void LEG_SHOCK_EFFECT();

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

    // --- the tray's pick-ups of the tools the scenes share (TreatmentScenePickUps.cpp) -------
    // Each is the pick-up of the scene's tray button that fires it (the scene's tray table says
    // which button that is), by that button's row of the scene's tool table; a scene whose tray
    // has no such button does nothing. The plucker's is the second scene's knife.
    void BTN_ShowerAction(stagekit::Object* sender);
    void BTN_VaccumAction(stagekit::Object* sender);
    void BTN_InjectionAction(stagekit::Object* sender);
    void BTN_GermKillerAction(stagekit::Object* sender);
    void BTN_PluckerAction(stagekit::Object* sender);
    void BTN_IceAction(stagekit::Object* sender);
    void BTN_SprayAction(stagekit::Object* sender);
    void BTN_CottonAction(stagekit::Object* sender);
    void BTN_BandageAction(stagekit::Object* sender);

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

    // --- the band-aid's picker and its flow on a cut --------------------------------------
    // Opens the picker over the scene and starts polling for its report.
    void BandagesClassCall();
    // Every frame while the picker is open: takes its report and dresses the band-aid; once
    // the band-aid is off, the sparkle at the treated cut.
    void BandagesSelectCheck(float dt);
    // The clock's ticking on, then off.
    void BandageClock_Sound();
    // The band-aid comes off into the dish and the cut is treated; 2.5 s later the frame is
    // free.
    void Bandages1RemoveCounter();

    // Stuck: a tool follows no finger (none is down), or the frame is frozen with no tool
    // held, no paging running and nothing open that closes itself.
    std::string stuckReason() const override;

protected:
    // A frame without a board of its own (no band-aid flow).
    explicit TreatmentScene(FrameRules rules) : bandAid(*this, BandAidRules{}), rules_(rules) {}
    // A scene's frame: its switches, its board (built by the scene later: only kept here), the
    // rules of its band-aid's flow and the tray button of its band-aid.
    TreatmentScene(FrameRules rules, TreatmentBoard& board, BandAidRules bandAidRules,
                   int bandAidButton)
        : bandAid(*this, bandAidRules), rules_(rules), board_(&board),
          bandAidButton_(bandAidButton) {}

    // --- building blocks of the set-up, in the order each scene calls them -------------------
    // The window size (the 320 x 480 design space).
    void storeWindowSize();
    // "Background_Ipad.png" over the whole window, in the room (a still layer) at z 0.
    void addBackground();
    // The menu button at (100, 850), z 100, firing method_one on release.
    void addMenuButton();
    // The window-size leg layer at z 20 (anchored at the middle of its bottom edge).
    void addLegLayer();
    // legStill in the leg layer at z, before anything else of the leg layer at that z: the
    // board puts in it the skin and the injuries that lie under every moving piece.
    void addLegStill(int z);
    // The mirror the girl is seen in (the later scenes): the glass at z 1 in the room, then
    // its frame at z 5 on the scene, both at (615, 753) and scale s; the girl's layers at z 2 lie
    // between the two.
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
    // The scene the Next button opens: the one the rules name.
    virtual stagekit::Scene* nextScene();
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
    // The next arrow lit when every tool of page is done (after a completion there).
    void lightNextArrowIf(int page);
    // The band-aid's flow is given the board's cuts and the band-aids shown on them, in order
    // (once the board is built), with the board's dish and clock.
    void wireBandAid(std::initializer_list<stagekit::Sprite*> cuts,
                     std::initializer_list<stagekit::Sprite*> bandAids);
    // The picker's choice is on cut k's band-aid: a scene that keeps a "placed, not answered
    // yet" flag of its own clears it here.
    void bandAidChoiceTaken(int cut) override { (void)cut; }

    // The girl (always there once the set-up has run: no tool is touched before).
    PatientRig& girl() const;
    // One-shot faces the tools schedule on the scene (cancelled with every other timer of the
    // scene): the neutral, the sad and the tired face.
    void normalLater(float dt);
    void sadLater(float dt);
    void tiredLater(float dt);

    // --- a tool's cycle, by the scene's tool table (ToolCycle.hpp) ------------------------
    // The pick-up of the tool on tray button button, by its row of the scene's tool table (a
    // frame without a table: nothing).
    virtual void pickUp(int button) { (void)button; }
    // The pick-up of the tray button that fires entry (the entry point of the scene or of its
    // frame); none fires it: nothing.
    template <class Host>
    void pickUpFiredBy(void (Host::*entry)(stagekit::Object*)) {
        pickUpFiredBy(static_cast<TrayEntry>(entry));
    }
    // The pick-up of the tool whose tray button is button (a BTN_*Action).
    template <class Row>
    void pickUpTool(std::span<const Row> rows, int button, typename Row::ToolsType& tools,
                    typename Row::BoardType& board);
    // Every tool in the finger put back, in table order (Reset_Flag).
    template <class Row>
    void putBackTools(std::span<const Row> rows, typename Row::ToolsType& tools,
                      typename Row::BoardType& board);
    // A close animation's button hidden; an open animation's button shown again.
    void hideToolButton(int button);
    void showToolButton(int button);
    // The usual open animation: the button back, the frame free, "palce back all tools
    // sound.m4a".
    void returnToolButton(int button);
    // The held vacuum reaches over the tray (its close animation): the buttons it covers
    // hidden in the order given, the tray's plate hidden, and the still copies on the leg
    // layer shown in their place, the plate's and the shower button's first, then the scene's
    // others in the order given. Uncovering (its open animation) shows and hides them back in
    // the same way.
    void coverTray(std::initializer_list<int> buttons,
                   std::initializer_list<stagekit::Sprite*> copies);
    void uncoverTray(std::initializer_list<int> buttons,
                     std::initializer_list<stagekit::Sprite*> copies);
    // The completion step: the done flag; the next arrow lit if the page is now done; the hint
    // away (unless kept); the sparkle at a design point on parent (the scene when null) at z,
    // kept as the board's finishParticle.
    void completeTask(std::uint8_t& done, int page, stagekit::Vec2 at, int z, bool hideHint = true,
                      stagekit::Node* parent = nullptr);

    // --- the frame's members ----------------------------------------------------------------
    stagekit::Size winSize;
    // The room behind everything, drawn from one copy while it holds still; the background
    // and the mirror's glass are its children. Not owning: a child of the scene.
    stagekit::StillLayer* room = nullptr;
    stagekit::Sprite* background = nullptr;
    // The mirror's glass and frame (null in a scene without the mirror). Not owning: children
    // of the scene.
    stagekit::Sprite* mirror = nullptr;
    stagekit::Sprite* mirrorFrame = nullptr;
    ItemMenu menuButton;
    ItemMenu nextButton;
    // Not owning: a child of the scene.
    stagekit::Layer* legLayer = nullptr;
    // The leg's skin and the injuries on it, drawn from one copy in the leg's space while
    // they hold still (the leg itself breathes and sways). Not owning: a child of legLayer.
    stagekit::MovingStillLayer* legStill = nullptr;
    // The patient's pending reaction; BTN_ENABLE acts on 10.
    int moodState = 0;
    // 1 while a band-aid picker is open.
    int popupOpen = 0;
    // The tray page shown, 1 to 3.
    int toolPage = 1;
    TreatmentTray tray;
    NextPulse nextPulse;
    // The band-aid's flow on the scene's cuts.
    BandAidExchange bandAid;
    // The band-aid picker opened last, which the back key closes while popupOpen is 1 (null:
    // none yet). Not owning: a child of the scene, which keeps it after it has hidden itself.
    BandAidGlobalView* bandAidPicker = nullptr;

private:
    // A tray button's entry point, as the frame keeps it (the scene's own or the frame's).
    using TrayEntry = void (TreatmentScene::*)(stagekit::Object*);
    void pickUpFiredBy(TrayEntry entry);

    // Turns from page to page: down, then up; the last button up unfreezes the frame.
    void turnPage(int from, int to);
    void setArrowsEnabled(bool enabled);
    void setArrowsHidden(bool hidden);
    // A tray button's item in its began-menu, scaled, at its opacity and its start point.
    ItemMenu addTrayButton(stagekit::MenuItemImage* item, TrayScale scale, int opacity,
                           TraySlot slot, TrayStart start, stagekit::Vec2 startAt);
    // An arrow's item in its began-menu at (x, 210), scale 0.8 s, at its opacity.
    ItemMenu addArrow(stagekit::MenuItemImage* item, float x, int opacity);

    // The band-aid flow's hooks: the frame's own operations and members, the scene's timers.
    void bandAidFreeze() override;
    void bandAidUnfreeze() override;
    void bandAidButtonEnabled(bool enabled) override;
    void bandAidPopupOpen(int open) override;
    void bandAidPickerOpened(BandAidGlobalView* picker) override;
    void bandAidPoll(bool on) override;
    void bandAidRemoveAfter(float delay) override;
    void bandAidFinishAfter(float delay) override;
    void bandAidMood(int mood) override;
    void bandAidSadFace() override;
    void bandAidCutTreated(int cut) override;
    void bandAidBurst(stagekit::ParticleSystem* burst) override;
    // The flow's last step, run by an action on the scene: the burst, then the free frame.
    void bandAidFinish();

    FrameRules rules_;
    // Not owning: a member of the scene (null for a frame without a board).
    TreatmentBoard* board_ = nullptr;
    // The band-aid's tray button (its index in the tray; -1: none).
    int bandAidButton_ = -1;
    // Between a BTN_DISBLE and the next BTN_ENABLE.
    bool frozen_ = false;
    // A paging (or the set-up's rise) is on its way to its BTN_ENABLE.
    bool trayMoving_ = false;
    // Each tray button's entry point, in tray order (addTray): the shared pick-ups find their
    // button by it.
    std::vector<TrayEntry> trayEntries_;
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
        trayEntries_.push_back(static_cast<TrayEntry>(row.callback));
    }
}
