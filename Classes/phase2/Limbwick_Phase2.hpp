#pragma once
// Limbwick_Phase2: the second treatment scene. The girl is seen in a mirror at the top right
// while her leg and thumb lie on the board; the tool tray holds thirteen buttons on three
// pages, one of them (the tube) serving pages 1 and 3, and the pulsing Next button leads to
// the third treatment scene. The frame (heads-up buttons, freezing, paging, exits) is
// TreatmentScene's; this class adds the scene's own set-up order, its tray, its page gates and
// lights, the tube's two pages, and its board.
//
// Sources: Limbwick_Phase2.cpp (the frame's set-up and hooks), Limbwick_Phase2Board.cpp (the
// board), Limbwick_Phase2Tools.cpp (pick-ups, put-back, the buttons' hide and show),
// Limbwick_Phase2Done.cpp (completions, the spray's puffs, the tube's squeeze, the band-aid
// exchange), Limbwick_Phase2Steps.cpp (each tool's work per finger movement),
// Limbwick_Phase2Touch.cpp (the touch handlers), Limbwick_Phase2Cast.cpp (the x-ray viewer's
// and the plaster designer's side of the scene).

#include "phase2/Phase2Board.hpp"
#include "phase2/Phase2Tools.hpp"
#include "treatment/CastScene.hpp"

namespace stagekit {
class Object;
class ParticleSystem;
class Scene;
} // namespace stagekit

class BandAidGlobalView;

class Limbwick_Phase2 : public CastScene {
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
    // Puts every water drop at its place on the leg (nothing else changes).
    void Set_Water_Drop();
    // The leg layer at rest at its home; the sway restarted from rest; the pain squash, with
    // the sway back 0.6 s later.
    void STOP_LEG_MOVEMENT();
    void START_LEG_MOVEMENT();
    void LEG_SHOCK_EFFECT();
    // The end of the knife's pain reaction: the gate open again, the squash, the neutral face
    // and a cry (a one-shot timer of the knife's first cut).
    void Plucker_Sound_off(float dt);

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
    // Opens the x-ray viewer (once the belt is on the thumb).
    void BTN_XrayAction(stagekit::Object* sender);
    // The designer's knife goes back at once (after a cut): Reset_Flag with the knife held.
    void Dust_Plate_hide();
    // The two things picked from the board by a touch: the stitches patch (once the thumb is
    // creamed) and the plaster roll (while no plaster board is open and the roll is not on the
    // leg yet). True when the touch at p (design points) picked it.
    bool pickStitches(stagekit::Vec2 p);
    bool pickRoll(stagekit::Vec2 p);

    // --- put-back and the tray buttons' hide and show (Limbwick_Phase2Tools.cpp) ------------
    // Puts back whatever is held, in the scene's order.
    void Reset_Flag();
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
    // The hint at the next hair to cut; at the next scratch to spray.
    void Sisscer_Hint_Action();
    void Spray_Hint();

    // --- completions and timed effects (Limbwick_Phase2Done.cpp) ---------------------------
    // The spray's loop: a puff, then a rest that fades the scratch under it.
    void Spray_Effect();
    // The cream squeeze at the reached mark or nail; its close (the tube back, finger down or
    // not); the tube's completion once every mark (and later the thumb) is creamed.
    void Tube_Animation();
    void Tube_Close();
    void Tube_Partical();

    // --- the touch handlers (Limbwick_Phase2Touch.cpp) -------------------------------------
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    // Touch began: the x-ray window, the plaster taps, the roll, the stitches, in this order.
    void xtTouchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // Touch moved: the held tool follows the finger and does its work, block by block.
    void xtTouchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // Touch ended: the point logged, the stitches let go, the held tool put back.
    void xtTouchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // The same with one touch's points (began: in the layer's space; all: design points);
    // prev is the touch's previous point (the plunger and the strokes read it).
    void touchBeganAt(stagekit::Vec2 p);
    void touchMovedTo(stagekit::Vec2 p, stagekit::Vec2 prev);
    void touchEndedAt(stagekit::Vec2 p);
    // A plaster tap may open the designer: never over the x-ray viewer while it is up or
    // closing (its later BTN_ENABLE would give the tray back under the open board).
    bool plasterTapsAllowed() const;

    // --- each tool's work per finger movement (Limbwick_Phase2Steps.cpp) -------------------
    // The finger at p (design points) while the tool is held; prev is the finger's previous
    // point (the plunger counts only pushes up and to the left). The plunger's step returns
    // true when the injection completed, which ends the movement's work.
    void stitchesStep(stagekit::Vec2 p);
    void iceStep(stagekit::Vec2 p);
    void scissorsStep(stagekit::Vec2 p);
    void tubeStep(stagekit::Vec2 p);
    void sprayStep(stagekit::Vec2 p);
    void cottonStep(stagekit::Vec2 p);
    void showerStep(stagekit::Vec2 p);
    void vacuumStep(stagekit::Vec2 p);
    void bandAidStep(stagekit::Vec2 p);
    void injectionStep(stagekit::Vec2 p);
    bool plungerStep(stagekit::Vec2 p, stagekit::Vec2 prev);
    void germKillerStep(stagekit::Vec2 p);
    void knifeStep(stagekit::Vec2 p);
    void beltStep(stagekit::Vec2 p);
    void rollStep(stagekit::Vec2 p);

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
    void trayPageEntering(int page) override;
    bool toolInFinger() const override;
    bool toolWaiting() const override;
    bool closeUpOpen() const override;

    // The happy face laughs out loud once the injection is done, unless the germ killer or the
    // cotton is in the finger.
    bool laughAllowed() const;

    Phase2Board board;
    Phase2Tools tools;
    // The x (canvas) the held tube returns to: under its page-1 slot while the tube was last on
    // page 1, under its page-3 slot once it has been there.
    float tubeHomeX = 0;
    // The band-aid picker opened last (one per cut; the frame's), by this scene's name for it.
    BandAidGlobalView*& BandagesView_phase2 = bandAidPicker;

private:
    // The board's build, in order.
    void addLegPieces();
    void addThumbPieces();
    void addLegInjuries();
    void addNailHairs();
    void addWaterDrops();
    void addHeldTools();
    // Germs 1 and 3 rock forever, with durations drawn anew.
    void rockGerms();
    // The hint at the next cream target of the held tube; at the germ still alive.
    void tubeHint();
    // The completions and the lights they may switch on.
    void Ice_Done();
    void Sisscer_Done();
    void Spray_Done();
    void Cotton_Done();
    void Shower_Done();
    void Vaccum_Done();
    void GermKiller_Done();
    void Knife_Done();
    void Stitches_Done();
    void lightNextArrowIfPage1Done();
    void lightNextArrowIfPage2Done();
    // A finish burst at the node's position, added to parent at z; it becomes finishParticle.
    void burstAt(const stagekit::Node* at, stagekit::Node* parent, int z);
    // One of the ice's loop pairs ends (if it plays): the sounds stop and the leg is at rest.
    void stopIceLoops(Phase2Tools::Flag& on, unsigned* ids);
    // The leg layer stopped, at scale 1 and no turn, where it is (a tool's leg reset); the
    // same with the sway started again.
    void resetLeg();
    void swayLegInPlace();
    // The tray button of a tool: hidden, shown.
    void hideButton(Button b);
    void showButton(Button b);
    // The usual open animation: the button back, the frame free, the put-back chime.
    void openTool(Button b, bool chime = true);
    // The leg's shiver under the ice.
    void shiverLeg();
    // One of the girl's expressions (nothing before she exists).
    void face(void (PatientRig::*expression)());
    // One-shot timers of the scene (cancelled with all its timers): the sad face after the
    // syringe docks, the tired face after a germ is killed.
    void sadLater(float dt);
    void tiredLater(float dt);

    // --- the x-ray viewer's host side (Limbwick_Phase2Cast.cpp) ----------------------------
    bool xrayGateOpen() const override;
    std::vector<stagekit::Node*> xrayPictureNodes() const override;
    stagekit::Vec2 xrayBoneSpot() const override;
    void xrayTappedClose() override;

    // --- the plaster designer's host side (Limbwick_Phase2Cast.cpp) ------------------------
    stagekit::Sprite* plasterPlace(int plaster) override;
    bool plasterReady(int plaster) const override;
    void returnKnife() override;
    void plasterFirstOpened(int plaster) override;

    // The tray: its arrows, then the thirteen buttons in table order.
    void addToolTray();
    // The set-up's rise of page 1, with the tube on page 1 (the last step of Injury_Create).
    void riseFirstPage();
};
