#pragma once
// Limbwick_Phase1: the first treatment scene. The girl looks on from close up while her leg,
// on the leg layer, shows one of three random layouts of injuries; the tool tray holds twelve
// tools on three pages and the pulsing Next button leads to the second treatment scene. The
// frame (heads-up buttons, freezing, paging, exits, the band-aid's flow) is TreatmentScene's;
// this class adds the scene's own set-up order, its tray, its page gates and lights, its board
// and its tools.
//
// Sources, as in every treatment scene (docs/treatment-scene.md): Limbwick_Phase1.cpp (the
// scene: set-up, tray, hooks), Limbwick_Phase1Board.cpp (the board and the leg's motions),
// Limbwick_Phase1Tools.cpp (the tool table, the pick-ups and the buttons' hide and show),
// Limbwick_Phase1Touch.cpp (the touch handlers and the moved blocks), Limbwick_Phase1PutBack.cpp
// (Reset_Flag and each tool's put-back), Limbwick_Phase1Done.cpp (the completions and the timed
// tool effects), Limbwick_Phase1Hosts.cpp (the scene's side of the shared pieces), and this
// scene's own Limbwick_Phase1CloseUp.cpp (the stitching close-up).

#include "kit/SceneHolding.hpp"
#include "phase1/Phase1Board.hpp"
#include "phase1/Phase1CloseUp.hpp"
#include "phase1/Phase1Tools.hpp"
#include "treatment/ToolRow.hpp"
#include "treatment/TreatmentScene.hpp"

#include <span>

namespace stagekit {
class Event;
class Node;
class Object;
class Scene;
class Touch;
class TouchSet;
} // namespace stagekit

class PatientRig;

class Limbwick_Phase1 : public TreatmentScene, public SceneMaker<Limbwick_Phase1> {
public:
    Limbwick_Phase1();

    using SceneMaker<Limbwick_Phase1>::create;
    using SceneMaker<Limbwick_Phase1>::scene;
    // Builds the scene: heads-up row, the girl, the board with its tray; returns true.
    bool Scene_Setup() override;

    // --- the board (Limbwick_Phase1Board.cpp) ------------------------------------------------
    // Builds the leg's injury board, the tray and the held tools, and starts the board moving.
    void Injury_Create();
    // Every water drop back to its place on the leg (its drip goes on from there).
    void Set_Water_Drop();
    // The three skin bumps and thorns, placed by the layout.
    void forkCreate();
    // Every second: one thorn still in the skin and not gripped may wiggle.
    void forkRotate(float dt);
    // The leg's sway again, unless a pulled thorn is still being dealt with.
    void START_LEG_MOVEMENT() override;

    // --- the pick-ups of this scene's own tray tools, each one row of the tool table
    // (Limbwick_Phase1Tools.cpp); the other BTN_*Actions are the frame's ---
    void BTN_StoneAction(stagekit::Object* sender);
    void BTN_NeedleAction(stagekit::Object* sender);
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

    // --- the put-back (Limbwick_Phase1PutBack.cpp) -------------------------------------------
    // Puts back every tool whose held flag is set, in the tool table's order.
    void Reset_Flag();

    // --- the timed tool effects (Limbwick_Phase1Done.cpp) ------------------------------------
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

    // --- the stitching close-up (Limbwick_Phase1CloseUp.cpp) ---------------------------------
    // Opens the close-up of the cut over the scene; the finger then stitches.
    void Leg_View();

    // --- the touch handlers (Limbwick_Phase1Touch.cpp) ---------------------------------------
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
    // --- the frame's hooks -------------------------------------------------------------------
    bool pageGateMet(int page) const override;
    void lightTrayButtons() override;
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
    // --- the board's build, in Injury_Create's order ------------------------------------------
    void addLegPieces();
    // The rest of the leg's pieces, right after them: the germs, the dirt, the cut's blood and
    // threads, and its band-aid.
    void addGermAndCutPieces();
    void addWaterDrops();
    void placeLayout();
    void addInjectionHints();
    // The tray and its arrows, then the set-up's rise of page 1.
    void addToolTray();
    void addHeldTools();

    // --- the tool table and its steps (Limbwick_Phase1Tools.cpp) ------------------------------
    using Tool = ToolRow<Limbwick_Phase1, Phase1Tools, Phase1Board>;
    // The twelve tools, in Reset_Flag's order.
    static std::span<const Tool> toolTable();
    // The rows themselves, a static table (toolTable is the span over it).
    static const Tool kTools[];
    // The pick-up of the tool on tray button button, by its row (every BTN_*Action).
    void pickUp(int button) override;
    // Gates: the needle once the ice, the spray and the germ killer are done; the cotton once the
    // needle is; the band-aid until it was applied; the scissors once it was.
    bool Needle_Ready() const;
    bool Cotton_Ready() const;
    bool Bandages_Ready() const;
    bool Sisscer_Ready() const;
    // Each tool's own steps at its pick-up: first (its face, voice, resets and its own hint),
    // the spray's first puff once its button is hidden, and what follows the pop.
    void Plucker_PickUp();
    void Shower_PickUp();
    void Vaccum_PickUp();
    void Injection_PickUp();
    void Stone_PickUp();
    void Ice_PickUp();
    void Spray_PickUp();
    void GermKiller_PickUp();
    void Cotton_PickUp();
    void Bandages_PickUp();
    void Sisscer_PickUp();
    void Spray_FirstPuff();
    void Shower_Lifted();
    void Vaccum_Lifted();
    void Spray_Lifted();
    void Cotton_Lifted();
    void Sisscer_Lifted();

    // --- each tool's own put-back steps (Limbwick_Phase1PutBack.cpp) -------------------------
    void Stone_PutBack();
    void Plucker_PutBack();
    void Shower_PutBack();
    void Vaccum_PutBack();
    void Injection_PutBack();
    void Ice_PutBack();
    void Spray_PutBack();
    void GermKiller_PutBack();
    void Cotton_PutBack();
    void Sisscer_PutBack();

    // --- the moved blocks, in the dispatcher's order (Limbwick_Phase1Touch.cpp): the finger at
    // p, prev its previous point (design points); each runs only while its tool state holds ---
    void Stone_Moved(stagekit::Vec2 p);
    void Plucker_Moved(stagekit::Vec2 p);
    void Shower_Moved(stagekit::Vec2 p);
    void Vaccum_Moved(stagekit::Vec2 p);
    void Injection_Moved(stagekit::Vec2 p);
    // True when a wound was finished: the rest of this move is skipped.
    bool Plunger_Moved(stagekit::Vec2 p, stagekit::Vec2 prev);
    void Thorn_Pull_Moved(stagekit::Vec2 p, stagekit::Vec2 prev);
    void Thorn_Carry_Moved(stagekit::Vec2 p);
    void Ice_Moved(stagekit::Vec2 p);
    void Spray_Moved(stagekit::Vec2 p);
    void GermKiller_Moved(stagekit::Vec2 p);
    void Needle_Moved(stagekit::Vec2 p);
    void Cotton_Moved(stagekit::Vec2 p);
    void Sisscer_Moved(stagekit::Vec2 p);
    void Bandages_Moved(stagekit::Vec2 p);
    // The ice's two targets, and the shiver and loops they share.
    void iceFinger();
    void iceSwelling();
    void startIceLoops(Phase1Tools::Flag& on, Phase1Tools::SoundId (&loops)[2]);
    void stopIceLoops(Phase1Tools::Flag& on, Phase1Tools::SoundId (&loops)[2]);
    // The cotton over blood 1 or 2.
    void dabBlood(int k);

    // --- the completions (Limbwick_Phase1Done.cpp) -------------------------------------------
    void Stone_Done();
    void Plucker_Done();
    void Shower_Done();
    void Vaccum_Done();
    // A docked wound is given its injection: the sparkle, the syringe home at once; the task is
    // done with the third wound.
    void Injection_Done();
    void Ice_Done();
    void Spray_Done();
    void GermKiller_Done();
    void Cotton_Done();
    void Sisscer_Done();

    // --- the stitching close-up (Limbwick_Phase1CloseUp.cpp) ---------------------------------
    // Its block, first in every move while it is open; a stitch; the end after the ninth.
    bool stitchingOpen() const;
    void Stitching_Moved(stagekit::Vec2 p);
    void makeStitch();
    void closeStitching();

    // --- the scene's side of the shared pieces (Limbwick_Phase1Hosts.cpp) --------------------
    // The picker's choice clears the scene's "placed, not answered yet" flag.
    void bandAidChoiceTaken(int cut) override;
};
