#pragma once
// Design: the design studio, the last scene of the game's road. The nail salon's paint button
// saves a picture of the painted hand and opens the studio, which shows that picture as its
// background (or a plain drawing board when there is none) for the child to paint over with a
// brush in one of 24 palette entries (an eraser, a rainbow mode and 22 colours) and 12 brush
// shapes, and to decorate with clip-art stickers from two sets. Five category buttons at the
// bottom choose the strip shown above them; the fifth clears the drawing and sends every
// sticker away. The home button leads to the title, the back key and the platform's
// "ChangeLabelSelector" message to the character choice. Nothing made here is saved.
//
// Set-up, panels and menu callbacks: Design.cpp; touches, painting and stickers:
// DesignTouch.cpp. See docs/studio.md.

#include "studio/RainbowWalk.hpp"

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Layer.hpp"

#include <array>
#include <string>

class NUVScroll;
class NUVScrollingMenu;
namespace stagekit {
class MenuItem;
class Node;
class Object;
class RenderTexture;
class Scene;
class Sprite;
class Value;
} // namespace stagekit

// The studio's five strips, written by its set-up (not owning: children of the studio; null
// once that studio is gone).
extern NUVScroll* Paint1_Button_Panel_Menu;   // palette display: the colours, takes no taps
extern NUVScroll* Paint2_Button_Panel_Menu;   // palette: lies over the display, takes the taps
extern NUVScroll* Brush_Button_Panel_Menu;    // brush shapes
extern NUVScroll* Buttons_Button_Panel_Menu;  // clip-art set 1
extern NUVScroll* Stickers_Button_Panel_Menu; // clip-art set 2

class Design : public stagekit::Layer {
public:
    // Palette entries: 1 the eraser, 2 the rainbow, 3..24 colours.
    static constexpr int kPaletteEntries = 24;
    static constexpr int kEraserEntry = 1;
    static constexpr int kRainbowEntry = 2;
    static constexpr int kBrushShapes = 12;
    static constexpr int kClipArtPerSet = 10;
    // Item tags: an item's number is its tag minus its strip's base.
    static constexpr int kBrushTagBase = 1000;
    static constexpr int kPaletteTagBase = 2000;
    static constexpr int kClipArt1TagBase = 3000;
    static constexpr int kClipArt2TagBase = 4000;
    // Category row: palette, brushes, clip-art set 1, clip-art set 2, clear.
    static constexpr int kCategoryPalette = 101;
    static constexpr int kCategoryBrushes = 102;
    static constexpr int kCategoryClipArt1 = 103;
    static constexpr int kCategoryClipArt2 = 104;
    static constexpr int kCategoryClear = 105;
    // Stickers carry tags from this one upwards in placing order.
    static constexpr int kFirstStickerTag = 999999;

    ~Design() override;
    // A new scene holding a new studio.
    static stagekit::Scene* scene();
    // A new auto-released studio, set up; null when its set-up fails.
    static Design* create();
    bool init() override;

    // Hides every strip, switches its touch off and scrolls it back to its start.
    void Hide_All_Panel();
    // Palette item: the entry hops; eraser, rainbow or a colour becomes the brush's paint.
    void Paint1_Menu_Touch(stagekit::Object* sender);
    // Brush item: the brush takes that shape (a different shape ends the eraser).
    void Brush_Menu_Touch(stagekit::Object* sender);
    // Clip-art item of set 1: a sticker drops where the tap ended and slides into the picture.
    void Buttons_Menu_Touch(stagekit::Object* sender);
    // Clip-art item of set 2: the same with the second set.
    void Stickers_Menu_Touch(stagekit::Object* sender);
    // Category item: shows its strip, or (clear) empties the drawing and sends stickers away.
    void Scrolling_Menu_Touch(stagekit::Object* sender);
    // One step of the rainbow walk; the brush takes its colour. Called after each stamp of a
    // stroke while the rainbow entry is chosen (it is no timer despite its name).
    void Change_Color_Scheduler();

    // The home button, sticker selection, or a dot of paint.
    void touchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // Drags, mirrors or pinches the selected sticker, or paints a stroke.
    void touchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // Lets go of the sticker; one-finger mode again.
    void touchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // A cancelled touch (the app lost focus) ends like a release.
    void touchesCancelled(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    // Back to the character choice, silencing every effect.
    void keyBackClicked() override;
    // The platform's "ChangeLabelSelector" message: back to the character choice.
    void ChangeLabelSelector(stagekit::Node* sender, const stagekit::Value& params);

    // Where the salon's snapshot is read from: the writable directory's "Image_Save.png".
    static std::string savedPicturePath();

    // For tests.
    stagekit::Sprite* background() const { return background_; }
    stagekit::RenderTexture* drawingCanvas() const { return drawingCanvas_; }
    stagekit::Sprite* designBrush() const { return designBrush_; }
    stagekit::Sprite* homeButton() const { return homeButton_; }
    NUVScrollingMenu* categoryMenu() const { return categoryMenu_; }
    // Item n (1..24) of the palette display strip or the palette strip.
    stagekit::MenuItem* displayItem(int n) const { return displayItems_.at(n - 1); }
    stagekit::MenuItem* paletteItem(int n) const { return paletteItems_.at(n - 1); }
    stagekit::Color3B chosenColour() const { return chosenColour_; }
    int rainbowMode() const { return rainbowMode_; }
    const RainbowWalk& rainbow() const { return rainbow_; }
    int selectedSticker() const { return selectedSticker_; }
    int stickerCount() const { return stickerCount_; }
    int touchMode() const { return touchMode_; }
    stagekit::Vec2 touchPoint() const { return touchPoint_; }

private:
    // One of the studio's sprite panels, and the table of them in adding order (Design.cpp).
    struct PanelRow;
    static const PanelRow kPanels[];
    // One strip (or the category row) with its items, and the table of them in adding order:
    // among the equal z of the strips the later one is drawn on top (Design.cpp).
    struct StripRow;
    static const StripRow kStrips[];

    // The saved picture, loaded afresh from its file, or the default drawing board.
    void addBackground();
    void addPanels();
    void addStrips();
    // Item n (from 1) of the row's strip, kept where the row says.
    stagekit::MenuItem* addStripItem(const StripRow& row, int n);
    // A clip-art item of the set whose tags start after tagBase: its sticker drops.
    void clipArtTapped(stagekit::Object* sender, int tagBase, const char* pattern);
    // Drops a sticker of the picture where the last strip tap ended.
    void dropSticker(const std::string& picture);
    // Draws the brush at p into the canvas (between the canvas's begin and end).
    void stamp(stagekit::Vec2 p);
    // Paints a stroke from prev to cur: one stamp per point of distance, the last at cur.
    void paintStroke(stagekit::Vec2 cur, stagekit::Vec2 prev);
    // The selected sticker under two fingers, or dragged and mirrored by one.
    void moveSticker(const stagekit::TouchSet& touches, stagekit::Node* sticker);
    void endTouch();

    stagekit::Size winSize_;
    // Children of the layer (the layer holds them).
    stagekit::Sprite* background_ = nullptr;
    stagekit::RenderTexture* drawingCanvas_ = nullptr;
    stagekit::Sprite* designBrush_ = nullptr;
    stagekit::Sprite* mainPanel_ = nullptr;
    stagekit::Sprite* lowerPanel_ = nullptr;
    stagekit::Sprite* homeButton_ = nullptr;
    NUVScrollingMenu* categoryMenu_ = nullptr;
    // The studio's own strips; the callbacks use these rather than the process-wide pointers,
    // which a newer studio overwrites while this one may still be on its way out.
    NUVScroll* displayStrip_ = nullptr;
    NUVScroll* paletteStrip_ = nullptr;
    NUVScroll* brushStrip_ = nullptr;
    NUVScroll* clipArt1Strip_ = nullptr;
    NUVScroll* clipArt2Strip_ = nullptr;
    std::array<stagekit::MenuItem*, kPaletteEntries> displayItems_{};
    std::array<stagekit::MenuItem*, kPaletteEntries> paletteItems_{};

    stagekit::Color3B chosenColour_{0, 0, 0};
    int rainbowMode_ = 0;
    RainbowWalk rainbow_;
    int selectedSticker_ = 0;
    int stickerCount_ = 0;
    // 1: one finger drags the selected sticker; 2: two fingers went down or a pinch ran,
    // until the touch ends.
    int touchMode_ = 1;
    stagekit::Vec2 touchPoint_;
};
