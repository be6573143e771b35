// The palette and the category row: the colours at set-up, the eraser and the brush shapes
// after it, the entry's hop in both overlapping strips, which strips each category shows, and
// the clear category.

#include "StudioFixture.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/Sprite.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace stagekit;

namespace studio_test {
namespace {

// The source adds nothing and what is on the canvas is scaled by one minus the stamp's alpha, so a
// fully opaque stamp takes a pixel's alpha from 255 to 0.
constexpr BlendFunc kErase{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};
constexpr Color3B kLastColour{38, 43, 26};

using PaletteTest = OpenStudio;

// The brush's tint and the chosen colour are separate state and differ at set-up: the brush is
// pure red (255, 0, 0), neither the red of entry 3 (235, 0, 0) nor the chosen colour of entry 24.
TEST_F(PaletteTest, SetUpLeavesARedBrushAndTheLastPaletteColourChosen) {
    EXPECT_EQ(studio->designBrush()->getColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(studio->chosenColour(), kLastColour);
    EXPECT_EQ(studio->rainbowMode(), 0);
    EXPECT_EQ(studio->displayItem(3)->getColor(), (Color3B{235, 0, 0}));
    EXPECT_EQ(studio->displayItem(24)->getColor(), kLastColour);
    EXPECT_EQ(studio->displayItem(1)->getColor(), (Color3B{255, 255, 255})) << "the eraser";

    // The rainbow right away paints the last palette colour until its first step.
    tapPalette(Design::kRainbowEntry);
    EXPECT_EQ(studio->rainbowMode(), 1);
    // Choosing the rainbow copies the chosen colour to the brush, so the set-up red is gone before
    // anything is painted.
    EXPECT_EQ(studio->designBrush()->getColor(), kLastColour);
    tap({150, 350});
    step();
    const Color4B dot = paintAt({150, 350});
    EXPECT_EQ((Color3B{dot.r, dot.g, dot.b}), kLastColour);
}

TEST_F(PaletteTest, ColourEntriesTintTheBrushAndTheRainbowEndsWithTheNextColour) {
    // The rows are one running sequence, each starting from the state the row before left. Entry 2
    // therefore still shows entry 5's blue, and entry 1 still shows entry 11's black; reordering
    // rows changes the expected colours.
    const struct {
        int entry;
        Color3B brush;
        int rainbow;
    } taps[] = {{5, {100, 150, 236}, 0},
                {2, {100, 150, 236}, 1},
                {11, {0, 0, 0}, 0},
                {1, {0, 0, 0}, 0},
                {19, {235, 36, 132}, 0}};
    for (const auto& t : taps) {
        tapPalette(t.entry);
        EXPECT_EQ(studio->designBrush()->getColor(), t.brush) << "entry " << t.entry;
        EXPECT_EQ(studio->rainbowMode(), t.rainbow) << "entry " << t.entry;
        // The eraser changes the blending and not the tint. Entry 19, tapped straight after it,
        // shows that a colour entry also ends erasing.
        EXPECT_EQ(studio->designBrush()->getBlendFunc() == kErase, t.entry == 1)
            << "entry " << t.entry;
    }
    // One sound for each of the five taps, the rainbow and the eraser included.
    EXPECT_EQ(audio->playCount("S_Scissor.m4a"), 5);
}

struct EraserCase {
    const char* name;
    // Shape 1 is the one already in place at set-up, so tapping it changes no shape.
    int brushAfter; // 0: none
    bool erases;
};
void PrintTo(const EraserCase& c, std::ostream* os) {
    *os << c.name;
}

class EraserTest : public OpenStudio, public ::testing::WithParamInterface<EraserCase> {};

// A level stroke at y 300 and an upright one at x 160 cross at (160, 300). The alpha there tells
// whether the second stroke erased the first or painted over it.
TEST_P(EraserTest, OnlyADifferentBrushShapeEndsTheEraser) {
    const EraserCase& c = GetParam();
    tapPalette(3); // red
    stroke({40, 300}, {280, 300});
    // Without paint here first, the later alpha of 0 would prove nothing about erasing.
    ASSERT_EQ(paintAt({160, 300}).a, 255);

    tapPalette(Design::kEraserEntry);
    if (c.brushAfter) {
        tapCategory(Design::kCategoryBrushes);
        tapBrush(c.brushAfter);
    }
    EXPECT_EQ(studio->designBrush()->getBlendFunc() == kErase, c.erases);
    stroke({160, 250}, {160, 350});
    const Color4B crossing = paintAt({160, 300});
    if (c.erases) {
        EXPECT_EQ(crossing.a, 0);
    } else {
        EXPECT_EQ(crossing.a, 255);
        EXPECT_EQ((Color3B{crossing.r, crossing.g, crossing.b}), (Color3B{235, 0, 0}))
            << "painting again in the chosen colour";
        // This point lies 40 below or above the first stroke's line, so its paint can only come
        // from the second; the crossing alone could still hold the first stroke's red.
        EXPECT_EQ(paintAt({160, 340}).a, 255);
    }
}

INSTANTIATE_TEST_SUITE_P(Brushes, EraserTest,
                         ::testing::Values(EraserCase{"noBrush", 0, true},
                                           EraserCase{"sameShape", 1, true},
                                           EraserCase{"otherShape", 7, false}),
                         [](const auto& info) { return info.param.name; });

// Textures are compared by address: going back to shape 1 must bring back the very same texture
// object, while the rectangle stays as it was under shape 4.
TEST_F(PaletteTest, BrushShapesSwapTheStampKeepingItsRectangle) {
    const Rect rect = studio->designBrush()->getTextureRect();
    Texture2D* first = studio->designBrush()->getTexture();
    tapCategory(Design::kCategoryBrushes);
    tapBrush(4);
    EXPECT_NE(studio->designBrush()->getTexture(), first);
    EXPECT_EQ(studio->designBrush()->getTextureRect(), rect);
    tapBrush(1);
    EXPECT_EQ(studio->designBrush()->getTexture(), first);
}

TEST_F(PaletteTest, AnEntryHopsInBothStripsAndDropsBackAfterItsJump) {
    MenuItem* display = studio->displayItem(6);
    MenuItem* palette = studio->paletteItem(6);
    const float y0 = display->getPositionY();
    // One resting height serves both strips below, which holds only while the two entries start
    // level.
    ASSERT_EQ(palette->getPositionY(), y0) << "the strips lie over each other";
    tapPalette(6);
    // The tap's release frame started the jump; the hop lasts 0.15 s.
    const struct {
        // Seconds since the tap, not since the row before.
        float after;
        bool raised;
    } timeline[] = {{0.05f, true}, {0.1f, true}, {0.2f, false}, {0.5f, false}};
    float t = 0;
    for (const auto& m : timeline) {
        // Only the difference is run: the steps are 0.05, 0.05, 0.1 and 0.3 s.
        advance(m.after - t);
        t = m.after;
        for (MenuItem* item : {display, palette}) {
            if (m.raised) {
                EXPECT_GT(item->getPositionY(), y0 + 1) << m.after;
            } else {
                EXPECT_FLOAT_EQ(item->getPositionY(), y0) << m.after;
            }
        }
    }
    EXPECT_FLOAT_EQ(studio->displayItem(7)->getPositionY(), y0) << "only the tapped entry";
}

struct CategoryCase {
    int tag;
    // The numbers are one-based positions in the test's strips array, so the two must keep the
    // same order.
    std::set<int> shown; // 1 display, 2 palette, 3 brushes, 4 clip art 1, 5 clip art 2
};

TEST_F(PaletteTest, EachCategoryShowsOnlyItsStripsScrolledToTheStart) {
    NUVScroll* strips[] = {Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu,
                           Brush_Button_Panel_Menu, Buttons_Button_Panel_Menu,
                           Stickers_Button_Panel_Menu};
    auto shownNow = [&] {
        std::set<int> shown;
        for (int i = 0; i < 5; ++i)
            if (strips[i]->getMenu()->isVisible()) shown.insert(i + 1);
        return shown;
    };
    EXPECT_EQ(shownNow(), (std::set<int>{1, 2})) << "the studio opens on the palette";
    // The order matters: the clear category leaves the strips as they are, so its {5} is what clip
    // art 2 showed just before.
    const CategoryCase cases[] = {{Design::kCategoryBrushes, {3}},
                                  {Design::kCategoryClipArt1, {4}},
                                  {Design::kCategoryClipArt2, {5}},
                                  {Design::kCategoryClear, {5}},
                                  {Design::kCategoryPalette, {1, 2}}};
    for (const CategoryCase& c : cases) {
        // Drag the shown row a little first: hiding it must scroll it back.
        const float row = strips[*shownNow().begin() - 1]->getMenu()->getPositionY();
        // With both palette strips shown, the smallest number, 1, gives the row, which the two
        // share.
        drag({200, row}, {150, row}, 4);
        step();
        tapCategory(c.tag);
        frames(2);
        EXPECT_EQ(shownNow(), c.shown) << c.tag;
        for (NUVScroll* strip : strips) {
            // Clearing hides nothing, so the strip just dragged is not sent back to its start,
            // where x equals its half length.
            if (c.tag != Design::kCategoryClear) {
                EXPECT_FLOAT_EQ(strip->getMenu()->getPositionX(), strip->getHalfLength()) << c.tag;
            }
            // A hidden strip must also be disabled, or it could take touches meant for the one
            // shown in its place.
            EXPECT_EQ(strip->getMenu()->isEnabled(), strip->getMenu()->isVisible()) << c.tag;
        }
    }
}

TEST_F(PaletteTest, EveryStripIsLongerThanTheWindow) {
    // The comparison is strict: a half length of 160 gives exactly 320 and fails, as nothing would
    // be left to scroll.
    for (NUVScroll* strip :
         {Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu, Brush_Button_Panel_Menu,
          Buttons_Button_Panel_Menu, Stickers_Button_Panel_Menu})
        EXPECT_GT(2 * strip->getHalfLength(), 320);
}

// The studio's pieces in the order they are drawn: by z, and among equal z in the order the
// set-up adds them (the brush behind everything, the home button in front).
TEST_F(PaletteTest, PanelsAndStripsAreDrawnInTheirAddingOrder) {
    const auto name = [this](const Node* n) -> std::string {
        const std::pair<const Node*, const char*> known[] = {
            {studio->designBrush(), "brush"},
            {studio->background(), "background"},
            {studio->drawingCanvas(), "canvas"},
            {studio->homeButton(), "home"},
            {studio->categoryMenu(), "categories"},
            {Paint1_Button_Panel_Menu, "display strip"},
            {Paint2_Button_Panel_Menu, "palette strip"},
            {Brush_Button_Panel_Menu, "brush strip"},
            {Buttons_Button_Panel_Menu, "clip-art 1 strip"},
            {Stickers_Button_Panel_Menu, "clip-art 2 strip"},
        };
        // Known pieces are matched by address before the sprite check, so one that is also a
        // sprite gets its label here and not its picture's name.
        for (const auto& [node, label] : known)
            if (n == node) return label;
        if (auto* sprite = dynamic_cast<const Sprite*>(n)) return sprite->shownFrame();
        // An unrecognised child still takes a place in the list, so an unexpected node fails the
        // comparison.
        return "?";
    };
    std::vector<std::string> drawn;
    for (const auto& child : studio->getChildren()) drawn.push_back(name(child.get()));
    EXPECT_EQ(drawn, (std::vector<std::string>{"brush", "background", "canvas", "Mainpanel.png",
                                               "panel_down.png", "display strip", "palette strip",
                                               "categories", "brush strip", "clip-art 1 strip",
                                               "clip-art 2 strip", "home"}));
}

// The drag starts on a palette entry and moves 60 to the left. Had the touch also reached the
// canvas, it would have left a stroke in the colour of entry 4.
TEST_F(PaletteTest, ATouchOnAStripItemPaintsNothing) {
    tapPalette(4);
    const Vec2 item = onScreen(studio->paletteItem(8));
    drag(item, item + Vec2{-60, 0}, 4);
    step();
    tapCategory(Design::kCategoryBrushes);
    EXPECT_TRUE(canvasEmpty());
}

} // namespace
} // namespace studio_test
