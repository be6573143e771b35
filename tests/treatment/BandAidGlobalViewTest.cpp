// The band-aid picker over a stand-in scene: its opening and closing timeline, the ten
// band-aids and their reports, a close without a choice, the band-aids disabled while the
// picker shrinks, a second close, the stale report cleared when a picker opens, the touch
// shield, and the band-aids' pictures fitting their cells on the plate.

#include "BandAidGlobalViewHost.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace stagekit;

namespace picker_test {
namespace {

constexpr float sx = canvas::sx;
constexpr float sy = canvas::sy;
constexpr float s = canvas::s;

// Where band-aid n stands (design points), as the picker's table places it.
Vec2 bandAidPlace(int n) {
    static const Vec2 kPlaces[] = {{525, 300}, {525, 400}, {525, 500}, {525, 600}, {525, 700},
                                   {250, 400}, {250, 500}, {250, 300}, {250, 700}, {250, 600}};
    return canvas::toDesign(kPlaces[n - 1].x, kPlaces[n - 1].y);
}
const Vec2 kClose = canvas::toDesign(660, 810);
// On the plate between the two columns, and on the backdrop beside the plate.
const Vec2 kPlate = canvas::toDesign(388, 800);
const Vec2 kBackdrop = canvas::toDesign(30, 30);

// The window box of a menu item (its menu stands at its place).
Rect windowBox(const MenuItem* item) {
    const Rect box = item->boundingBox();
    const Vec2 origin = item->getParent()->convertToWorldSpace({box.origin.x, box.origin.y});
    return {origin.x, origin.y, box.size.width, box.size.height};
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height;
}

// The picture an item shows: the cached picture whose texture its normal image holds.
bool showsPicture(const MenuItem* item, const std::string& file) {
    const auto* image = dynamic_cast<const MenuItemSprite*>(item);
    const auto* sprite = image ? dynamic_cast<const Sprite*>(image->getNormalImage()) : nullptr;
    return sprite && sprite->getTexture() &&
           sprite->getTexture() == TextureCache::getInstance()->textureForKey(file);
}

class PickerTest : public PickerFixture {
protected:
    // The moment of the next frame: actions and timers started between two frames take their
    // first step (time zero) in it.
    double nextFrame() const { return elapsed() + dt; }
    // Runs frames until t seconds have passed since `from` (whole frames of 1/60 s).
    void until(double from, double t) {
        const int target = static_cast<int>(std::lround((from + t) * 60));
        while (std::lround(elapsed() * 60) < target) step();
    }
};

// Moments after the picker was added (open) and after its close, and what they fix.
struct Moment {
    double t;
    const char* what;
    std::function<float(BandAidGlobalView*)> read;
    float want;
};

float itemScaleX(BandAidGlobalView* v) {
    return v->item(4)->getScaleX();
}
float itemScaleY(BandAidGlobalView* v) {
    return v->item(4)->getScaleY();
}
float itemRotation(BandAidGlobalView* v) {
    return v->item(9)->getRotation();
}
float closeRotation(BandAidGlobalView* v) {
    return v->closeButton()->getRotation();
}
float closeScale(BandAidGlobalView* v) {
    return v->closeButton()->getScale();
}
float plateScale(BandAidGlobalView* v) {
    return v->plate()->getScale();
}
float shown(BandAidGlobalView* v) {
    return v->isVisible() ? 1 : 0;
}
float reported(BandAidGlobalView*) {
    return bandaidSelectionCheck ? 1 : 0;
}

TEST_F(PickerTest, OpeningAndClosingTimeline) {
    static const Moment kOpening[] = {
        {0.0, "band-aids start at nothing", itemScaleX, 0},
        {0.0, "turned a quarter counter-clockwise", itemRotation, -90},
        {0.1, "half grown", itemScaleY, sy / 2},
        {0.2, "grown (x)", itemScaleX, sx},
        {0.2, "grown (y)", itemScaleY, sy},
        {0.5, "close button waits upright", closeRotation, 0},
        {0.7, "close button at +10", closeRotation, 10},
        {0.9, "close button at -10", closeRotation, -10},
        {1.1, "close button upright again", closeRotation, 0},
        {1.1, "the plate at s", plateScale, s},
    };
    static const Moment kClosing[] = {
        {0.0, "nothing reported at the close", reported, 0},
        {0.2, "band-aids turned +25", itemRotation, -65},
        {0.4, "band-aids turned -50", itemRotation, -115},
        {0.6, "band-aids back to -90", itemRotation, -90},
        {0.7, "band-aids half shrunk", itemScaleX, sx / 2},
        {0.8, "band-aids gone", itemScaleX, 0},
        {0.25, "close button half shrunk", closeScale, s / 2},
        {0.5, "close button gone", closeScale, 0},
        {1.0, "the plate waits", plateScale, s},
        {1.2, "the plate half shrunk", plateScale, s / 2},
        {1.28, "still shown", shown, 1},
        {1.28, "still nothing reported", reported, 0},
        {1.3, "hidden", shown, 0},
        {1.3, "reported", reported, 1},
    };
    BandAidGlobalView* view = open();
    const double opened = elapsed(); // open() ran the frame of time zero
    for (const Moment& m : kOpening) {
        until(opened, m.t);
        EXPECT_NEAR(m.read(view), m.want, 1e-3) << "opening " << m.t << " s: " << m.what;
    }
    view->bandAidCloseAction();
    const double closed = nextFrame();
    std::vector<const Moment*> ordered;
    for (const Moment& m : kClosing) ordered.push_back(&m);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Moment* a, const Moment* b) { return a->t < b->t; });
    for (const Moment* m : ordered) {
        until(closed, m->t);
        EXPECT_NEAR(m->read(view), m->want, 1e-3) << "closing " << m->t << " s: " << m->what;
    }
    EXPECT_EQ(Bandaid_Color_Tag, 1001) << "closed without a choice";
    EXPECT_EQ(view->getParent(), host) << "the hidden picker stays with its scene";
}

class ChoiceTest : public PickerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChoiceTest, EachBandAidReportsItsTagAfterTheClose) {
    const int n = GetParam();
    BandAidGlobalView* view = open();
    advance(0.3f);
    MenuItem* item = view->item(n);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTag(), 1000 + n);
    const std::string picture = "Bandages" + std::to_string(n) + "_Thumb.png";
    EXPECT_TRUE(showsPicture(item, picture)) << picture;

    tap(bandAidPlace(n));
    const double picked = nextFrame();
    EXPECT_EQ(Bandaid_Color_Tag, 1000 + n);
    EXPECT_TRUE(logged("Test --> " + std::to_string(1000 + n)));
    EXPECT_FALSE(bandaidSelectionCheck) << "the report waits for the hide";
    // The pick's two sounds, then the close's same two.
    EXPECT_EQ(audio->playCount("Button.m4a"), 2);
    EXPECT_EQ(audio->playCount("Band aid.m4a"), 2);

    until(picked, 1.3);
    EXPECT_TRUE(bandaidSelectionCheck);
    EXPECT_EQ(Bandaid_Color_Tag, 1000 + n);
    EXPECT_FALSE(view->isVisible());
}

INSTANTIATE_TEST_SUITE_P(TenBandAids, ChoiceTest, ::testing::Range(1, 11));

TEST_F(PickerTest, CloseWithoutAChoiceReportsTheFirstBandAid) {
    BandAidGlobalView* view = open();
    advance(0.3f);
    tap(kClose);
    const double closed = nextFrame();
    EXPECT_EQ(audio->playCount("Button.m4a"), 1);
    EXPECT_EQ(audio->playCount("Band aid.m4a"), 1);
    EXPECT_FALSE(logged("Test -->"));
    until(closed, 1.3);
    EXPECT_TRUE(bandaidSelectionCheck);
    EXPECT_EQ(Bandaid_Color_Tag, 1001);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(PickerTest, BandAidsAreDisabledWhileThePickerShrinks) {
    BandAidGlobalView* view = open();
    advance(0.3f);
    tap(bandAidPlace(7));
    const double picked = nextFrame();
    for (int n = 1; n <= BandAidGlobalView::kBandAidCount; ++n)
        EXPECT_FALSE(view->item(n)->isEnabled()) << "band-aid " << n;
    EXPECT_TRUE(view->closeButton()->isEnabled()) << "the close button stays enabled";
    // Band-aid 3 still stands under the finger while it wobbles.
    tap(bandAidPlace(3));
    EXPECT_EQ(Bandaid_Color_Tag, 1007);
    EXPECT_FALSE(logged("Test --> 1003"));
    until(picked, 1.3);
    EXPECT_TRUE(bandaidSelectionCheck);
    EXPECT_EQ(Bandaid_Color_Tag, 1007);
}

TEST_F(PickerTest, ASecondCloseKeepsTheChoiceAndTheMomentOfTheHide) {
    BandAidGlobalView* view = open();
    advance(0.3f);
    tap(bandAidPlace(5));
    const double picked = nextFrame();
    until(picked, 0.4);
    view->bandAidCloseAction(); // the scene's back key right after the tap
    EXPECT_EQ(audio->playCount("Band aid.m4a"), 3);
    until(picked, 1.28);
    EXPECT_TRUE(view->isVisible());
    until(picked, 1.3);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(bandaidSelectionCheck);
    EXPECT_EQ(Bandaid_Color_Tag, 1005);
}

TEST_F(PickerTest, OpeningClearsAReportNobodyTook) {
    // A picker that hid in the frame its scene was left leaves its report behind.
    Bandaid_Color_Tag = 1007;
    bandaidSelectionCheck = true;
    BandAidGlobalView* view = open();
    EXPECT_FALSE(bandaidSelectionCheck);
    EXPECT_EQ(Bandaid_Color_Tag, 1001);
    advance(0.5f);
    EXPECT_FALSE(bandaidSelectionCheck) << "nothing to take while the new picker is open";
    view->bandAidCloseAction();
    until(nextFrame(), 1.3);
    EXPECT_TRUE(bandaidSelectionCheck);
    EXPECT_EQ(Bandaid_Color_Tag, 1001);
}

TEST_F(PickerTest, TheShownPickerSwallowsEveryTouchAndTheHiddenOneNone) {
    BandAidGlobalView* view = open();
    advance(0.3f);
    auto* probe = Image::createWithRGBA(2, 2, std::vector<std::uint8_t>(16, 255), false);
    TextureCache::getInstance()->addImage(probe, "unused-probe");
    for (Vec2 p : {kPlate, kBackdrop, Vec2{1, 1}, Vec2{319, 479}}) tap(p);
    EXPECT_EQ(host->began, 0) << "nothing reaches the scene while the picker is open";
    EXPECT_NE(TextureCache::getInstance()->textureForKey("unused-probe"), nullptr);
    EXPECT_FALSE(logged("--->  X :"));

    tap(kClose);
    const double closed = nextFrame();
    until(closed, 1.0);
    tap(kBackdrop);
    EXPECT_EQ(host->began, 0) << "nor while it shrinks";
    until(closed, 1.3);
    ASSERT_FALSE(view->isVisible());

    bandaidSelectionCheck = false; // the scene took the report
    tap(bandAidPlace(2));
    EXPECT_EQ(host->began, 1) << "the hidden picker lets the touch through";
    EXPECT_EQ(Bandaid_Color_Tag, 1001) << "and its band-aids take none";
    EXPECT_FALSE(bandaidSelectionCheck);
    // Its own handler now sees the scene's touches: the point is logged and a new touch drops
    // the textures nothing uses.
    EXPECT_TRUE(logged("--->  X : 219  Y : 188"));
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("unused-probe"), nullptr);
}

TEST_F(PickerTest, TheBandAidsShareOneSizeAndFitTheirCellsOnThePlate) {
    BandAidGlobalView* view = open();
    advance(0.3f);
    const Size first = view->item(1)->getContentSize();
    ASSERT_GT(first.width, 0) << "the generated pictures are loaded";
    const Rect plate = windowBox(view->plate());
    const Rect window{0, 0, 320, 480};
    EXPECT_TRUE(inside(plate, window));
    std::vector<Rect> boxes;
    for (int n = 1; n <= BandAidGlobalView::kBandAidCount; ++n) {
        const MenuItem* item = view->item(n);
        EXPECT_EQ(item->getContentSize(), first) << "band-aid " << n;
        const Rect box = windowBox(item);
        EXPECT_TRUE(inside(box, plate)) << "band-aid " << n << " lies on the plate";
        EXPECT_GT(box.size.width, box.size.height) << "band-aid " << n << " lies across";
        for (std::size_t k = 0; k < boxes.size(); ++k)
            EXPECT_FALSE(overlaps(box, boxes[k])) << "band-aids " << k + 1 << " and " << n;
        boxes.push_back(box);
    }
    EXPECT_FALSE(overlaps(windowBox(view->closeButton()), boxes[4]))
        << "the close button stands clear of the top band-aid";
}

} // namespace
} // namespace picker_test
