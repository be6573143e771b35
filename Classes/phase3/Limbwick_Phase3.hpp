#pragma once
// Limbwick_Phase3: the third treatment scene, on the thumb. The girl is seen in the mirror of
// the second scene; the tool tray holds thirteen buttons on three pages and the pulsing Next
// button leads on to the nail salon. Unlike the first two scenes it starts free: page 1, the
// arrows and the Next button are in place and working from the first frame. The frame
// (heads-up buttons, freezing, paging, exits) is TreatmentScene's; this class adds the scene's
// own set-up order, its tray, its page gates and light, the pending sway of a popped big germ,
// and its board.
//
// Sources: Limbwick_Phase3.cpp (the frame's set-up and hooks), Limbwick_Phase3Board.cpp (the
// board and the leg's motions), Limbwick_Phase3Tools.cpp (the tools).

#include "phase3/Phase3Board.hpp"
#include "phase3/Phase3Tools.hpp"
#include "treatment/TreatmentScene.hpp"

namespace stagekit {
class Object;
class Scene;
} // namespace stagekit

class BandAidGlobalView;

class Limbwick_Phase3 : public TreatmentScene {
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
    // The leg at rest: no action, scale 1, no turn, at its home.
    void STOP_LEG_MOVEMENT();
    // The leg's sway again, from rest.
    void START_LEG_MOVEMENT();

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
    void BTN_TubeAction(stagekit::Object* sender);
    void BTN_BeltAction(stagekit::Object* sender);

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
    static constexpr int kMoodNeutralAndSway = 3333;

protected:
    // --- the frame's hooks -----------------------------------------------------------------
    bool pageGateMet(int page) const override;
    void lightTrayButtons() override;
    void settleMood() override;
    stagekit::Scene* nextScene() override;
    BandAidGlobalView* pickerHeld() const override;
    bool toolHeld() const override;
    bool closeUpOpen() const override;

    // The happy face laughs out loud once the injection is done, unless the germ killer is in
    // the finger.
    bool laughAllowed() const;

    Phase3Board board;
    Phase3Tools tools;
    // The band-aid picker opened last, which the back key closes. Not owning: a child of this
    // scene, which keeps it after it has hidden itself.
    BandAidGlobalView* BandagesView_phase3 = nullptr;

private:
    // The tray: its arrows, then the thirteen buttons in table order.
    void addToolTray();
};
