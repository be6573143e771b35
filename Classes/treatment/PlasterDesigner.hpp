#pragma once
// PlasterDesigner: the plaster cast designer of the second and third treatment scenes. A tap
// on a plaster on the patient opens a full-screen board on which the child colours a large
// picture of that plaster with six bottles, may start again from a clean plaster (eraser) or
// cut it away (knife), and confirms with the tick, which bakes the drawing, cut to the
// plaster's outline, onto the plaster on the patient. Tapping the baked plaster reopens the
// board with the drawing on it. One board is open at a time.
//
// The scene owns the designer, implements PlasterDesignerHost and calls the touch hooks
// below from its touch handlers (see docs/designer.md). What differs between the scenes is
// the PlasterDesignerConfig.

#include "treatment/PlasterDesignerConfig.hpp"

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Object.hpp"
#include "stagekit/core/Ref.hpp"

#include <vector>

namespace stagekit {
class Image;
class Menu;
class MenuItem;
class Node;
class RenderTexture;
class Sprite;
} // namespace stagekit

class MaskNode;
class PlasterDesignerHost;

class PlasterDesigner : public stagekit::Object {
public:
    // The six bottles' colours, by bottle index (the bottle's tag modulo 6).
    static const stagekit::Color3B kBottleColours[6];
    // The tick panel's parked y (canvas): a reopen waits until the tick is back there.
    static constexpr float kParkedButtonY = -166;

    // One plaster's flags and nodes. Every node the designer removes later is held here, so
    // a removal after the node already left is a no-op rather than a stale pointer.
    struct Plaster {
        PlasterSpec spec;
        bool opened = false;  // its board has been opened once
        bool onBoard = false; // its board is up
        bool cut = false;     // the knife cut it away; never cleared
        stagekit::Ref<stagekit::Sprite> baked;
        stagekit::Ref<stagekit::Sprite> stencil;
        stagekit::Ref<stagekit::Sprite> surface;
        stagekit::Ref<stagekit::RenderTexture> drawing;
        stagekit::Ref<MaskNode> boardMask;
    };

    // A new auto-released designer for host (not owned: the host owns the designer).
    static PlasterDesigner* create(PlasterDesignerHost* host, const PlasterDesignerConfig& config);
    // Keeps the host and the scene's table; builds nothing yet.
    bool init(PlasterDesignerHost* host, const PlasterDesignerConfig& config);
    ~PlasterDesigner() override;

    // --- building and opening ------------------------------------------------------------
    // Builds the brush, backdrop, board, bottles, buttons and baked plasters (once).
    void Create_Plaster_View_Init();
    // Opens (or rebuilds) the board for plaster 1 / plaster 2.
    void Create_Plaster_Veiw() { openBoard(1); }
    void Create_Plaster_Veiw2() { openBoard(2); }
    // Opens (or rebuilds) the board for the plaster numbered n.
    void openBoard(int n);
    // The bottles and buttons slide in; the board comes up.
    void Show_Menu();
    // The bottles and buttons slide out; the board and backdrop go after them.
    void Hide_Menu();
    // Parks the backdrop and unfreezes the frame.
    void Remove_Pencils();

    // --- buttons -------------------------------------------------------------------------
    // A colour bottle: the brush takes its colour.
    void PencilThumbAction(stagekit::Object* sender);
    // The eraser: the board starts again from a clean plaster.
    void EraserAction(stagekit::Object* sender);
    // The knife button (fires at touch-began): the knife comes into the finger.
    void ScissorAction(stagekit::Object* sender);
    // The tick: the drawing is baked onto the plaster and the board closes.
    void RightAction(stagekit::Object* sender);
    // Bakes picture, cut to mask's outline, onto the chosen plaster on the patient.
    void maskedSpriteWithSprite(stagekit::Sprite* picture, stagekit::Sprite* mask, float ox,
                                float oy);
    // The knife button hides / comes back with the put-back sound.
    void Sisscer_Close_Animation2();
    void Sisscer_Open_Animation2();

    // --- the scene's touch hooks ---------------------------------------------------------
    // Touch began: the reopen taps, then the first-opening taps. True when a board opened.
    bool plasterTaps(stagekit::Vec2 p);
    // The two halves, for a scene that tests something between them.
    bool reopenTaps(stagekit::Vec2 p);
    bool firstOpenTaps(stagekit::Vec2 p);
    // Touch moved (window points): the knife, then the stroke.
    void touchMoved(stagekit::Vec2 cur, stagekit::Vec2 prev);
    void knifeMoved(stagekit::Vec2 p);
    void strokeMoved(stagekit::Vec2 cur, stagekit::Vec2 prev);
    // The knife branch of the scene's Reset_Flag: the knife goes back while knifeMode is on.
    void resetKnife();

    // --- state ---------------------------------------------------------------------------
    bool built() const { return built_; }
    bool designerOpen() const { return designerOpen_; }
    bool drawingOn() const { return drawingOn_; }
    bool knifeMode() const { return knifeMode_; }
    bool boardRestarted() const { return boardRestarted_; }
    int plasterChoice() const { return plasterChoice_; }
    // Plaster n's flags and nodes (null for a number the scene does not have).
    const Plaster* plaster(int n) const;
    stagekit::Sprite* brush() const { return brush_.get(); }
    stagekit::Sprite* backdrop() const { return backdrop_.get(); }
    stagekit::Sprite* board() const { return board_.get(); }
    stagekit::Sprite* boardCopy() const { return boardCopy_.get(); }
    stagekit::Menu* bottlePanel(int index) const { return bottlePanels_[index].get(); }
    stagekit::MenuItem* bottle(int index) const { return bottles_[index].get(); }
    stagekit::Menu* eraserPanel() const { return eraserPanel_.get(); }
    stagekit::Menu* tickPanel() const { return tickPanel_.get(); }
    stagekit::Menu* knifeMenu() const { return knifeMenu_.get(); }
    stagekit::MenuItem* tickButton() const { return tickButton_.get(); }

private:
    Plaster* find(int n);
    Plaster* chosen() { return find(plasterChoice_); }
    // Opens plaster pl's board from a tap (the shared steps of every opening tap).
    void openFromTap(Plaster& pl);
    // The tick's capture of pl's drawing, read back (null without a render texture).
    stagekit::Image* captureDrawing(const Plaster& pl);
    // Cuts the chosen plaster away (the knife's last step).
    void cutAway(Plaster& pl);
    // Takes a board mask out of the scene and out of its process-wide pointer.
    void dropBoardMask(Plaster& pl);
    // The buttons' menus taking touches or not.
    void setButtonsEnabled(bool enabled);
    // The tick panel stands at its parked place (not on its way).
    bool tickParked() const;
    // Squashes a button to 0.8 s and back in 0.2 s.
    static void squash(stagekit::Node* node);

    // Not owning: the scene owns the designer.
    PlasterDesignerHost* host_ = nullptr;
    PlasterDesignerConfig config_;
    std::vector<Plaster> plasters_;

    bool built_ = false;
    bool designerOpen_ = false;
    bool drawingOn_ = false;
    bool knifeMode_ = false;
    bool boardRestarted_ = false;
    int plasterChoice_ = 0;
    int bottleTagCounter_ = 0;

    stagekit::Ref<stagekit::Sprite> brush_;
    stagekit::Ref<stagekit::Sprite> backdrop_;
    stagekit::Ref<stagekit::Sprite> board_;
    // Shared by both plasters' masks: the board picture the hole is punched in.
    stagekit::Ref<stagekit::Sprite> boardCopy_;
    // The tick's capture, made (cleared) when a board opens so that the tick's frame does not
    // make a canvas-size texture too; drawn into once by the tick, which lets it go.
    stagekit::Ref<stagekit::RenderTexture> capture_;
    stagekit::Ref<stagekit::Menu> bottlePanels_[6];
    stagekit::Ref<stagekit::MenuItem> bottles_[6];
    stagekit::Ref<stagekit::Menu> eraserPanel_;
    stagekit::Ref<stagekit::MenuItem> eraserButton_;
    stagekit::Ref<stagekit::Menu> tickPanel_;
    stagekit::Ref<stagekit::MenuItem> tickButton_;
    stagekit::Ref<stagekit::Menu> knifeMenu_;
    stagekit::Ref<stagekit::MenuItem> knifeButton_;
};
