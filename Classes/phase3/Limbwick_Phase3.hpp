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
// Sources, as in every treatment scene (docs/treatment-scene.md): Limbwick_Phase3.cpp (the
// scene: set-up, tray, hooks), Limbwick_Phase3Board.cpp (the board and the leg's motions),
// Limbwick_Phase3Tools.cpp (the tool table, the pick-ups and the buttons' hide and show),
// Limbwick_Phase3Touch.cpp (the touch handlers and the moved blocks), Limbwick_Phase3PutBack.cpp
// (Reset_Flag and each tool's put-back), Limbwick_Phase3Done.cpp (the completions and the timed
// tool effects), Limbwick_Phase3Hosts.cpp (the scene's side of the x-ray viewer, the plaster
// designer and the band-aid's flow); and this scene's own, Limbwick_Phase3Germs.cpp (the big
// germs' grab, stretch, pop and release).

#include "kit/SceneHolding.hpp"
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

class Limbwick_Phase3 : public CastScene, public SceneMaker<Limbwick_Phase3> {
public:
    Limbwick_Phase3();

    using SceneMaker<Limbwick_Phase3>::create;
    using SceneMaker<Limbwick_Phase3>::scene;
    // Builds the scene: heads-up row, the mirror with the girl, the board with its tray;
    // returns true.
    bool Scene_Setup() override;

    // --- the board (Limbwick_Phase3Board.cpp) ----------------------------------------------
    // Builds the board, the tray and the held tools, and starts the board moving.
    void Injury_Create();
    // Puts the 50 drops at their places on the hand, whatever their state.
    void Set_Water_Drop();
    // The two skin bumps and their thorns on the leg layer.
    void forkCreate();
    // The thorn wiggle timer: one draw picks a thorn by its lowest bit.
    void forkRotate(float dt);
    // The pending reaction: 1 the neutral face and a still leg, 2 "go gently"; always cleared.
    void Play_Sound_Effect();
    // A big germ's endless idle (its turns, its pulse and its own two frames).
    void bigGermIdle(int germ);

    // --- the pick-ups of this scene's own tray tools, each one row of the tool table
    // (Limbwick_Phase3Tools.cpp); the other BTN_*Actions are the frame's ---
    // The knife, which cuts the pus out of the thumb.
    void BTN_CutterAction(stagekit::Object* sender);

    // --- the put-back (Limbwick_Phase3PutBack.cpp) -----------------------------------------
    // The held tools back, in the tool table's order (every touch end, and the flows that end a
    // hold).
    void Reset_Flag();

    // --- the tray buttons' hide and show (Limbwick_Phase3Tools.cpp) --------------------------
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

    // --- the completions (Limbwick_Phase3Done.cpp): the done flag, the next arrow by its page's
    // rule, the sparkle
    void Shower_Done();
    void Vaccum_Done();
    // The plunger pushed home: the syringe glides home at once.
    void Injection_Done();
    // The knife's task: the pus cut out (the pus and its squirts fly off).
    void Cutter_Done();
    void GermKiller_Done();
    // Both thorns out, the last one dropped in the dish.
    void Plucker_Done();
    void Ice_Done();
    void Spray_Done();
    void Cotton_Done();
    // The stitches on the thumb: the belt's button lights.
    void Stitches_Done();

    // --- the timed tool effects (Limbwick_Phase3Done.cpp) ----------------------------------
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
    // Closes the x-ray viewer (Limbwick_Phase3Hosts.cpp).
    void remove_xray_screen();

    // --- the touch handlers and the moved blocks (Limbwick_Phase3Touch.cpp) ----------------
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
    // The stitches: picked at touch-began while they are not on the thumb yet, following the
    // finger, dropped on the thumb.
    void Stitches_Began(stagekit::Vec2 point);
    void Stitches_Moved(stagekit::Vec2 point);
    // The belt's move over nail 1 (with the stitches on): the plaster shows, the ring hides;
    // the first time the belt is done.
    void beltOnNail();
    // The band-aid's move onto the visible cut: it stays there and the picker opens.
    void bandAidOnCut();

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
    // The big germs' idle again after a spring-back; the frame free again after a pop.
    void Germ_Effect();
    void Big_Germ_Active();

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
    bool toolInFinger() const override;
    bool toolWaiting() const override;
    bool closeUpOpen() const override;

    // The happy face laughs out loud once the injection is done, unless the germ killer is in
    // the finger.
    bool laughAllowed() const override;

    // --- the moved blocks, in the dispatcher's order (Limbwick_Phase3Touch.cpp); prev is the
    // finger's previous place. The plunger's block returns true when the injection completed,
    // which ends the movement's work.
    void Shower_Moved(stagekit::Vec2 p);
    void Vaccum_Moved(stagekit::Vec2 p);
    void Injection_Moved(stagekit::Vec2 p);
    bool Plunger_Moved(stagekit::Vec2 p, stagekit::Vec2 prev);
    void Cutter_Moved(stagekit::Vec2 p);
    void GermKiller_Moved(stagekit::Vec2 p);
    void Plucker_Moved(stagekit::Vec2 p);
    void Thorn_Pull_Moved(stagekit::Vec2 p, stagekit::Vec2 prev);
    void Thorn_Carry_Moved(stagekit::Vec2 p);
    void Ice_Moved(stagekit::Vec2 p);
    void Spray_Moved(stagekit::Vec2 p);
    void Bandages_Moved(stagekit::Vec2 p);
    void Cotton_Moved(stagekit::Vec2 p);
    void Tube_Moved(stagekit::Vec2 p);
    void Belt_Moved(stagekit::Vec2 p);
    // The germ killer's hit on small germ k (0 or 2): the blast, the cry, the hint to the other.
    void killSmallGerm(int k);

    // --- the scene's side of the x-ray viewer and the plaster designer (Limbwick_Phase3Hosts.cpp)
    std::vector<stagekit::Node*> xrayPictureNodes() const override;
    stagekit::Vec2 xrayBoneSpot() const override;
    stagekit::Sprite* plasterPlace(int plaster) override;
    bool plasterReady(int plaster) const override;
    void returnKnife() override;
    void plasterFirstOpened(int plaster) override;
    void plasterCutAway(int plaster) override;

    // The leg stopped where it stands (scale 1, no turn) and swaying again: START_LEG_MOVEMENT
    // without the return home (Limbwick_Phase3Board.cpp).
    void restartSway();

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
    // The pick-up of the tool on tray button button, by its row (every BTN_*Action).
    void pickUp(int button) override;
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
    // The picker's choice clears the scene's "placed, not answered yet" flag
    // (Limbwick_Phase3Hosts.cpp).
    void bandAidChoiceTaken(int cut) override;
};
