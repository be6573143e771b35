#pragma once
// Limbwick_Phase1: the first treatment scene. The girl looks on from close up while her leg,
// on the leg layer, shows one of three random layouts of injuries; the tool tray holds twelve
// tools on three pages and the pulsing Next button leads to the second treatment scene. The
// frame (heads-up buttons, freezing, paging, exits) is TreatmentScene's; this class adds the
// scene's own set-up order, its tray, its page gates and lights, and its board.
//
// Sources: Limbwick_Phase1.cpp (the frame's set-up and hooks), Limbwick_Phase1Board.cpp (the
// injury board and its motions), Limbwick_Phase1Tools.cpp (the tools).

#include "phase1/Phase1Board.hpp"
#include "phase1/Phase1CloseUp.hpp"
#include "phase1/Phase1Tools.hpp"
#include "treatment/BandAidExchange.hpp"
#include "treatment/TreatmentScene.hpp"

namespace stagekit {
class Event;
class Node;
class Object;
class Scene;
class Touch;
class TouchSet;
} // namespace stagekit

class PatientRig;

class Limbwick_Phase1 : public TreatmentScene {
public:
    Limbwick_Phase1();

    // A new auto-released scene layer, set up; null when its set-up fails.
    static Limbwick_Phase1* create();
    // A new scene holding a new layer.
    static stagekit::Scene* scene();
    // The engine layer's set-up, then Scene_Setup.
    bool init() override;
    // Builds the scene: heads-up row, the girl, the board with its tray; returns true.
    bool Scene_Setup();

    // --- the board ------------------------------------------------------------------------
    // Builds the leg's injury board, the tray and the held tools, and starts the board moving.
    void Injury_Create();
    // Every water drop back to its place on the leg (its drip goes on from there).
    void Set_Water_Drop();
    // The three skin bumps and thorns, placed by the layout.
    void forkCreate();
    // Every second: one thorn still in the skin and not gripped may wiggle.
    void forkRotate(float dt);
    // The leg at rest.
    void STOP_LEG_MOVEMENT();
    // The leg's sway again, unless a pulled thorn is still being dealt with.
    void START_LEG_MOVEMENT();
    // The pain squash, and the sway 0.6 s later.
    void LEG_SHOCK_EFFECT();

    // --- the tray's pick-ups (Limbwick_Phase1Tools.cpp) -----------------------------------
    void BTN_PluckerAction(stagekit::Object* sender);
    void BTN_ShowerAction(stagekit::Object* sender);
    void BTN_VaccumAction(stagekit::Object* sender);
    void BTN_InjectionAction(stagekit::Object* sender);
    void BTN_StoneAction(stagekit::Object* sender);
    void BTN_IceAction(stagekit::Object* sender);
    void BTN_SprayAction(stagekit::Object* sender);
    void BTN_GermKillerAction(stagekit::Object* sender);
    void BTN_NeedleAction(stagekit::Object* sender);
    void BTN_CottonAction(stagekit::Object* sender);
    void BTN_BandageAction(stagekit::Object* sender);
    void BTN_SisscerAction(stagekit::Object* sender);

    // --- the tray buttons hidden at a pick-up and shown again after a put-back ---------------
    // The vacuum's close also lays still copies of its neighbours under the held vacuum, and its
    // open takes them away again.
    void Plucker_Close_Animation();
    void Shower_Close_Animation();
    void Vaccum_Close_Animation();
    void Injection_Close_Animation();
    void Stone_Close_Animation();
    void Ice_Close_Animation();
    void Spray_Close_Animation();
    void GermKiller_Close_Animation();
    void Needle_Close_Animation();
    void Cotton_Close_Animation();
    void Bandages_Close_Animation();
    void Sisscer_Close_Animation();
    // Each shows its button, plays the put-back sound and unfreezes the frame (the band-aid's
    // only once its flow on the cut has ended).
    void Plucker_Open_Animation();
    void Shower_Open_Animation();
    void Vaccum_Open_Animation();
    void Injection_Open_Animation();
    void Stone_Open_Animation();
    void Ice_Open_Animation();
    void Spray_Open_Animation();
    void GermKiller_Open_Animation();
    void Needle_Open_Animation();
    void Cotton_Open_Animation();
    void Bandages_Open_Animation();
    void Sisscer_Open_Animation();

    // --- the put-back and the timed tool effects (Limbwick_Phase1PutBack.cpp) ---------------
    // Puts back every tool whose held flag is set, in the tools' fixed order.
    void Reset_Flag();
    // The spray's timer while it is held: a puff, then a tick that fades the scratch under it.
    void Spray_Effect();
    // The hint to the first spray scratch still clearly there.
    void Spray_Hint();
    // The thorn dish slides in (a thorn came out) and out again with the thorn in it.
    void Dust_Plate_Show();
    void Dust_Plate_hide();
    // Half a second after a thorn came out: the cry.
    void Play_Sound_Effect();
    // The cut threads and the cut fade away (two seconds after the last cut).
    void Stiches_Hide();

    // --- the stitching close-up (Limbwick_Phase1CloseUp.cpp) ------------------------------
    // Opens the close-up of the cut over the scene; the finger then stitches.
    void Leg_View();

    // --- the touch handlers (Limbwick_Phase1Touch.cpp) ------------------------------------
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    // The touch point, and the girl's eyes and face turn to it.
    void xtTouchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // The dispatcher: the held tool follows the finger and works on what it is over.
    void xtTouchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // The follows stop and the held tools go back.
    void xtTouchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event) override;

    // The tray buttons in table order (their index in the tray).
    enum Button : int {
        Plucker,
        Shower,
        Vacuum,
        Injection,
        Stone,
        Ice,
        Spray,
        GermKiller,
        Needle,
        Cotton,
        Bandage,
        Scissors,
    };

protected:
    // --- the frame's hooks -----------------------------------------------------------------
    bool pageGateMet(int page) const override;
    void lightTrayButtons() override;
    stagekit::Scene* nextScene() override;
    bool toolInFinger() const override;
    bool toolWaiting() const override;
    bool closeUpOpen() const override;

    // The happy face laughs out loud once the injection is done, unless the germ killer, the
    // ice, the cotton or the spray is in the finger.
    bool laughAllowed() const;

    Phase1Board board;
    Phase1Tools tools;
    Phase1CloseUp closeUp;
    // The band-aid picker opened last (the frame's), by this scene's name for it.
    BandAidGlobalView*& BandagesView = bandAidPicker;

private:
    // The parts of Injury_Create, in its order.
    void addLegPieces();
    void addWaterDrops();
    void placeLayout();
    void addInjectionHints();
    // The tray and its arrows, then the set-up's rise of page 1.
    void addToolTray();
    void addHeldTools();

    // --- pieces of the tool cycle ----------------------------------------------------------
    // The girl (always there once the set-up has run).
    PatientRig& girl() const;
    // A tray button hidden by a close animation, shown again by an open animation.
    void hideTrayButton(Button button);
    void showTrayButton(Button button);
    // The common end of an open animation: the put-back sound and the unfrozen frame.
    void reopen(Button button);
    // The held sprite comes in: stop, show at its home, pop about its base scale.
    void liftTool(Button button, stagekit::Node* sprite);
    // The held sprite glides home and hides; its open animation after delay seconds.
    void sendHome(Button button, stagekit::Node* sprite, float delay = 0.5f);
    // The shared part of every completion: the done flag, the next arrow when the page is
    // done, the hint away, the sound and a burst at a design point on the scene at z.
    void completeTask(Phase1Tools::Flag& done, int page, stagekit::Vec2 at, int z,
                      bool hideHint = true);
    // The next arrow lit when every tool of page is done.
    void lightNextArrowIf(int page);

    // Reset_Flag's steps, one tool each.
    void putBackStone();
    void putBackPlucker();
    void putBackShower();
    void putBackVacuum();
    void putBackInjection();
    void putBackIce();
    void putBackSpray();
    void putBackGermKiller();
    void putBackNeedle();
    void putBackCotton();
    void putBackScissors();
    void putBackBandAid();

    // The dispatcher's blocks (each runs only while its state holds).
    void moveStone();
    void searchThorn();
    void moveShower();
    void moveVacuum();
    void moveSyringe();
    // False when a wound was finished: the rest of this move is skipped.
    bool pushPlunger(const stagekit::Touch& touch);
    void pullThorn(const stagekit::Touch& touch);
    void carryThorn();
    void moveIce();
    void moveSpray();
    void moveGermKiller();
    void moveNeedle();
    void moveCotton();
    // The cotton over blood 1 or 2.
    void dabBlood(int k);
    void moveScissors();
    void moveBandAid();
    // The close-up's block, a stitch, and the end after the ninth.
    bool stitchingOpen() const;
    void moveCloseUp();
    void makeStitch();
    void closeStitching();
    // The picker's choice clears the scene's "placed, not answered yet" flag.
    void bandAidChoiceTaken(int cut) override;
    // The ice's two targets, and the shiver and loops they share.
    void iceFinger();
    void iceSwelling();
    void startIceLoops(Phase1Tools::Flag& on, Phase1Tools::SoundId (&loops)[2]);
    void stopIceLoops(Phase1Tools::Flag& on, Phase1Tools::SoundId (&loops)[2]);
};
