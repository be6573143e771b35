#pragma once
// Limbwick_Phase2: the second treatment scene. The girl is seen in a mirror at the top right
// while her leg and thumb lie on the board; the tool tray holds thirteen buttons on three
// pages, one of them (the tube) serving pages 1 and 3, and the pulsing Next button leads to
// the third treatment scene. The frame (heads-up buttons, freezing, paging, exits, the
// band-aid's flow, the x-ray viewer and the plaster designer) is CastScene's; this class adds
// the scene's own set-up order, its tray, its page gates and lights, the tube's two pages, its
// board and its tools.
//
// Sources, as in every treatment scene (docs/treatment-scene.md): Limbwick_Phase2.cpp (the
// scene: set-up, tray, hooks), Limbwick_Phase2Board.cpp (the board and the leg's motions),
// Limbwick_Phase2Tools.cpp (the tool table, the pick-ups and the buttons' hide and show),
// Limbwick_Phase2Touch.cpp (the touch handlers and the moved blocks), Limbwick_Phase2PutBack.cpp
// (Reset_Flag and each tool's put-back), Limbwick_Phase2Done.cpp (the completions and the timed
// tool effects), Limbwick_Phase2Hosts.cpp (the scene's side of the x-ray viewer and the
// plaster designer).

#include "kit/SceneHolding.hpp"
#include "phase2/Phase2Board.hpp"
#include "phase2/Phase2Tools.hpp"
#include "treatment/CastScene.hpp"
#include "treatment/ToolRow.hpp"

#include <span>

namespace stagekit {
class Object;
class ParticleSystem;
class Scene;
} // namespace stagekit

class BandAidGlobalView;

class Limbwick_Phase2 : public CastScene, public SceneMaker<Limbwick_Phase2> {
public:
    Limbwick_Phase2();

    using SceneMaker<Limbwick_Phase2>::create;
    using SceneMaker<Limbwick_Phase2>::scene;
    // Builds the scene: heads-up row, the mirror with the girl, the board with its tray, the
    // plaster designer; returns true.
    bool Scene_Setup() override;

    // --- the board (Limbwick_Phase2Board.cpp) ----------------------------------------------
    // Builds the board, the tray and the held tools, and starts the board moving.
    void Injury_Create();
    // Builds the plaster cast designer's nodes once.
    void Create_Plaster_View_Init();
    // Puts every water drop at its place on the leg (nothing else changes).
    void Set_Water_Drop();

    // --- the pick-ups of this scene's own tray tools, each one row of the tool table
    // (Limbwick_Phase2Tools.cpp); the other BTN_*Actions are the frame's ---
    void BTN_SisscerAction(stagekit::Object* sender);

    // --- the tray buttons' hide and show (Limbwick_Phase2Tools.cpp) --------------------------
    void Ice_Close_Animation();
    void Sisscer_Close_Animation();
    void Tube_Close_Animation();
    void Spray_Close_Animation();
    void Cotton_Close_Animation();
    void Shower_Close_Animation();
    // Also swaps the shower and band-aid buttons and the plate for copies on the leg layer,
    // which the vacuum covers.
    void Vaccum_Close_Animation();
    void Bandages_Close_Animation();
    void Injection_Close_Animation();
    void GermKiller_Close_Animation();
    void Plucker_Close_Animation();
    void Belt_Close_Animation();
    void Ice_Open_Animation();
    void Sisscer_Open_Animation();
    void Tube_Open_Animation();
    void Spray_Open_Animation();
    void Cotton_Open_Animation();
    void Shower_Open_Animation();
    void Vaccum_Open_Animation();
    void Bandages_Open_Animation();
    void Injection_Open_Animation();
    void GermKiller_Open_Animation();
    void Plucker_Open_Animation();
    void Belt_Open_Animation();

    // --- the put-back (Limbwick_Phase2PutBack.cpp) -----------------------------------------
    // Puts back whatever is held, in the tool table's order.
    void Reset_Flag();

    // --- the timed tool effects (Limbwick_Phase2Done.cpp) ----------------------------------
    // The spray's loop: a puff, then a rest that fades the scratch under it.
    void Spray_Effect();
    // The hint at the next hair to cut; at the next scratch to spray.
    void Sisscer_Hint_Action();
    void Spray_Hint();
    // The cream squeeze at the reached mark or nail; its close (the tube back, finger down or
    // not); the tube's completion once every mark (and later the thumb) is creamed.
    void Tube_Animation();
    void Tube_Close();
    void Tube_Partical();
    // The end of the knife's pain reaction: the gate open again, the squash, the neutral face
    // and a cry (a one-shot timer of the knife's first cut).
    void Plucker_Sound_off(float dt);

    // --- the touch handlers and the moved blocks (Limbwick_Phase2Touch.cpp) ----------------
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    // Touch began: the x-ray window, the plaster taps, the roll, the stitches, in this order.
    void xtTouchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // Touch moved: the held tool follows the finger and does its work, block by block.
    void xtTouchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // Touch ended: the point logged, the stitches let go, the held tool put back.
    void xtTouchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // The two things picked from the board by a touch that begins at p (design points): the
    // stitches patch (once the thumb is creamed) and the plaster roll (while no plaster board
    // is open and the roll is not on the leg yet). True when the touch picked it.
    bool Stitches_Began(stagekit::Vec2 p);
    bool Roll_Began(stagekit::Vec2 p);
    // The moved blocks, in the dispatcher's order: the finger at p, prev its previous point
    // (design points); each runs only while its tool is held. The plunger's block returns true
    // when the injection completed, which ends the movement's work.
    void Stitches_Moved(stagekit::Vec2 p);
    void Ice_Moved(stagekit::Vec2 p);
    void Sisscer_Moved(stagekit::Vec2 p);
    void Tube_Moved(stagekit::Vec2 p);
    void Spray_Moved(stagekit::Vec2 p);
    void Cotton_Moved(stagekit::Vec2 p);
    void Shower_Moved(stagekit::Vec2 p);
    void Vaccum_Moved(stagekit::Vec2 p);
    void Bandages_Moved(stagekit::Vec2 p);
    void Injection_Moved(stagekit::Vec2 p);
    bool Plunger_Moved(stagekit::Vec2 p, stagekit::Vec2 prev);
    void GermKiller_Moved(stagekit::Vec2 p);
    void Plucker_Moved(stagekit::Vec2 p);
    void Belt_Moved(stagekit::Vec2 p);
    void Roll_Moved(stagekit::Vec2 p);

    // The tray buttons in table order (their index in the tray).
    enum Button : int {
        Ice,
        Scissors,
        Tube,
        Spray,
        Cotton,
        Shower,
        Vacuum,
        Bandage,
        Injection,
        GermKiller,
        Knife,
        Belt,
        Xray,
    };

protected:
    // --- the frame's hooks -----------------------------------------------------------------
    bool pageGateMet(int page) const override;
    void lightTrayButtons() override;
    void trayPageEntering(int page) override;
    bool toolInFinger() const override;
    bool toolWaiting() const override;
    bool closeUpOpen() const override;

    // The happy face laughs out loud once the injection is done, unless the germ killer or the
    // cotton is in the finger.
    bool laughAllowed() const override;

    Phase2Board board;
    Phase2Tools tools;
    // The x (canvas) the held tube returns to: under its page-1 slot while the tube was last on
    // page 1, under its page-3 slot once it has been there.
    float tubeHomeX = 0;
    // The band-aid picker opened last (one per cut; the frame's), by this scene's name for it.
    BandAidGlobalView*& BandagesView_phase2 = bandAidPicker;

private:
    // --- the board's build, in Injury_Create's order ----------------------------------------
    void addLegPieces();
    void addThumbPieces();
    void addLegInjuries();
    void addNailHairs();
    void addWaterDrops();
    void addHeldTools();
    // The tray: its arrows, then the thirteen buttons in table order.
    void addToolTray();
    // The set-up's rise of page 1, with the tube on page 1 (the last step of Injury_Create).
    void riseFirstPage();
    // Germs 1 and 3 rock forever, with durations drawn anew.
    void rockGerms();

    // --- the tool table and its steps (Limbwick_Phase2Tools.cpp) ----------------------------
    using Tool = ToolRow<Limbwick_Phase2, Phase2Tools, Phase2Board>;
    // The tray's tools and the roll, in Reset_Flag's order.
    static std::span<const Tool> toolTable();
    // The rows themselves, a static table (toolTable is the span over it).
    static const Tool kTools[];
    // The pick-up of the tool on tray button button, by its row (every BTN_*Action).
    void pickUp(int button) override;
    // One of the girl's expressions (nothing before she exists).
    void face(void (PatientRig::*expression)());
    // Gates: the tube on the thumb waits for the knife; the belt for the creamed thumb and the
    // stitches, and only once.
    bool Tube_Ready() const;
    bool Belt_Ready() const;
    // Each tool's own steps at its pick-up: first (its face, voice, resets and its own hint),
    // those once its button is hidden, and what follows the pop.
    void Ice_PickUp();
    void Sisscer_PickUp();
    void Tube_PickUp();
    void Spray_PickUp();
    void Cotton_PickUp();
    void Shower_PickUp();
    void Vaccum_PickUp();
    void Bandages_PickUp();
    void Injection_PickUp();
    void GermKiller_PickUp();
    void Plucker_PickUp();
    void Belt_PickUp();
    void Spray_FirstPuff();
    void GermKiller_Hint();
    void Spray_Lifted();
    void Cotton_Lifted();
    void Shower_DryDrops();
    void Shower_Lifted();
    void Vaccum_Lifted();
    // The hint at the next cream target of the held tube.
    void tubeHint();

    // --- each tool's own put-back steps (Limbwick_Phase2PutBack.cpp) ------------------------
    void Ice_PutBack();
    void Sisscer_PutBack();
    // The designer's knife goes back while its knife mode is on (the board stays).
    void PlasterKnife_PutBack();
    void Tube_PutBack();
    void Spray_PutBack();
    void Cotton_PutBack();
    void Shower_PutBack();
    void Vaccum_PutBack();
    void Injection_PutBack();
    void GermKiller_PutBack();
    void Plucker_PutBack();
    void Roll_PutBack();
    // One of the ice's loop pairs ends (if it plays): the sounds stop and the leg is at rest.
    void stopIceLoops(Phase2Tools::Flag& on, unsigned* ids);

    // --- the completions (Limbwick_Phase2Done.cpp) ------------------------------------------
    void Ice_Done();
    void Sisscer_Done();
    void Spray_Done();
    void Cotton_Done();
    void Shower_Done();
    void Vaccum_Done();
    // The plunger pushed home: the syringe glides home at once.
    void Injection_Done();
    void GermKiller_Done();
    // The knife's task: the pus cut out (the pus and its squirts fly off).
    void Plucker_Done();
    void Stitches_Done();

    // --- the scene's side of the x-ray viewer and the plaster designer (Limbwick_Phase2Hosts.cpp)
    bool xrayGateOpen() const override;
    std::vector<stagekit::Node*> xrayPictureNodes() const override;
    stagekit::Vec2 xrayBoneSpot() const override;
    void xrayTappedClose() override;
    stagekit::Sprite* plasterPlace(int plaster) override;
    bool plasterReady(int plaster) const override;
    void returnKnife() override;
    void plasterFirstOpened(int plaster) override;
    // The designer's knife goes back at once (after a cut): Reset_Flag with the knife held.
    void Dust_Plate_hide();
    // A plaster tap may open the designer: never over the x-ray viewer while it is up or
    // closing (its later BTN_ENABLE would give the tray back under the open board).
    bool plasterTapsAllowed() const;
};
