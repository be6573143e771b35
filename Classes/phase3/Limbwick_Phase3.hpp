#pragma once
// Limbwick_Phase3: the third treatment scene, on the thumb. The girl is seen in the mirror of
// the second scene; the tool tray holds thirteen buttons on three pages and the pulsing Next
// button leads on to the nail salon. Unlike the first two scenes it starts free: page 1, the
// arrows and the Next button are in place and working from the first frame. The frame
// (heads-up buttons, freezing, paging, exits) is TreatmentScene's; this class adds the scene's
// own set-up order, its tray, its page gates and light, the pending sway of a popped big germ,
// its board, its touch dispatcher, the dragged x-ray plate (the shared XrayViewer) and the
// thumb plaster's designer (the shared PlasterDesigner, built at the first tap on the plaster).
//
// Sources: Limbwick_Phase3.cpp (the frame's set-up and hooks), Limbwick_Phase3Board.cpp (the
// board and the leg's motions), Limbwick_Phase3Tools.cpp (the tools), Limbwick_Phase3Touch.cpp
// (touch began, moved and ended, one block per held tool), Limbwick_Phase3Germs.cpp (the big
// germs' grab, stretch, pop and release), Limbwick_Phase3Xray.cpp (the x-ray viewer's hooks),
// Limbwick_Phase3Designer.cpp (the plaster designer's hooks).

#include "phase3/Phase3Board.hpp"
#include "phase3/Phase3Tools.hpp"
#include "treatment/CastScene.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolRow.hpp"

#include <span>

namespace stagekit {
class Event;
class Object;
class Scene;
class TouchSet;
} // namespace stagekit

class BandAidGlobalView;

class Limbwick_Phase3 : public CastScene {
public:
    Limbwick_Phase3();

    // A new auto-released scene layer, set up; null when its set-up fails.
    static Limbwick_Phase3* create();
    // A new scene holding a new layer.
    static stagekit::Scene* scene();
    // The engine layer's set-up, then Scene_Setup.
    bool init() override;
    // Builds the scene: heads-up row, the mirror with the girl, the board with its tray;
    // returns true.
    bool Scene_Setup();

    // --- the board (Limbwick_Phase3Board.cpp) ----------------------------------------------
    // Builds the board, the tray and the held tools, and starts the board moving.
    void Injury_Create();
    // Puts the 50 drops at their places on the hand, whatever their state.
    void Set_Water_Drop();
    // The two skin bumps and their thorns on the leg layer.
    void forkCreate();
    // The thorn wiggle timer: one draw picks a thorn by its lowest bit.
    void forkRotate(float dt);
    // The leg at rest: no action, scale 1, no turn, at its home.
    void STOP_LEG_MOVEMENT();
    // The leg's sway again, from rest.
    void START_LEG_MOVEMENT();
    // The pain squash, then the sway again 0.6 s later.
    void LEG_SHOCK_EFFECT();
    // The pending reaction: 1 the neutral face and a still leg, 2 "go gently"; always cleared.
    void Play_Sound_Effect();
    // A big germ's endless idle (its turns, its pulse and its own two frames).
    void bigGermIdle(int germ);

    // --- the tray's pick-ups (Limbwick_Phase3Tools.cpp) -----------------------------------
    void BTN_ShowerAction(stagekit::Object* sender);
    void BTN_VaccumAction(stagekit::Object* sender);
    void BTN_InjectionAction(stagekit::Object* sender);
    void BTN_GermKillerAction(stagekit::Object* sender);
    // The knife, which cuts the pus out of the thumb.
    void BTN_CutterAction(stagekit::Object* sender);
    void BTN_PluckerAction(stagekit::Object* sender);
    void BTN_IceAction(stagekit::Object* sender);
    void BTN_SprayAction(stagekit::Object* sender);
    void BTN_BandageAction(stagekit::Object* sender);
    void BTN_CottonAction(stagekit::Object* sender);
    // Brings out the x-ray plate, which the finger drags over the thumb.
    void BTN_XrayAction(stagekit::Object* sender);
    // Only once the x-ray is done.
    void BTN_TubeAction(stagekit::Object* sender);
    // Only once the cream and the stitches are on, and until the belt is on.
    void BTN_BeltAction(stagekit::Object* sender);

    // --- put-back and the tray buttons' hiding and return ----------------------------------
    // The held tools back, in a fixed order (every touch end, and the flows that end a hold).
    void Reset_Flag();
    void Shower_Close_Animation();
    void Vaccum_Close_Animation();
    void Injection_Close_Animation();
    void Cutter_Close_Animation();
    void GermKiller_Close_Animation();
    void Plucker_Close_Animation();
    void Ice_Close_Animation();
    void Spray_Close_Animation();
    void Bandages_Close_Animation();
    void Cotton_Close_Animation();
    void Tube_Close_Animation();
    void Belt_Close_Animation();
    void Shower_Open_Animation();
    void Vaccum_Open_Animation();
    void Injection_Open_Animation();
    void Cutter_Open_Animation();
    void GermKiller_Open_Animation();
    void Plucker_Open_Animation();
    void Ice_Open_Animation();
    void Spray_Open_Animation();
    void Bandages_Open_Animation();
    void Cotton_Open_Animation();
    void Tube_Open_Animation();
    void Belt_Open_Animation();

    // --- what a tool's move does when its task is finished (the touch dispatcher calls these;
    // each sets its done flag, lights the arrow by its page's rule and bursts) ---------------
    void completeShower();
    void completeVacuum();
    void completeInjection();
    // The pus flies off too.
    void completeKnife();
    void completeGermKiller();
    void completeIce();
    void completeCotton();
    // The belt's move over nail 1 (with the stitches on): the plaster shows, the ring hides;
    // the first time the belt is done.
    void beltOnNail();
    // The band-aid's move onto the visible cut: it stays there and the picker opens.
    void bandAidOnCut();

    // --- timed flows of single tools ------------------------------------------------------
    // The spray's puff timer, which also fades the target and completes the spray.
    void Spray_Effect();
    // The hint beside the spray target while it is still seen.
    void Spray_Hint();
    // The knife's cry, 1 s after its first cut.
    void Plucker_Sound_off();
    // The dish comes in for a pulled thorn, and goes out with the dropped one.
    void Dust_Plate_Show();
    void Dust_Plate_hide();
    // The tube on the nail: it squeezes, the cream goes on, then the stitches slide in.
    void Tube_Animation();
    void Tube_Partical();
    void Tube_Close();
    // The stitches: picked at touch-began, following the finger, dropped on the thumb.
    void Stitches_Began(stagekit::Vec2 point);
    void Stitches_Moved(stagekit::Vec2 point);
    // The big germs' idle again after a spring-back; the frame free again after a pop.
    void Germ_Effect();
    void Big_Germ_Active();
    // Closes the x-ray viewer.
    void remove_xray_screen();

    // --- touch (Limbwick_Phase3Touch.cpp) ----------------------------------------------------
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    // Eye-follow, the big-germ grab, the x-ray window tap, the stitches pick (then the
    // plaster taps' place).
    void xtTouchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // Eye-follow, then one block per held tool in a fixed order.
    void xtTouchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // Eye-follow stops, the held tools go back, the stitches are let go, the big germ released.
    void xtTouchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event) override;

    // --- the big germs (Limbwick_Phase3Germs.cpp) ------------------------------------------
    // The stretch factor for a finger distance (design points) from the grab point; type 1 is
    // the only type there is (any other gives 1).
    static float fun_getScale(int distance, int type);
    // An angle in [-180, 0) turned into [180, 360); any other angle unchanged (the points are
    // not used).
    static float changingAngleAccordingToCoordinateSystem1(stagekit::Vec2 from, stagekit::Vec2 to,
                                                           float angle);
    // Touch began at p: the first big germ under the finger is grabbed (germ 0 first).
    void Big_Germ_Grab(stagekit::Vec2 p);
    // Touch moved: the held germ turns towards the finger, stretches, and pops far enough away.
    void Big_Germ_Stretch(stagekit::Vec2 p);
    // Touch ended: a popped germ flies to the dish, a held one springs home.
    void Big_Germ_Release();

    // The first tap on the thumb plaster may open the plaster designer: the belt has been on
    // the nail, the designer is not open and the x-ray viewer is not up or closing.
    bool plasterTapAllowed() const;

    // The tray buttons in table order (their index in the tray).
    enum Button : int {
        Shower,
        Vacuum,
        Injection,
        GermKiller,
        Knife,
        Plucker,
        Ice,
        Spray,
        Bandage,
        Cotton,
        Xray,
        Tube,
        Belt,
    };

    // The pending mood a popped big germ leaves: the neutral face and the leg's sway again at
    // the next BTN_ENABLE.
    static constexpr int kMoodNeutralAndSway = MoodState::kNeutralAndSway;

protected:
    // --- the frame's hooks -----------------------------------------------------------------
    bool pageGateMet(int page) const override;
    void lightTrayButtons() override;
    void settleMood() override;
    stagekit::Scene* nextScene() override;
    bool toolInFinger() const override;
    bool toolWaiting() const override;
    bool closeUpOpen() const override;

    // The happy face laughs out loud once the injection is done, unless the germ killer is in
    // the finger.
    bool laughAllowed() const;

    // The rig's faces as one-shot timers (cancelled with every other timer of the scene).
    void normalLater(float dt);
    void sadLater(float dt);
    void tiredLater(float dt);

    // --- the moved blocks, in their order (Limbwick_Phase3Touch.cpp); prev is the finger's
    // previous place. Injection_Moved is true when the injection finished: the move ends there.
    void Shower_Moved(stagekit::Vec2 p);
    void Vaccum_Moved(stagekit::Vec2 p);
    bool Injection_Moved(stagekit::Vec2 p, stagekit::Vec2 prev);
    void Cutter_Moved(stagekit::Vec2 p);
    void GermKiller_Moved(stagekit::Vec2 p);
    void Plucker_Moved(stagekit::Vec2 p);
    void Thorn_Pull_Moved(stagekit::Vec2 p, stagekit::Vec2 prev);
    void Thorn_Carry_Moved(stagekit::Vec2 p);
    void Ice_Moved(stagekit::Vec2 p);
    void Spray_Moved(stagekit::Vec2 p);
    void Bandage_Moved(stagekit::Vec2 p);
    void Cotton_Moved(stagekit::Vec2 p);
    void Tube_Moved(stagekit::Vec2 p);
    void Belt_Moved(stagekit::Vec2 p);
    // The germ killer's hit on small germ k (0 or 2): the blast, the cry, the hint to the other.
    void killSmallGerm(int k);

    // --- the plaster designer's hooks (Limbwick_Phase3Designer.cpp) --------------------------
    stagekit::Sprite* plasterPlace(int plaster) override;
    bool plasterReady(int plaster) const override;
    void returnKnife() override;
    void plasterFirstOpened(int plaster) override;
    void plasterCutAway(int plaster) override;

    // --- the x-ray viewer's hooks (Limbwick_Phase3Xray.cpp) ---------------------------------
    std::vector<stagekit::Node*> xrayPictureNodes() const override;
    stagekit::Vec2 xrayBoneSpot() const override;
    // The nextArrow is lit once every condition of page holds (after a completion there).
    void lightArrowFor(int page);
    // The completion sparkle at a design point on parent, kept as finishParticle.
    void finishAt(stagekit::Node* parent, stagekit::Vec2 at, int z);
    // The leg stopped, scale 1 and no turn, where it stands.
    void stillLeg();
    // stillLeg and the sway again (START_LEG_MOVEMENT without the return home).
    void restartSway();
    // The tray button of a tool.
    const ItemMenu& button(Button which) const;

    Phase3Board board;
    Phase3Tools tools;
    // The band-aid picker opened last (the frame's), by this scene's name for it.
    BandAidGlobalView*& BandagesView_phase3 = bandAidPicker;

private:
    // --- the tool table and its steps (Limbwick_Phase3Tools.cpp) ----------------------------
    using Tool = ToolRow<Limbwick_Phase3, Phase3Tools, Phase3Board>;
    // The tray's tools, the x-ray plate and the designer's knife, in Reset_Flag's order.
    static std::span<const Tool> toolTable();
    // The rows themselves, a static table (toolTable is the span over it).
    static const Tool kTools[];
    // The pick-up of the tool on the tray button which, by its row.
    void pickUp(Button which);
    // Gates: the tube once the x-ray is done; the belt between the stitches and its own use.
    bool Tube_Ready() const;
    bool Belt_Ready() const;
    // Each tool's own steps at its pick-up: first (its face, voice, resets and its own hint),
    // those once its button is hidden, and what follows the pop.
    void Shower_PickUp();
    void Shower_DryDrops();
    void Shower_Lifted();
    void Vaccum_PickUp();
    void Vaccum_Lifted();
    void Injection_PickUp();
    void Cutter_PickUp();
    void GermKiller_PickUp();
    void Plucker_PickUp();
    void Ice_PickUp();
    void Spray_PickUp();
    void Spray_FirstPuff();
    void Spray_Lifted();
    void Bandages_PickUp();
    void Cotton_PickUp();
    void Cotton_Lifted();
    void Tube_PickUp();

    // --- each tool's own put-back steps (Limbwick_Phase3PutBack.cpp) ------------------------
    void Shower_PutBack();
    void Vaccum_PutBack();
    void Injection_PutBack();
    void Cutter_PutBack();
    void GermKiller_PutBack();
    void Plucker_PutBack();
    void Ice_PutBack();
    void Spray_PutBack();
    void Cotton_PutBack();
    // The x-ray plate still in the finger goes back through the viewer.
    void Xray_PutBack();
    void Tube_PutBack();
    // The plaster designer's knife, while it is in the finger.
    void PlasterKnife_PutBack();

    // The tray: its arrows, then the thirteen buttons in table order.
    void addToolTray();
    // Parts of Injury_Create.
    void addHandPieces();
    void addNailsAndCovers();
    void addWaterDrops();
    void addHeldTools();
    // The picker's choice clears the scene's "placed, not answered yet" flag.
    void bandAidChoiceTaken(int cut) override;
};
