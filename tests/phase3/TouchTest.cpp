// The third scene's moved blocks through real touches: every held tool follows the finger
// with its hit box, and each block does its work move by move (the shower fades the dirt and
// shows drops, the vacuum sucks them, the syringe docks and is pushed, the knife cuts the pus,
// the germ killer kills one germ a move, the plucker grips, pulls and carries a thorn, the ice
// shrinks the swelling, the cotton wipes the blood, the band-aid goes on the cut, the tube on
// the nail, the stitches on the thumb and the belt over them).

#include "Phase3Fixture.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <cmath>
#include <string>
#include <vector>

using namespace stagekit;

namespace phase3_test {
namespace {

using P3 = Limbwick_Phase3;
using canvas::s;
using canvas::sx;
using canvas::sy;

class TouchTest : public Phase3Fixture {
protected:
    // A design point plus a canvas offset.
    static Vec2 plus(Vec2 p, float cx, float cy) { return {p.x + cx * sx, p.y + cy * sy}; }
    // The finger down at p (on nothing that takes it) and n moves there, wobbling by a hair so
    // every move is a move.
    void rub(Vec2 p, int n) {
        for (int i = 0; i < n; ++i) touchMove({p.x + (i % 2) * 0.25f, p.y});
    }
    Phase3Board& b() { return phase->board; }
    Phase3Tools& t() { return phase->tools; }
};

// A held tool and its hit box, following the finger.
struct FollowCase {
    const char* name;
    void (P3::*pickUp)(Object*);
    Sprite* Phase3Board::*held;
    Sprite* Phase3Board::*box; // null: no box
    Vec2 boxOffset;            // canvas
};

const FollowCase kFollow[] = {
    {"shower", &P3::BTN_ShowerAction, &Phase3Board::heldShower, &Phase3Board::showerBox, {98, 25}},
    {"vacuum", &P3::BTN_VaccumAction, &Phase3Board::heldVacuum, &Phase3Board::vacuumBox, {70, 40}},
    {"injection", &P3::BTN_InjectionAction, &Phase3Board::heldSyringe, nullptr, {}},
    {"knife", &P3::BTN_CutterAction, &Phase3Board::heldKnife, &Phase3Board::knifeBox, {-7, 240}},
    {"germKiller",
     &P3::BTN_GermKillerAction,
     &Phase3Board::heldGermKiller,
     &Phase3Board::germKillerBox,
     {90, -35}},
    {"plucker",
     &P3::BTN_PluckerAction,
     &Phase3Board::pluckerOnScene,
     &Phase3Board::pluckerTip,
     {-130, -90}},
    {"ice", &P3::BTN_IceAction, &Phase3Board::heldIce, nullptr, {}},
    {"spray", &P3::BTN_SprayAction, &Phase3Board::heldSpray, &Phase3Board::sprayBox, {100, 90}},
    {"bandAid", &P3::BTN_BandageAction, &Phase3Board::heldBandAid, nullptr, {}},
    {"cotton", &P3::BTN_CottonAction, &Phase3Board::heldCotton, &Phase3Board::cottonBox, {}},
    {"tube", &P3::BTN_TubeAction, &Phase3Board::heldTube, &Phase3Board::tubeBox, {130, -15}},
    {"belt", &P3::BTN_BeltAction, &Phase3Board::heldBelt, nullptr, {}},
};

class FollowTest : public TouchTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowTest, TheHeldToolAndItsBoxFollowTheFinger) {
    const FollowCase& c = GetParam();
    start();
    if (c.pickUp == &P3::BTN_TubeAction || c.pickUp == &P3::BTN_BeltAction) finishXray();
    t().tubeDone = t().stitchesPlaced = 1;
    (scene()->*c.pickUp)(nullptr);
    const Vec2 p = at(250, 350);
    touchDown(at(240, 340));
    touchMove(p);
    EXPECT_EQ((b().*c.held)->getPosition(), p);
    if (c.box) {
        const Vec2 box = (b().*c.box)->getPosition();
        EXPECT_NEAR(box.x, p.x + c.boxOffset.x * sx, 1e-3);
        EXPECT_NEAR(box.y, p.y + c.boxOffset.y * sy, 1e-3);
    }
    touchUp(p);
}

INSTANTIATE_TEST_SUITE_P(Tools, FollowTest, ::testing::ValuesIn(kFollow),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchTest, ShowerStaysLowFadesTheDirtByThreeAndCompletesOnTheMoveAfter) {
    start();
    phase->BTN_ShowerAction(nullptr);
    touchDown(at(250, 350));
    touchMove(at(250, 980));
    EXPECT_EQ(b().heldShower->getPosition(), Vec2(250 * sx, 900 * sy));
    EXPECT_EQ(b().showerBox->getPosition(), Vec2(348 * sx, 925 * sy));
    // The box over the dirt's middle, from full.
    const Vec2 over = plus(b().dirtMask->getPosition(), -98, -25);
    b().dirtMask->setOpacity(255);
    rub(over, 84);
    EXPECT_EQ(b().dirtMask->getOpacity(), 3);
    rub(over, 1);
    EXPECT_EQ(b().dirtMask->getOpacity(), 0);
    EXPECT_EQ(t().showerDone, 0);
    rub(over, 1);
    EXPECT_EQ(t().showerDone, 1);
    int shown = 0;
    for (int k = 0; k < 50; ++k) shown += b().waterDrop[k]->isVisible() && b().dropState[k] == 1;
    EXPECT_GT(shown, 0) << "drops under the box came out with the dirt";
}

TEST_F(TouchTest, VacuumStaysLeftAndSucksOnlyShownDrops) {
    start();
    t().showerDone = 1;
    phase->BTN_VaccumAction(nullptr);
    t().vacuumCount = 1;
    touchDown(at(250, 350));
    touchMove(at(600, 350));
    EXPECT_EQ(b().heldVacuum->getPosition(), Vec2(400 * sx, 350 * sy));
    EXPECT_EQ(b().vacuumBox->getPosition(), at(670, 390)) << "the box goes on following";
    Sprite* drop = b().waterDrop[0];
    // A hidden drop under the box is not sucked.
    drop->setVisible(false);
    rub(plus(drop->getPosition(), -70, -40), 1);
    EXPECT_EQ(b().dropState[0], 1);
    drop->setVisible(true);
    rub(plus(drop->getPosition(), -70, -40), 1);
    EXPECT_EQ(b().dropState[0], 2);
    EXPECT_EQ(t().vacuumCount, 0);
    EXPECT_EQ(t().vacuumDone, 1);
    advance(0.2f);
    EXPECT_FALSE(drop->isVisible()) << "gone into the nozzle";
}

TEST_F(TouchTest, SyringeDocksAndOnlyUpAndLeftMovesPushItFiveTimesWhichEndsTheMove) {
    start();
    phase->BTN_InjectionAction(nullptr);
    touchDown(at(250, 350));
    touchMove(b().injectionSpot->getPosition());
    ASSERT_EQ(t().syringeDocked, 1);
    EXPECT_EQ(t().injectionHeld, 0);
    EXPECT_FALSE(b().heldSyringe->isVisible());
    touchUp(b().injectionSpot->getPosition());
    EXPECT_EQ(t().syringeDocked, 1) << "docked across touches";
    // The ice in the finger too (a test's shortcut) shows where the finishing move stops.
    phase->BTN_IceAction(nullptr);
    const Rect box = b().plungerBox->boundingBox();
    Vec2 p{box.midX(), box.midY()};
    touchDown(p);
    struct Push {
        float dx, dy;
        bool counts;
    };
    const Push pushes[] = {{0, 1, false}, {-1, 0, false}, {1, -1, false}, {-1, 1, true},
                           {-1, 1, true}, {-1, 1, true},  {-1, 1, true}};
    const float woundAtStart = b().injectionWound->getScale();
    int counted = 0;
    for (const Push& push : pushes) {
        p = {p.x + push.dx, p.y + push.dy};
        touchMove(p);
        counted += push.counts;
        EXPECT_NEAR(b().injectionWound->getScale(), woundAtStart - 0.05f * counted, 1e-4);
    }
    EXPECT_EQ(t().injectionDone, 0);
    EXPECT_EQ(b().heldIce->getPosition(), p) << "the ice follows until then";
    const Vec2 last{p.x - 1, p.y + 1};
    touchMove(last);
    EXPECT_EQ(t().injectionDone, 1);
    EXPECT_EQ(t().syringeDocked, 0);
    EXPECT_FLOAT_EQ(b().injectionWound->getScale(), 0);
    EXPECT_EQ(t().injectionHeld, 0) << "put back at once";
    EXPECT_EQ(b().heldIce->getPosition(), p) << "nothing after the injection ran in that move";
    EXPECT_EQ(played("injection.m4a"), 1);
    touchUp(last);
    advance(1);
    // A used syringe no longer docks.
    phase->BTN_InjectionAction(nullptr);
    touchDown(at(250, 350));
    touchMove(b().injectionSpot->getPosition());
    EXPECT_EQ(t().syringeDocked, 0);
    EXPECT_EQ(b().heldSyringe->getPosition(), b().injectionSpot->getPosition());
}

// The push that treats the wound sounds the injection first, then the sparkle, then the cry.
TEST_F(TouchTest, TreatedWoundPlaysTheInjectionThenTheSparkleThenTheCry) {
    start();
    phase->BTN_InjectionAction(nullptr);
    touchDown(at(250, 350));
    touchMove(b().injectionSpot->getPosition());
    touchUp(b().injectionSpot->getPosition());
    ASSERT_EQ(t().syringeDocked, 1);
    const Rect box = b().plungerBox->boundingBox();
    Vec2 p{box.midX(), box.midY()};
    touchDown(p);
    const std::size_t before = audio->calls().size();
    while (!t().injectionDone && audio->calls().size() < before + 100) {
        p = {p.x - 1, p.y + 1};
        touchMove(p);
    }
    ASSERT_EQ(t().injectionDone, 1);
    std::vector<std::string> order;
    const auto& calls = audio->calls();
    for (std::size_t i = before; i < calls.size(); ++i)
        if (calls[i].op == RecordingAudioBackend::Op::Play)
            for (const char* name : {"injection.m4a", "Partical.m4a", "aaaa uuuuchhhh.m4a"})
                if (calls[i].path.ends_with(name)) order.emplace_back(name);
    EXPECT_EQ(order,
              (std::vector<std::string>{"injection.m4a", "Partical.m4a", "aaaa uuuuchhhh.m4a"}));
}

TEST_F(TouchTest, KnifeCutsThePusUntilTheSquirtsAreFull) {
    start();
    phase->BTN_CutterAction(nullptr);
    touchDown(at(250, 350));
    const Vec2 over = plus(b().pus->getPosition(), 7, -240);
    rub(over, 42);
    EXPECT_EQ(b().pusSquirt[1]->getOpacity(), 252);
    EXPECT_EQ(b().pus->getOpacity(), 252) << "from 150 by 3 while below 250";
    EXPECT_EQ(t().knifeDone, 0);
    EXPECT_EQ(played("knife.m4a"), 1) << "once a run";
    rub(over, 1);
    EXPECT_EQ(t().knifeDone, 1);
    rub(over, 3);
    EXPECT_EQ(b().pus->getOpacity(), 252) << "done: nothing more";
}

TEST_F(TouchTest, GermKillerKillsOneGermAMoveGermZeroFirst) {
    start();
    phase->BTN_GermKillerAction(nullptr);
    touchDown(at(250, 350));
    // Germ 2's home lies inside germ 0's box as well as its own.
    const Vec2 both = b().smallGermHome[2];
    ASSERT_TRUE(b().smallGerm[0]->boundingBox().containsPoint(both));
    rub(plus(both, -90, 35), 1);
    EXPECT_EQ(t().germKilled[0], 1);
    EXPECT_EQ(t().germKilled[2], 0);
    rub(plus(both, -90, 35), 1);
    EXPECT_EQ(t().germKilled[2], 1);
    EXPECT_EQ(t().germKillerDone, 1);
    advance(0.3f);
    EXPECT_FALSE(b().smallGerm[0]->isVisible());
    EXPECT_FALSE(b().smallGerm[2]->isVisible());
}

TEST_F(TouchTest, PluckerGripsPullsUpOnlyAndCarriesTheThornToTheDish) {
    start();
    phase->BTN_PluckerAction(nullptr);
    touchDown(at(250, 350));
    rub(plus(b().thorn[1]->getPosition(), 130, 90), 1);
    ASSERT_EQ(t().thornHeld[1], 1);
    EXPECT_EQ(t().pluckerHeld, 0);
    EXPECT_EQ(t().pullState, 1);
    // Onto the gripping plucker, which is above the grip point: upward moves inside its box
    // pull (the grip's own move may be one already).
    Vec2 p = b().pluckerOnLeg->getPosition();
    rub(p, 1);
    const float start = b().thorn[1]->getScaleY();
    const int pulled = static_cast<int>(std::lround((start - s) / 0.05f));
    ASSERT_GE(pulled, 1);
    ASSERT_LE(pulled, 2);
    p.y -= 1;
    touchMove(p);
    EXPECT_FLOAT_EQ(b().thorn[1]->getScaleY(), start) << "a downward move does not pull";
    for (int i = 0; i < 4 - pulled; ++i) {
        p.y += 1;
        touchMove(p);
    }
    EXPECT_EQ(b().thornState[1], 1);
    p.y += 1;
    touchMove(p);
    EXPECT_EQ(b().thornState[1], 2);
    EXPECT_EQ(t().thornCarried, 1);
    EXPECT_EQ(played("Throan.m4a"), 1);
    advance(0.6f);
    // The thorn hangs (145, 140) below and left of the finger: over the drop zone it drops.
    rub(plus(b().dropZone->getPosition(), 145, 140), 1);
    EXPECT_EQ(t().thornCarried, 0);
    EXPECT_EQ(t().pluckerHeld, 0) << "put back";
    EXPECT_TRUE(b().thorn[1]->isVisible());
}

TEST_F(TouchTest, IceShrinksTheSwellingInFortySixMoves) {
    start();
    phase->BTN_IceAction(nullptr);
    touchDown(at(250, 350));
    rub(b().swelling->getPosition(), 45);
    EXPECT_LT(b().swelling->getScale(), 0.01f);
    EXPECT_EQ(t().iceDone, 0);
    EXPECT_EQ(played("Ice.m4a"), 1) << "one loop";
    rub(b().swelling->getPosition(), 1);
    EXPECT_FLOAT_EQ(b().swelling->getScale(), 0);
    EXPECT_EQ(t().iceDone, 1);
    EXPECT_EQ(t().iceLoopsOn, 0);
}

TEST_F(TouchTest, CottonWipesTheBloodDownToThirtyThenAway) {
    start();
    phase->BTN_CottonAction(nullptr);
    touchDown(at(250, 350));
    rub(b().cottonBlood->getPosition(), 45);
    EXPECT_EQ(b().cottonBlood->getOpacity(), 30);
    EXPECT_EQ(b().cottonRed->getOpacity(), 225);
    EXPECT_EQ(t().cottonDone, 0);
    EXPECT_EQ(played("you ticklis.m4a"), 1);
    rub(b().cottonBlood->getPosition(), 1);
    EXPECT_EQ(b().cottonBlood->getOpacity(), 0);
    EXPECT_EQ(t().cottonDone, 1);
    EXPECT_EQ(t().cottonLoopOn, 0);
}

TEST_F(TouchTest, BandAidGoesOnTheVisibleCutAndOpensThePicker) {
    start();
    phase->BTN_BandageAction(nullptr);
    touchDown(at(250, 350));
    rub(b().bandageCut->getPosition(), 1);
    EXPECT_EQ(t().bandAidPlaced, 1);
    EXPECT_EQ(t().bandAidHeld, 0);
    EXPECT_TRUE(b().thumbBandAid->isVisible());
    EXPECT_EQ(phase->popupOpen, 1);
}

TEST_F(TouchTest, TubeReachesTheNailOnlyAfterTheXray) {
    start();
    finishXray();
    phase->BTN_TubeAction(nullptr);
    touchDown(at(250, 350));
    Sprite* nail = b().fingerNail[1];
    rub(plus(nail->getPosition(), -130, 15), 1);
    EXPECT_EQ(t().tubeApplied, 1);
    EXPECT_EQ(t().tubeHeld, 0);
    EXPECT_TRUE(b().tubeAnimation->isVisible());
    const Size n = nail->getContentSize();
    EXPECT_NEAR(b().tubeAnimation->getPosition().x, nail->getPosition().x - n.width / 13, 1e-3);
    EXPECT_EQ(played("Cream-2.m4a"), 1);
}

TEST_F(TouchTest, StitchesThenTheBeltPutThePlasterOnTheThumb) {
    start();
    // The cream is on: the stitches wait at (600, 849).
    finishXray();
    t().tubeApplied = 1;
    phase->Tube_Partical();
    advance(1.1f);
    const Vec2 stitches = b().stitches->getPosition();
    touchDown(stitches);
    EXPECT_EQ(t().stitchesHeld, 1);
    rub(b().stitchesOnThumb->getPosition(), 1);
    EXPECT_EQ(t().stitchesPlaced, 1);
    EXPECT_TRUE(b().stitchesOnThumb->isVisible());
    touchUp(b().stitchesOnThumb->getPosition());
    EXPECT_EQ(t().stitchesHeld, 0);

    phase->BTN_BeltAction(nullptr);
    ASSERT_EQ(t().beltHeld, 1);
    touchDown(at(250, 350));
    rub(b().fingerNail[1]->getPosition(), 2);
    EXPECT_EQ(t().beltDone, 1);
    EXPECT_TRUE(b().thumbPlaster->isVisible());
    EXPECT_FALSE(b().fingerRing->isVisible());
    EXPECT_EQ(t().beltHeld, 1) << "held, hidden, until the finger lifts";
    EXPECT_EQ(played("bandage.m4a"), 1) << "the first contact only";
    EXPECT_TRUE(phase->plasterTapAllowed());
    touchUp(b().fingerNail[1]->getPosition());
    EXPECT_EQ(t().beltHeld, 0);
    // Not while the x-ray viewer is up or closing, nor over an open designer.
    phase->BTN_XrayAction(nullptr);
    EXPECT_FALSE(phase->plasterTapAllowed());
    touchDown(at(250, 350));
    touchUp(at(250, 350));
    advance(0.6f);
    EXPECT_TRUE(phase->plasterTapAllowed());
    touchDown(b().thumbPlaster->getPosition());
    touchUp(b().thumbPlaster->getPosition());
    EXPECT_TRUE(phase->designerOpen());
    EXPECT_FALSE(phase->plasterTapAllowed());
}

} // namespace
} // namespace phase3_test
