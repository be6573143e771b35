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
#include "phase1/Phase1Tools.hpp"
#include "treatment/TreatmentScene.hpp"

namespace stagekit {
class Object;
class Scene;
} // namespace stagekit

class Limbwick_Phase1 : public TreatmentScene {
public:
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
    Limbwick_Phase1();

    // --- the frame's hooks -----------------------------------------------------------------
    bool pageGateMet(int page) const override;
    void lightTrayButtons() override;
    stagekit::Scene* nextScene() override;
    void closePicker() override;
    bool toolHeld() const override;
    bool closeUpOpen() const override;

    // The happy face laughs out loud once the injection is done, unless the germ killer, the
    // ice, the cotton or the spray is in the finger.
    bool laughAllowed() const;

    Phase1Board board;
    Phase1Tools tools;

private:
    // The parts of Injury_Create, in its order.
    void addLegPieces();
    void addWaterDrops();
    void placeLayout();
    void addInjectionHints();
    // The tray and its arrows, then the set-up's rise of page 1.
    void addToolTray();
    void addHeldTools();
};
