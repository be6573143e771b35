// Painting the nails: where a stroke stamps (inside a nail's touch area, at the brush's tip)
// and where it does not, the masked hand hiding paint off the nails, one stamp per move, the
// brush put away at the end of a stroke, by the tattoo tool and by a cancelled touch, and the
// nail mask itself.

#include "SalonFixture.hpp"

#include "salon/NailPolishMask.hpp"
#include <algorithm>

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/RenderTexture.hpp"

#include <gtest/gtest.h>

#include <ostream>

using namespace stagekit;

namespace salon_test {
namespace {

constexpr Color3B kBlue{42, 42, 198}; // polish 4

// Where the brush's tip goes (canvas), whether the stamp lands in the canvas, and whether the
// paint shows on screen there.
struct StrokeCase {
    const char* name;
    Vec2 tip;
    bool stamped;
    bool shown;
};
void PrintTo(const StrokeCase& c, std::ostream* os) {
    *os << c.name;
}

class Stroke : public OpenSalon, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(Stroke, PaintsOnlyInsideANailAreaAndShowsOnlyOnTheNail) {
    const StrokeCase& c = GetParam();
    choosePolish(4);
    const Vec2 finger = fingerForTip(c.tip.x, c.tip.y);
    touchDown(onScreen(salon->getHeldBrush()));
    step();
    EXPECT_EQ(salon->getPaintingOn(), 1);
    touchMove(finger);
    step();
    const Vec2 tip = at(c.tip.x, c.tip.y);
    EXPECT_NEAR(salon->getBrushProbe()->getPositionX(), tip.x, 0.01);
    EXPECT_NEAR(salon->getBrushProbe()->getPositionY(), tip.y, 0.01);
    EXPECT_EQ(salon->getHeldBrush()->getPosition(), finger);
    if (c.stamped) {
        EXPECT_NEAR(salon->getPolishStamp()->getPositionX(), tip.x, 0.01);
        EXPECT_TRUE(near(paintAt(tip), kBlue, 3)) << "the stamp lands under the tip";
    } else {
        EXPECT_TRUE(canvasEmpty()) << "outside every nail area nothing is stamped";
    }
    touchUp(finger);
    advance(0.5f); // the brush glides away
    EXPECT_EQ(near(shown(tip), kBlue, 40), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Tips, Stroke,
    ::testing::Values(StrokeCase{"thumbNail", {455, 700}, true, true},
                      StrokeCase{"littleFingerNail", {155, 445}, true, true},
                      StrokeCase{"middleFingerNail", {232, 590}, true, true},
                      // Inside the thumb nail's area, beside the nail, on the finger.
                      StrokeCase{"besideTheThumbNail", {428, 655}, true, false},
                      StrokeCase{"palm", {420, 300}, false, false},
                      StrokeCase{"betweenTwoFingers", {270, 600}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each nail's touch area (canvas units): its centre and its size, whatever size the shared hit
// box picture has.
struct AreaCase {
    int nail;
    Vec2 centre;
    Size size;
};

TEST_F(OpenSalon, EachNailAreaCoversItsNailAndPaintAtItsEdgesStaysOnTheHand) {
    static const AreaCase kAreas[] = {{1, {460, 700}, {4.2f * 16, 12 * 8}},
                                      {2, {321, 650}, {2.5f * 16, 7 * 8}},
                                      {3, {232, 590}, {2.2f * 16, 5.5f * 8}},
                                      {4, {185, 521}, {1.8f * 16, 4.5f * 8}},
                                      {5, {155, 445}, {1.3f * 16, 4.2f * 8}}};
    std::vector<Vec2> edges;
    for (const AreaCase& a : kAreas) {
        const Rect box = salon->getNailTouchArea(a.nail)->boundingBox();
        EXPECT_NEAR(box.size.width, a.size.width * sx, 0.01) << "nail " << a.nail;
        EXPECT_NEAR(box.size.height, a.size.height * sy, 0.01) << "nail " << a.nail;
        EXPECT_NEAR(box.origin.x + box.size.width / 2, a.centre.x * sx, 0.01) << a.nail;
        EXPECT_NEAR(box.origin.y + box.size.height / 2, a.centre.y * sy, 0.01) << a.nail;
        // Just inside the box: its corners and the middles of its sides.
        const float l = a.centre.x - a.size.width / 2 + 1, r = a.centre.x + a.size.width / 2 - 1;
        const float b = a.centre.y - a.size.height / 2 + 1, t = a.centre.y + a.size.height / 2 - 1;
        for (Vec2 tip : {Vec2{l, b}, Vec2{r, b}, Vec2{l, t}, Vec2{r, t}, Vec2{a.centre.x, t},
                         Vec2{a.centre.x, b}, Vec2{l, a.centre.y}, Vec2{r, a.centre.y}})
            edges.push_back(fingerForTip(tip.x, tip.y));
    }
    choosePolish(4);
    touchDown(onScreen(salon->getHeldBrush()));
    step();
    for (Vec2 finger : edges) {
        touchMove(finger);
        step();
    }
    touchUp(edges.back());
    advance(0.5f);
    // Wherever the hand picture is clear, the window must not show the polish.
    Image* hand = Image::createWithFile(FileUtils::fullPathForFilename("NailPolish_New-Hand.png"));
    ASSERT_NE(hand, nullptr);
    int shownOutside = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 320; ++x) {
            const int px = static_cast<int>(x / sx) - 60, py = 805 - static_cast<int>(y / sy);
            const bool onHand = px >= 0 && py >= 0 && px < hand->getWidth() &&
                                py < hand->getHeight() && hand->pixel(px, py)[3] > 0;
            if (!onHand && near(shown({static_cast<float>(x), static_cast<float>(y)}), kBlue, 40))
                ++shownOutside;
        }
    }
    EXPECT_EQ(shownOutside, 0) << "pixels of polish beside the hand";
}

TEST_F(OpenSalon, AFastStrokeLeavesOneStampPerMove) {
    choosePolish(4);
    strokeFromBrush({fingerForTip(458, 662), fingerForTip(458, 738)});
    EXPECT_TRUE(near(paintAt(at(458, 662)), kBlue, 3));
    EXPECT_TRUE(near(paintAt(at(458, 738)), kBlue, 3));
    EXPECT_EQ(paintAt(at(458, 700)).a, 0) << "nothing filled in between";
}

TEST_F(OpenSalon, AfterAStrokeTheBrushIsPutAwayUntilTheNextPolish) {
    choosePolish(4);
    const Vec2 brushAt = onScreen(salon->getHeldBrush());
    strokeFromBrush({fingerForTip(455, 700)});
    EXPECT_EQ(salon->getPaintingOn(), 0);
    advance(0.31f);
    EXPECT_FALSE(salon->getHeldBrush()->isVisible());
    EXPECT_LT(salon->getHeldBrush()->getPositionX(), -1000);
    EXPECT_LT(salon->getPolishStamp()->getPositionX(), -1000);
    // Where the brush stood, a finger now paints nothing.
    const std::vector<std::uint8_t> before = salon->getPaintCanvas()->readStoredPixels();
    touchDown(brushAt);
    step();
    EXPECT_EQ(salon->getPaintingOn(), 0);
    touchMove(fingerForTip(320, 650));
    step();
    touchUp(fingerForTip(320, 650));
    EXPECT_EQ(salon->getPaintCanvas()->readStoredPixels(), before);
    // A new polish brings it back.
    choosePolish(6);
    EXPECT_TRUE(salon->getHeldBrush()->isVisible());
}

TEST_F(OpenSalon, TheBrushGlidesOntoThePolishToolAndHides) {
    choosePolish(4);
    touchDown(onScreen(salon->getHeldBrush()));
    step();
    touchMove(fingerForTip(455, 700));
    step();
    touchUp(fingerForTip(455, 700));
    advance(0.15f);
    EXPECT_TRUE(salon->getHeldBrush()->isVisible()) << "on its way";
    advance(0.2f);
    EXPECT_FALSE(salon->getHeldBrush()->isVisible());
}

TEST_F(OpenSalon, TheTattooToolSendsTheBrushBack) {
    choosePolish(4);
    ASSERT_TRUE(salon->getHeldBrush()->isVisible());
    NailTatooSelection* chooser = openTattooChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(salon->getHeldBrush()->isVisible());
    EXPECT_EQ(salon->getPaintingOn(), 0);
    EXPECT_EQ(audio->playCount("NAilPolish_choose ur tattoo.m4a"), 0);
    advance(0.75f);
    EXPECT_EQ(audio->playCount("NAilPolish_choose ur tattoo.m4a"), 1) << "a second after the tap";
}

TEST_F(OpenSalon, ACancelledTouchEndsTheStroke) {
    choosePolish(4);
    touchDown(onScreen(salon->getHeldBrush()));
    step();
    touchMove(fingerForTip(455, 700));
    step();
    touchCancel();
    step();
    EXPECT_EQ(salon->getPaintingOn(), 0);
    EXPECT_EQ(salon->getTouchMode(), 1);
    advance(0.4f);
    EXPECT_FALSE(salon->getHeldBrush()->isVisible());
}

TEST_F(OpenSalon, TheMaskedHandHasNailHolesAndIsClearOutsideTheHand) {
    RenderTexture* masked = salon->getNailPolishMask()->getMasked();
    const auto alphaAt = [masked](float x, float y) {
        const Vec2 p = at(x, y);
        return texturePixel(masked, static_cast<int>(p.x), static_cast<int>(p.y)).a;
    };
    for (Vec2 nail :
         {Vec2{455, 700}, Vec2{320, 650}, Vec2{232, 590}, Vec2{185, 521}, Vec2{155, 445}})
        EXPECT_EQ(alphaAt(nail.x, nail.y), 0) << nail.x << ", " << nail.y;
    EXPECT_EQ(alphaAt(420, 300), 255) << "the palm";
    EXPECT_EQ(alphaAt(428, 655), 255) << "the thumb beside its nail";
    EXPECT_EQ(alphaAt(700, 200), 0) << "beside the hand";
}

TEST_F(SalonFixture, TheNailMaskNeedsEveryPart) {
    Sprite* hand = Sprite::create();
    Sprite* mask = Sprite::create();
    EXPECT_EQ(NailPolishMask::createMaskForObject(nullptr, hand, mask, mask, mask, mask, mask),
              nullptr);
    EXPECT_TRUE(logged("Invalid sprite for object"));
    EXPECT_EQ(NailPolishMask::createMaskForObject(hand, hand, mask, mask, nullptr, mask, mask),
              nullptr);
    EXPECT_TRUE(logged("Invalid sprite for mask"));
    EXPECT_NE(NailPolishMask::createMaskForObject(hand, hand, mask, mask, mask, mask, mask),
              nullptr);
}

// A missing part of the nail mask is told in two lines, the assertion and where it failed: the
// file, "initWithObject" and the line (the mask's check right after the object's).
TEST_F(SalonFixture, TheNailMasksAssertionSaysWhereInTwoLines) {
    Sprite* hand = Sprite::create();
    Sprite* mask = Sprite::create();
    const auto where = [this](const char* message) -> int {
        const std::vector<std::string>& lines = logLines();
        const auto at =
            std::find(lines.begin(), lines.end(), std::string("Assert failed: ") + message);
        if (at == lines.end() || at + 1 == lines.end()) return -1;
        const std::string prefix = "NailPolishMask.cpp function:initWithObject line:";
        if (!at[1].starts_with(prefix)) return -1;
        return std::stoi(at[1].substr(prefix.size()));
    };
    clearLog();
    EXPECT_EQ(NailPolishMask::createMaskForObject(nullptr, hand, mask, mask, mask, mask, mask),
              nullptr);
    const int objectLine = where("Invalid sprite for object");
    EXPECT_GT(objectLine, 0);
    EXPECT_EQ(logLines().size(), 2u);
    clearLog();
    EXPECT_EQ(NailPolishMask::createMaskForObject(hand, hand, mask, mask, nullptr, mask, mask),
              nullptr);
    EXPECT_EQ(where("Invalid sprite for mask"), objectLine + 1);
    EXPECT_EQ(logLines().size(), 2u);
}

} // namespace
} // namespace salon_test
