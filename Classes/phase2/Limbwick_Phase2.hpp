#pragma once
// Limbwick_Phase2: the second treatment scene. The girl is seen in a mirror at the top right
// while her leg and thumb lie on the board; the tool tray holds thirteen buttons on three
// pages, one of them (the tube) serving pages 1 and 3, and the pulsing Next button leads to
// the third treatment scene. The frame (heads-up buttons, freezing, paging, exits) is
// TreatmentScene's; this class adds the scene's own set-up order, its tray, its page gates and
// lights, the tube's two pages, and its board.
//
// Sources: Limbwick_Phase2.cpp (the frame's set-up and hooks), Limbwick_Phase2Board.cpp (the
// board), Limbwick_Phase2Tools.cpp (the tools).

#include "phase2/Phase2Board.hpp"
#include "phase2/Phase2Tools.hpp"
#include "treatment/TreatmentScene.hpp"

namespace stagekit {
class Object;
class Scene;
} // namespace stagekit

class BandAidGlobalView;

class Limbwick_Phase2 : public TreatmentScene {
public:
    Limbwick_Phase2();

    // A new auto-released scene layer, set up; null when its set-up fails.
    static Limbwick_Phase2* create();
    // A new scene holding a new layer.
    static stagekit::Scene* scene();
    // The engine layer's set-up, then Scene_Setup.
    bool init() override;
    // Builds the scene: heads-up row, the mirror with the girl, the board with its tray, the
    // plaster designer; returns true.
    bool Scene_Setup();

    // --- the board (Limbwick_Phase2Board.cpp) ----------------------------------------------
    // Builds the board, the tray and the held tools, and starts the board moving.
    void Injury_Create();
    // Builds the plaster cast designer's nodes once.
    void Create_Plaster_View_Init();

    // --- the tray's pick-ups (Limbwick_Phase2Tools.cpp) -----------------------------------
    void BTN_IceAction(stagekit::Object* sender);
    void BTN_SisscerAction(stagekit::Object* sender);
    void BTN_TubeAction(stagekit::Object* sender);
    void BTN_SprayAction(stagekit::Object* sender);
    void BTN_CottonAction(stagekit::Object* sender);
    void BTN_ShowerAction(stagekit::Object* sender);
    void BTN_VaccumAction(stagekit::Object* sender);
    void BTN_BandageAction(stagekit::Object* sender);
    void BTN_InjectionAction(stagekit::Object* sender);
    void BTN_GermKillerAction(stagekit::Object* sender);
    // The knife (the button shows a knife; the tool cuts the pus out of the thumb).
    void BTN_PluckerAction(stagekit::Object* sender);
    void BTN_BeltAction(stagekit::Object* sender);
    // Opens the x-ray viewer.
    void BTN_XrayAction(stagekit::Object* sender);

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
    stagekit::Scene* nextScene() override;
    BandAidGlobalView* pickerHeld() const override;
    void trayPageEntering(int page) override;
    bool toolHeld() const override;
    bool closeUpOpen() const override;

    // The happy face laughs out loud once the injection is done, unless the germ killer or the
    // cotton is in the finger.
    bool laughAllowed() const;

    Phase2Board board;
    Phase2Tools tools;
    // The x (canvas) the held tube returns to: under its page-1 slot while the tube was last on
    // page 1, under its page-3 slot once it has been there.
    float tubeHomeX = 0;
    // The band-aid picker opened last (one per cut), which the back key closes. Not owning: a
    // child of this scene, which keeps it after it has hidden itself.
    BandAidGlobalView* BandagesView_phase2 = nullptr;

private:
    // The tray: its arrows, then the thirteen buttons in table order.
    void addToolTray();
    // The set-up's rise of page 1, with the tube on page 1 (the last step of Injury_Create).
    void riseFirstPage();
};
