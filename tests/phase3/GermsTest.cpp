// The third scene's two big germs through real touches: the grab (germ 0 before germ 1, only
// on a free frame), the stretch (the turn inside each germ's window, the scale from the
// distance, the pop at 76 points), the release (a popped germ's flight to the dish and the
// frame freed 1 s later; a held one springing home and idling again 0.5 s later), and a
// release without a grab, which leaves the tray and the germs alone.

#include "Phase3Fixture.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

using namespace stagekit;

namespace phase3_test {
namespace {

using P3 = Limbwick_Phase3;
using canvas::s;

class GermsTest : public Phase3Fixture {
protected:
    Sprite* germ(int k) const { return phase->board.bigGerm[k]; }
    // A point inside germ k's box and off the Next button (which takes the touches on it;
    // most of germ 0 lies under it); for germ 1 also outside germ 0's box, which is tested
    // first.
    Vec2 onGerm(int k) const {
        const Rect box = germ(k)->boundingBox();
        const Rect other = germ(1 - k)->boundingBox();
        const Node* next = phase->nextButton.item;
        const Vec2 o = next->getParent()->convertToWorldSpace(next->boundingBox().origin);
        const Rect nextBox{o.x, o.y, next->boundingBox().size.width,
                           next->boundingBox().size.height};
        for (float fy = 0.9f; fy > 0; fy -= 0.1f)
            for (float fx = 0.9f; fx > 0; fx -= 0.1f) {
                const Vec2 p{box.minX() + fx * box.size.width, box.minY() + fy * box.size.height};
                if ((k == 0 || !other.containsPoint(p)) && !nextBox.containsPoint(p)) return p;
            }
        ADD_FAILURE() << "no free point on germ " << k;
        return {box.midX(), box.midY()};
    }
    // The finger down on germ k, grabbing it.
    void grab(int k) {
        touchDown(onGerm(k));
        ASSERT_EQ(phase->tools.germHeld, 1);
        ASSERT_EQ(phase->tools.heldGermIndex, k);
    }
    // The finger moved to the grab point + (dx, dy) design points.
    void stretchBy(float dx, float dy) {
        const Vec2 from = phase->tools.stretchStart;
        touchMove({from.x + dx, from.y + dy});
    }
    // Pops germ k: grabbed, pulled 100 points straight down, lifted.
    void pop(int k) {
        grab(k);
        stretchBy(0, -100);
        ASSERT_EQ(phase->tools.germPopped, 1);
        const Vec2 from = phase->tools.stretchStart;
        touchUp({from.x, from.y - 100});
    }
};

struct ScaleCase {
    int distance;
    float factor;
};

TEST(BigGermScale, TheFirstRowWhoseBoundTheDistanceIsBelow) {
    // The bounds are canvas units times s (0.44271): 30 s is 13.28 points, 170 s is 75.26.
    const ScaleCase cases[] = {{0, 1.02f},  {13, 1.02f},  {14, 1.06f}, {46, 1.06f},
                               {47, 1.08f}, {75, 1.18f},  {76, 1.20f}, {86, 1.20f},
                               {87, 1.22f}, {154, 1.32f}, {155, 1.0f}, {1000, 1.0f}};
    for (const ScaleCase& c : cases)
        EXPECT_FLOAT_EQ(P3::fun_getScale(c.distance, 1), c.factor) << c.distance;
    EXPECT_FLOAT_EQ(P3::fun_getScale(20, 2), 1.0f) << "no other type";
}

TEST(BigGermScale, NegativeAnglesTurnIntoTheUpperHalf) {
    const float cases[][2] = {{-180, 180}, {-90, 270}, {-0.5f, 359.5f},
                              {0, 0},      {90, 90},   {180, 180}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(P3::changingAngleAccordingToCoordinateSystem1({}, {}, c[0]), c[1]) << c[0];
}

TEST_F(GermsTest, GrabTakesGermZeroFirstAndFreezesTheFrame) {
    start();
    grab(0);
    const Phase3Tools& t = phase->tools;
    EXPECT_EQ(t.germBusy, 1);
    EXPECT_EQ(t.germFlightDue, 1);
    EXPECT_EQ(t.stretchStart, phase->board.bigGermHome[0]);
    EXPECT_EQ(germ(0)->numberOfRunningActions(), 0u) << "the idle stops";
    EXPECT_FALSE(trayEnabled(P3::Shower));
    EXPECT_EQ(played("Button.m4a"), 1);
}

TEST_F(GermsTest, APointOnBothGermsGrabsGermZero) {
    start();
    const Rect a = germ(0)->boundingBox();
    const Rect b = germ(1)->boundingBox();
    ASSERT_TRUE(a.intersectsRect(b));
    const Vec2 p{(std::max(a.minX(), b.minX()) + std::min(a.maxX(), b.maxX())) / 2,
                 (std::max(a.minY(), b.minY()) + std::min(a.maxY(), b.maxY())) / 2};
    touchDown(p);
    EXPECT_EQ(phase->tools.germHeld, 1);
    EXPECT_EQ(phase->tools.heldGermIndex, 0);
    EXPECT_GT(germ(1)->numberOfRunningActions(), 0u) << "germ 1 keeps its idle";
}

// A finger set down at an angle from the germ, close enough not to pop.
struct TurnCase {
    const char* name;
    int germ;
    float angle; // degrees, from the germ's position to the finger
    bool turns;
    float rotation; // when it turns
};

const TurnCase kTurns[] = {
    {"germ0_just_inside_140", 0, 1, true, 139},        {"germ0_at_140", 0, 0.0f, false, 0},
    {"germ0_just_inside_minus45", 0, 184, true, -44},  {"germ0_beyond_minus45", 0, 186, false, 0},
    {"germ0_straight_down", 0, -90, false, 0},         {"germ1_right", 1, 0.5f, true, 99.5f},
    {"germ1_below_right", 1, 330, false, 0},           {"germ1_up", 1, 90, true, 10},
    {"germ1_just_inside_minus100", 1, 199, true, -99}, {"germ1_beyond_minus100", 1, 201, false, 0},
    {"germ1_straight_down", 1, -90, false, 0},
};

class TurnTest : public GermsTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, TheGermTurnsOnlyInsideItsWindow) {
    const TurnCase& c = GetParam();
    start();
    grab(c.germ);
    const float before = germ(c.germ)->getRotation();
    const float rad = c.angle / 57.29578f;
    stretchBy(30 * std::cos(rad), 30 * std::sin(rad));
    if (c.turns)
        EXPECT_NEAR(germ(c.germ)->getRotation(), c.rotation, 0.01f);
    else
        EXPECT_FLOAT_EQ(germ(c.germ)->getRotation(), before);
    // 30 points is inside the second row: only the scale follows the distance.
    EXPECT_FLOAT_EQ(germ(c.germ)->getScaleX(), s * 1.06f);
    EXPECT_EQ(phase->tools.germPopped, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, TurnTest, ::testing::ValuesIn(kTurns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GermsTest, ThePopComesAtSeventySixPoints) {
    start();
    grab(1);
    stretchBy(0, -75);
    EXPECT_EQ(phase->tools.germPopped, 0);
    EXPECT_FLOAT_EQ(germ(1)->getScaleY(), s * 1.18f);
    EXPECT_EQ(played("germ cleaner.m4a"), 0);
    stretchBy(0, -76);
    const Phase3Tools& t = phase->tools;
    EXPECT_EQ(t.germPopped, 1);
    EXPECT_EQ(t.germHeld, 0);
    EXPECT_EQ(t.bigGermRemoved[1], 1);
    EXPECT_EQ(played("germ cleaner.m4a"), 1);
    EXPECT_EQ(germ(1)->getAnchorPoint(), Vec2(0.5f, 0.5f));
    const Vec2 finger{t.stretchStart.x, t.stretchStart.y - 76};
    EXPECT_EQ(germ(1)->getPosition(), finger);
    EXPECT_EQ(germ(1)->getZOrder(), 50);
    // Its bounce ends at s after 0.6 s; later moves no longer stretch it.
    advance(0.65f);
    EXPECT_NEAR(germ(1)->getScaleX(), s, 1e-4);
    stretchBy(0, -200);
    EXPECT_NEAR(germ(1)->getScaleX(), s, 1e-4);
}

// The popped germ's release, as a timeline from the finger's lift.
struct FlightMoment {
    float at;
    Vec2 germ, dish; // canvas
    bool trayFree;
    int mood;
};

TEST_F(GermsTest, APoppedGermFliesIntoTheDishAndTheFrameFreesASecondLater) {
    start();
    pop(0);
    EXPECT_TRUE(logged(" POSX * "));
    EXPECT_EQ(phase->tools.germBusy, 0);
    EXPECT_EQ(phase->tools.germFlightDue, 0);
    EXPECT_EQ(played("aaaa uuuuchhhh.m4a"), 1);
    const FlightMoment moments[] = {
        {0.51f, {155, 300}, {110, 300}, false, P3::kMoodNeutralAndSway},
        {0.81f, {-85, 300}, {-130, 300}, false, P3::kMoodNeutralAndSway},
        {1.01f, {-85, 300}, {-130, 300}, true, 0},
    };
    const double lifted = sceneTime();
    for (const FlightMoment& m : moments) {
        until(lifted + m.at);
        SCOPED_TRACE(m.at);
        // Within a frame's travel of the next leg (240 canvas units in 0.3 s).
        EXPECT_NEAR(canvasOf(germ(0)).x, m.germ.x, 15);
        EXPECT_NEAR(canvasOf(germ(0)).y, m.germ.y, 0.5f);
        EXPECT_NEAR(canvasOf(phase->board.dish).x, m.dish.x, 15);
        EXPECT_EQ(trayEnabled(P3::Shower), m.trayFree);
        EXPECT_EQ(phase->moodState, m.mood);
    }
    EXPECT_EQ(phase->tools.germPopped, 0);
    EXPECT_EQ(phase->tools.bothGermsRemoved, 0);
    // The other germ can be grabbed now; the popped one is gone for good.
    grab(1);
}

TEST_F(GermsTest, BothGermsGoneBurstAtTheThumbAndNoGrabAfter) {
    start();
    pop(0);
    advance(1.1f);
    const int bursts = played("Partical.m4a");
    pop(1);
    EXPECT_EQ(phase->tools.bothGermsRemoved, 1);
    EXPECT_EQ(played("Partical.m4a"), bursts + 1);
    ASSERT_NE(phase->board.finishParticle, nullptr);
    EXPECT_EQ(phase->board.finishParticle->getPosition(),
              phase->board.stitchesOnThumb->getPosition());
    EXPECT_EQ(phase->board.finishParticle->getZOrder(), 49);
    advance(1.1f);
    touchDown(phase->board.bigGermHome[0]);
    EXPECT_EQ(phase->tools.germHeld, 0);
    touchUp(phase->board.bigGermHome[0]);
}

TEST_F(GermsTest, AGermLetGoBeforeThePopSpringsHomeAndIdlesHalfASecondLater) {
    start();
    grab(0);
    stretchBy(-30, 0); // 180 degrees: the germ turns to -40
    ASSERT_NEAR(germ(0)->getRotation(), -40, 0.01f);
    const Vec2 from = phase->tools.stretchStart;
    touchUp({from.x - 30, from.y});
    const Phase3Tools& t = phase->tools;
    EXPECT_EQ(t.germHeld, 0);
    EXPECT_TRUE(trayEnabled(P3::Shower)) << "the frame is free again at once";
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(germ(k)->getPosition(), phase->board.bigGermHome[k]);
        EXPECT_EQ(germ(k)->numberOfRunningActions(), 1u) << "only the turn back";
    }
    EXPECT_EQ(germ(0)->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(germ(1)->getAnchorPoint(), Vec2(0.4f, 0));
    advance(0.45f);
    EXPECT_EQ(t.germBusy, 1) << "no new grab until the idle is back";
    EXPECT_LT(germ(0)->getRotation(), -15);
    touchDown(onGerm(1));
    EXPECT_EQ(t.germHeld, 0);
    touchUp(onGerm(1));
    advance(0.1f);
    EXPECT_EQ(t.germBusy, 0);
    for (int k = 0; k < 2; ++k) EXPECT_GT(germ(k)->numberOfRunningActions(), 1u) << "idle";
    grab(1);
}

// What a finger does to the big germs while something else froze the frame.
struct FrozenCase {
    const char* name;
    void (*freeze)(Phase3Probe&);
};

const FrozenCase kFrozen[] = {
    {"tool_in_the_finger", [](Phase3Probe& p) { p.BTN_IceAction(nullptr); }},
    {"xray_viewer_up", [](Phase3Probe& p) { p.BTN_XrayAction(nullptr); }},
    {"band_aid_flow",
     [](Phase3Probe& p) {
         p.BTN_DISBLE();
         p.tools.bandAidPlaced = 1;
     }},
    {"designer_open",
     [](Phase3Probe& p) {
         p.tools.plasterTapAllowed = 1;
         p.board.thumbPlaster->setVisible(true);
         ASSERT_TRUE(p.designer->firstOpenTaps(p.board.thumbPlaster->getPosition()));
     }},
};

class FrozenGrabTest : public GermsTest, public ::testing::WithParamInterface<FrozenCase> {};

TEST_P(FrozenGrabTest, NoGrabWhileTheFrameIsFrozenForAnythingElse) {
    start();
    GetParam().freeze(*phase);
    const Vec2 p = onGerm(0);
    touchDown(p);
    EXPECT_EQ(phase->tools.germHeld, 0);
    touchMove({p.x, p.y - 100});
    EXPECT_EQ(phase->tools.germPopped, 0);
    touchUp({p.x, p.y - 100});
    EXPECT_FALSE(trayEnabled(P3::Shower)) << "the release gave the tray back under the freeze";
    EXPECT_GT(germ(0)->numberOfRunningActions(), 0u) << "germ 0 keeps its idle";
}

INSTANTIATE_TEST_SUITE_P(Freezes, FrozenGrabTest, ::testing::ValuesIn(kFrozen),
                         [](const auto& info) { return std::string(info.param.name); });

// A touch that grabbed no germ ends without the spring-back.
TEST_F(GermsTest, AReleaseWithoutAGrabChangesNeitherTheTrayNorTheGerms) {
    struct Case {
        const char* name;
        bool frozen;
    };
    for (const Case c : {Case{"free", false}, Case{"frozen", true}}) {
        SCOPED_TRACE(c.name);
        start();
        if (c.frozen) phase->BTN_DISBLE();
        advance(0.3f);
        const Vec2 away = at(700, 500);
        touchDown(away);
        const float turn[2] = {germ(0)->getRotation(), germ(1)->getRotation()};
        const std::size_t running[2] = {germ(0)->numberOfRunningActions(),
                                        germ(1)->numberOfRunningActions()};
        touchUp(away);
        EXPECT_EQ(trayEnabled(P3::Shower), !c.frozen);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(germ(k)->numberOfRunningActions(), running[k]);
            EXPECT_FLOAT_EQ(germ(k)->getRotation(), turn[k]);
        }
        advance(0.6f);
        EXPECT_EQ(phase->tools.germBusy, 0);
    }
}

} // namespace
} // namespace phase3_test
