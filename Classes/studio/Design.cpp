#include "studio/Design.hpp"

#include "common/BridgeExit.hpp"
#include "common/SceneNavigation.hpp"
#include "common/demoClass.hpp"
#include "kit/Canvas.hpp"
#include "kit/CanvasGeometry.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVScrollview.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/SceneHolding.hpp"

#include "stagekit/core/BadFiles.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/PictureWriter.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <cstdint>
#include <iterator>

using namespace stagekit;

NUVScroll* Paint1_Button_Panel_Menu = nullptr;
NUVScroll* Paint2_Button_Panel_Menu = nullptr;
NUVScroll* Brush_Button_Panel_Menu = nullptr;
NUVScroll* Buttons_Button_Panel_Menu = nullptr;
NUVScroll* Stickers_Button_Panel_Menu = nullptr;

namespace {

using canvas::design;

// The salon's snapshot of the painted hand, written just before the studio opens.
// written-file: "Image_Save.png"
constexpr const char* kSavedPicture = "Image_Save.png";
// Shown when there is no readable snapshot; drawn at its own size.
constexpr const char* kDefaultBackground = "Background_Drawing.png";

constexpr const char* kMenuSound = "S_Scissor.m4a";

// The colours of palette entries 3..24 (entry i at index i - 3).
constexpr Color3B paletteColourTable[] = {
    {235, 0, 0},     {89, 100, 0},   {100, 150, 236}, {122, 0, 0},     {208, 28, 112},
    {235, 138, 0},   {231, 182, 1},  {227, 206, 100}, {0, 0, 0},       {120, 236, 50},
    {32, 0, 236},    {30, 146, 146}, {38, 170, 208},  {135, 36, 132},  {177, 0, 236},
    {147, 40, 10},   {235, 36, 132}, {185, 133, 57},  {222, 191, 163}, {230, 231, 131},
    {122, 123, 124}, {38, 43, 26},
};
static_assert(std::size(paletteColourTable) == Design::kPaletteEntries - 2);

// Every strip's row runs along the lower panel (canvas point; only its y places the row).
constexpr Vec2 kStripPosition{100, 190};
// Between strip items: the window width times 10 / 768, cut to whole points.
constexpr int kStripPadding = static_cast<int>(canvas::kDesignWidth * 10 / canvas::kWidth);
// The category row sits on the main panel, its items 35 canvas units apart.
constexpr Vec2 kCategoryPosition{384, 65};
constexpr float kCategoryGap = 35;
constexpr int kCategories = 5;

// Panels: the main panel under the category row, the lower panel under the strips.
constexpr Vec2 kMainPanelPosition{384, 64};
constexpr Vec2 kLowerPanelPosition{384, 189};
constexpr float kPanelScaleX = 1.2f;
constexpr float kPanelScaleY = 1.15f;
constexpr Vec2 kHomePosition{630, 750};

// A palette tap makes the entry hop (canvas units, scaled by sy) and drop back at once.
constexpr float kHopDuration = 0.15f;
constexpr float kHopRise = 25;
constexpr float kHopHeight = 15;

// A dropped sticker slides to the middle of the picture.
constexpr Vec2 kStickerRest{370, 450};
constexpr float kStickerSlide = 0.5f;
// Where the clear button sends the stickers (design points), far outside the window.
constexpr Vec2 kStickerAway{54665464.0f, 6465465856.0f};

// The palette entry of a palette item's tag, or 0 when the tag is not one.
int entryOf(int tag, int base, int count) {
    const int n = tag - base;
    return n >= 1 && n <= count ? n : 0;
}

} // namespace

Design::~Design() {
    // The process-wide pointers must not outlive the strips they name; a newer studio may
    // already have written its own.
    for (NUVScroll** global :
         {&Paint1_Button_Panel_Menu, &Paint2_Button_Panel_Menu, &Brush_Button_Panel_Menu,
          &Buttons_Button_Panel_Menu, &Stickers_Button_Panel_Menu})
        for (NUVScroll* own :
             {displayStrip_, paletteStrip_, brushStrip_, clipArt1Strip_, clipArt2Strip_})
            if (*global && *global == own) *global = nullptr;
}

Scene* Design::scene() {
    return sceneHolding<Design>();
}

Design* Design::create() {
    return createAutoreleased<Design>();
}

std::string Design::savedPicturePath() {
    return FileUtils::getWritablePath() + kSavedPicture;
}

bool Design::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    winSize_ = Director::getInstance()->getWinSize();

    demoClass::ShowFullScreenAd();

    stickerCount_ = 0;
    selectedSticker_ = 0;
    rainbow_ = RainbowWalk();
    touchMode_ = 1;
    rainbowMode_ = 0;

    addBackground();

    drawingCanvas_ =
        RenderTexture::create(static_cast<int>(winSize_.width), static_cast<int>(winSize_.height));
    if (!drawingCanvas_) return false;
    drawingCanvas_->setPosition(winSize_.width / 2, winSize_.height / 2);
    addChild(drawingCanvas_, 0);

    // The brush is only ever drawn into the canvas; behind the background it never shows.
    designBrush_ = NUVImage::imageAdd("Main_Brush_1.png");
    designBrush_->setScaleX(canvas::sx);
    designBrush_->setScaleY(canvas::sy);
    designBrush_->setColor({255, 0, 0});
    addChild(designBrush_, -1);

    addPanels();
    addStrips();

    Hide_All_Panel();
    // The studio opens on the palette.
    for (NUVScroll* strip : {displayStrip_, paletteStrip_}) {
        strip->applyHidden(false);
        strip->touchOff(false);
    }

    bridge_exit::registerChangeLabel(this);

    demoClass::NUVPromotion_ShowHomeScreenPopup(false);
    return true;
}

void Design::addBackground() {
    // The snapshot is read from its file on every visit: the cache may still hold the picture
    // of an earlier visit under the same path. A file that is there but holds no picture
    // (empty, cut short, a directory) counts as no snapshot.
    const std::string path = savedPicturePath();
    // Something there that is no file (a directory, a pipe, a device) is never opened: a
    // pipe would block the studio's set-up.
    if (!FileUtils::isFileExist(path) && FileUtils::isAnythingAt(path))
        BadFiles::report(path, "saved picture " + path +
                                   " is not a regular file; the studio shows its drawing board");
    // The salon's picture just taken comes from memory while its file is written: the same
    // pixels the file reads back as, without reading it back in this frame.
    Texture2D* saved = nullptr;
    if (Image* written = PictureWriter::takeWritten(path))
        saved = Texture2D::createWithImage(written);
    else if (FileUtils::isFileExist(path))
        saved = TextureCache::getInstance()->reloadImage(path);
    background_ = saved ? Sprite::createWithTexture(saved) : NUVImage::imageAdd(kDefaultBackground);
    background_->setPosition(winSize_.width / 2, winSize_.height / 2);
    addChild(background_, 0);
}

struct Design::PanelRow {
    const char* picture;
    Vec2 at; // canvas
    // Per axis; the same factor twice is a uniform scale.
    Vec2 scale;
    int z;
    Sprite* Design::*sprite;
};

// The main panel under the category row, the lower panel under the strips, the home button.
// The home button is no menu item: touch-began tests its box, so the same finger never paints
// under it.
const Design::PanelRow Design::kPanels[] = {
    {"Mainpanel.png",
     kMainPanelPosition,
     {kPanelScaleX * canvas::sx, kPanelScaleY* canvas::sy},
     0,
     &Design::mainPanel_},
    {"panel_down.png",
     kLowerPanelPosition,
     {kPanelScaleX * canvas::sx, kPanelScaleY* canvas::sy},
     0,
     &Design::lowerPanel_},
    {"home.png", kHomePosition, {canvas::s, canvas::s}, 10, &Design::homeButton_},
};

void Design::addPanels() {
    for (const PanelRow& row : kPanels) {
        const Vec2 p = design(row.at);
        Sprite* panel = NUVImage::imageAdd(this, row.picture, p.x, p.y);
        panel->setScaleX(row.scale.x);
        panel->setScaleY(row.scale.y);
        if (row.z != 0) reorderChild(panel, row.z);
        this->*row.sprite = panel;
    }
}

namespace {

// Where a strip's item pictures come from: the palette's entries (the eraser, the rainbow,
// then the row's pencil), or the row's "%d" pattern numbered from 1.
enum class StripPictures : std::uint8_t { Palette, Numbered };

// The picture of palette entry n: the eraser, the rainbow, or a pencil of the given layer.
std::string palettePicture(int n, const char* pencil) {
    if (n == Design::kEraserEntry) return "eraser.png";
    if (n == Design::kRainbowEntry) return "multicolor.png";
    return pencil;
}

} // namespace

struct Design::StripRow {
    const char* picture = nullptr;
    StripPictures pictures = StripPictures::Numbered;
    int count = 0;
    // Item n's tag is tagBase + n (0: the items carry no tag).
    int tagBase = 0;
    // What a tap on an item calls (null: nothing).
    void (Design::*callback)(Object*) = nullptr;
    // Items 3.. are tinted with the palette colours, each leaving its colour in chosenColour.
    bool tinted = false;
    // The strip's member and its process-wide pointer; null: the category row, a scrolling
    // menu of its own (not a strip).
    NUVScroll* Design::*strip = nullptr;
    NUVScroll** global = nullptr;
    // Where its items are kept (null: not kept).
    std::array<MenuItem*, kPaletteEntries> Design::*items = nullptr;
};

// asset-range: "Mainpanel_%d_paint.png" 1-5
// asset-range: "Main_Brush_%d.png" 1-12
// asset-range: "Category1_Clip_Art_%d.png" 1-10
// asset-range: "Category2_Clip_Art_%d.png" 1-10
const Design::StripRow Design::kStrips[] = {
    // The display strip shows the colours: white pencils tinted with their entries' colours.
    // Its items take no action (the palette strip over it takes the taps).
    {.picture = "pencil-icon01.png",
     .pictures = StripPictures::Palette,
     .count = kPaletteEntries,
     .tinted = true,
     .strip = &Design::displayStrip_,
     .global = &Paint1_Button_Panel_Menu,
     .items = &Design::displayItems_},
    // The palette strip lies exactly over it: the pencils' outlines and shine, and the taps.
    {.picture = "pencil-icon02.png",
     .pictures = StripPictures::Palette,
     .count = kPaletteEntries,
     .tagBase = kPaletteTagBase,
     .callback = &Design::Paint1_Menu_Touch,
     .strip = &Design::paletteStrip_,
     .global = &Paint2_Button_Panel_Menu,
     .items = &Design::paletteItems_},
    {.picture = "Mainpanel_%d_paint.png",
     .count = kCategories,
     .tagBase = kCategoryPalette - 1,
     .callback = &Design::Scrolling_Menu_Touch},
    {.picture = "Main_Brush_%d.png",
     .count = kBrushShapes,
     .tagBase = kBrushTagBase,
     .callback = &Design::Brush_Menu_Touch,
     .strip = &Design::brushStrip_,
     .global = &Brush_Button_Panel_Menu},
    {.picture = "Category1_Clip_Art_%d.png",
     .count = kClipArtPerSet,
     .tagBase = kClipArt1TagBase,
     .callback = &Design::Buttons_Menu_Touch,
     .strip = &Design::clipArt1Strip_,
     .global = &Buttons_Button_Panel_Menu},
    {.picture = "Category2_Clip_Art_%d.png",
     .count = kClipArtPerSet,
     .tagBase = kClipArt2TagBase,
     .callback = &Design::Stickers_Menu_Touch,
     .strip = &Design::clipArt2Strip_,
     .global = &Stickers_Button_Panel_Menu},
};

void Design::addStrips() {
    const Vec2 stripAt = design(kStripPosition);
    for (const StripRow& row : kStrips) {
        auto* items = new NUVArray();
        for (int n = 1; n <= row.count; ++n) items->setObject(addStripItem(row, n));
        if (row.strip) {
            NUVScroll* strip =
                NUVScroll::create(items, kStripPadding, stripAt, SlideDirectionHorizontal);
            addChild(strip, 0);
            this->*row.strip = strip;
            continue;
        }
        categoryMenu_ = NUVScrollingMenu::createWithArray(items);
        categoryMenu_->alignItemsHorizontallyWithPadding(kCategoryGap * canvas::sx);
        const Vec2 at = design(kCategoryPosition);
        categoryMenu_->setPosition(at.x, at.y);
        addChild(categoryMenu_, 0);
    }
    // The process-wide pointers once every strip is made.
    for (const StripRow& row : kStrips)
        if (row.global) *row.global = this->*row.strip;
}

MenuItem* Design::addStripItem(const StripRow& row, int n) {
    // An item shows its picture in both states, at the per-axis scale.
    const std::string picture = row.pictures == StripPictures::Palette
                                    ? palettePicture(n, row.picture)
                                    : NUVString::stringWithFormat(row.picture, n)->fetchstring();
    MenuItemImage* item = NUVButtonImage::imageAdd(picture, picture, this, row.callback);
    if (!row.callback) item->setTarget<Design>(nullptr, nullptr);
    item->setScaleX(canvas::sx);
    item->setScaleY(canvas::sy);
    if (row.tagBase) item->setTag(row.tagBase + n);
    if (row.tinted && n > kRainbowEntry) {
        chosenColour_ = paletteColourTable[n - 3];
        item->setColor(chosenColour_);
    }
    if (row.items) (this->*row.items)[static_cast<std::size_t>(n - 1)] = item;
    return item;
}

void Design::Hide_All_Panel() {
    for (NUVScroll* strip :
         {brushStrip_, displayStrip_, paletteStrip_, clipArt1Strip_, clipArt2Strip_}) {
        strip->applyHidden(true);
        strip->touchOff(true);
        strip->resetPosition();
    }
}

void Design::Scrolling_Menu_Touch(Object* sender) {
    NUVSound::playEffect(kMenuSound);
    const int c = static_cast<Node*>(sender)->getTag();
    if (c == kCategoryClear) {
        drawingCanvas_->beginWithClear(0, 0, 0, 0);
        drawingCanvas_->end();
        for (int tag = kFirstStickerTag; tag < kFirstStickerTag + stickerCount_; ++tag) {
            if (Node* sticker = getChildByTag(tag)) {
                // A sticker still sliding in would otherwise slide back into view.
                sticker->stopAllActions();
                sticker->setPosition(kStickerAway);
            }
        }
        return;
    }
    NUVScroll* shown[2] = {};
    switch (c) {
    case kCategoryPalette:
        shown[0] = displayStrip_;
        shown[1] = paletteStrip_;
        break;
    case kCategoryBrushes:
        shown[0] = brushStrip_;
        break;
    case kCategoryClipArt1:
        shown[0] = clipArt1Strip_;
        break;
    case kCategoryClipArt2:
        shown[0] = clipArt2Strip_;
        break;
    default:
        return;
    }
    Hide_All_Panel();
    for (NUVScroll* strip : shown) {
        if (!strip) continue;
        strip->applyHidden(false);
        strip->touchOff(false);
    }
}

void Design::Paint1_Menu_Touch(Object* sender) {
    NUVSound::playEffect(kMenuSound);
    const int i = entryOf(static_cast<Node*>(sender)->getTag(), kPaletteTagBase, kPaletteEntries);
    if (i == 0) return;
    for (MenuItem* item : {displayItems_[i - 1], paletteItems_[i - 1]})
        NUVButtonImage::applyAction(
            item, NUVSequence::applySequence(
                      NUVJumpBy::applyJump(kHopDuration, 0, kHopRise * canvas::sy,
                                           kHopHeight * canvas::sy, 1),
                      NUVJumpBy::applyJump(0, 0, -kHopRise * canvas::sy, 0, 1), nullptr));
    rainbowMode_ = i == kRainbowEntry ? 1 : 0;
    if (i > kRainbowEntry) chosenColour_ = paletteColourTable[i - 3];
    designBrush_->setColor(chosenColour_);
    // The eraser's stamps take paint away where the brush picture is opaque.
    designBrush_->setBlendFunc(i == kEraserEntry ? BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}
                                                 : BlendFunc::premultiplied());
}

void Design::Brush_Menu_Touch(Object* sender) {
    NUVSound::playEffect(kMenuSound);
    const int n = entryOf(static_cast<Node*>(sender)->getTag(), kBrushTagBase, kBrushShapes);
    if (n == 0) return;
    Texture2D* texture = TextureCache::getInstance()->addImage(
        NUVString::stringWithFormat("Main_Brush_%d.png", n)->fetchstring());
    if (!texture || texture == designBrush_->getTexture()) return;
    // The sprite keeps its texture rectangle (the shapes share one size). A new shape ends
    // the eraser: the brush paints normally again.
    designBrush_->setTexture(texture);
    designBrush_->setBlendFunc(BlendFunc::premultiplied());
}

void Design::Buttons_Menu_Touch(Object* sender) {
    clipArtTapped(sender, kClipArt1TagBase, "Category1_Clip_Art_%d.png");
}

void Design::Stickers_Menu_Touch(Object* sender) {
    clipArtTapped(sender, kClipArt2TagBase, "Category2_Clip_Art_%d.png");
}

void Design::clipArtTapped(Object* sender, int tagBase, const char* pattern) {
    NUVSound::playEffect(kMenuSound);
    const int n = entryOf(static_cast<Node*>(sender)->getTag(), tagBase, kClipArtPerSet);
    if (n == 0) return;
    dropSticker(NUVString::stringWithFormat(pattern, n)->fetchstring());
}

void Design::dropSticker(const std::string& picture) {
    Sprite* sticker = NUVImage::imageAdd(picture);
    sticker->setPosition(getposX, getposY);
    sticker->setScaleX(canvas::sx);
    sticker->setScaleY(canvas::sy);
    sticker->setTag(kFirstStickerTag + stickerCount_);
    addChild(sticker, 0);
    const Vec2 rest = design(kStickerRest);
    NUVImage::applyAction(sticker, NUVMoveTo::applyMove(kStickerSlide, rest.x, rest.y));
    ++stickerCount_;
}

void Design::Change_Color_Scheduler() {
    rainbow_.step();
    designBrush_->setColor(rainbow_.colour());
}

void Design::keyBackClicked() {
    NUVSound::stopAllEffects();
    Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kChoice));
}

void Design::ChangeLabelSelector(Node*, const Value&) {
    Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kChoice));
}
