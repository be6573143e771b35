// The first treatment scene's put-back, completion and timed tool effects: Reset_Flag puts
// every tool that is in the finger back in its fixed order, the completion step marks a task
// done and sparkles, the spray's timer puffs and fades, the thorn dish slides in and out, the
// cry after a thorn and the fade of the cut stitches.

#include "phase1/Limbwick_Phase1.hpp"
#include "phase1/Phase1Places.hpp"

#include "kit/NUVActions.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/BoardMotion.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/Log.hpp"
#include "stagekit/Menu.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"

using namespace stagekit;

namespace {

using canvas::s;
using canvas::sx;
using canvas::sy;
using namespace phase1;

// The germs' rocking turns (the same as at set-up), restarted when the vacuum lets them go.
constexpr Vec2 kGermTurns[] = {{-60, 90}, {60, -60}, {90, -90}};

// The cotton soaked with blood goes to the dish instead of home.
constexpr int kCottonRedToDish = 30;
constexpr Vec2 kCottonToDish{152, 302};

constexpr float kOpenDelay = 0.5f;
// The soaked cotton's button returns once it has left with the dish.
constexpr float kCottonDishOpenDelay = 1.5f;

} // namespace

// --- the completion step ----------------------------------------------------------------------

void Limbwick_Phase1::lightNextArrowIf(int page) {
    if (pageGateMet(page)) NUVButtonImage::applyAlpha(tray.nextArrow.item, 255);
}

void Limbwick_Phase1::completeTask(Phase1Tools::Flag& done, int page, Vec2 at, int z,
                                   bool hideHint) {
    done = 1;
    lightNextArrowIf(page);
    if (hideHint) ToolMotion::hideHint(board.hintIndicator);
    board.finishParticle = FinishBurst::play(this, at, z);
}

// --- the put-back -----------------------------------------------------------------------------

void Limbwick_Phase1::Reset_Flag() {
    SKLOG("flag :  %d", tools.needleHeld);
    putBackStone();
    putBackPlucker();
    putBackShower();
    putBackVacuum();
    putBackInjection();
    putBackIce();
    putBackSpray();
    putBackGermKiller();
    putBackNeedle();
    putBackCotton();
    putBackScissors();
    putBackBandAid();
}

void Limbwick_Phase1::putBackStone() {
    if (!tools.stoneHeld) return;
    tools.stoneHeld = 0;
    ToolMotion::hideHint(board.hintIndicator);
    if (tools.stoneLoopOn) {
        tools.stoneLoopOn = 0;
        NUVSound::stopEffect(tools.stoneLoop);
    }
    if (!tools.stoneDone) girl().NormalExpression();
    ToolMotion::park(board.stoneFoam);
    sendHome(Stone, board.heldStone);
}

void Limbwick_Phase1::putBackPlucker() {
    // Only while searching: a gripped or carried thorn keeps the plucker on the board.
    if (!tools.pluckerHeld) return;
    tools.pluckerHeld = 0;
    ToolMotion::hideHint(board.hintIndicator);
    board.pullState = PullState::kIdle;
    START_LEG_MOVEMENT();
    ToolMotion::parkDesign(board.pluckerTip);
    ToolMotion::glideHome(board.pluckerOnScene, kHomes[Plucker].home);
    sendHome(Plucker, board.pluckerOnLeg);
}

void Limbwick_Phase1::putBackShower() {
    if (!tools.showerHeld) return;
    tools.showerHeld = 0;
    ToolMotion::hideHint(board.hintIndicator);
    // The shower's loop has no kept id: every effect stops.
    NUVSound::stopAllEffects();
    girl().sadExpression();
    ToolMotion::parkDesign(board.showerBox);
    ToolMotion::glideHome(board.showerSpray, kShowerSprayHome);
    sendHome(Shower, board.heldShower);
}

void Limbwick_Phase1::putBackVacuum() {
    if (!tools.vacuumHeld) return;
    tools.vacuumHeld = 0;
    ToolMotion::hideHint(board.hintIndicator);
    NUVSound::stopAllEffects();
    NUVSound::playEffect("ooohhh wow.m4a");
    girl().HappyExpression();
    START_LEG_MOVEMENT();
    // The germs the vacuum shook stood still at home; they rock again with fresh timings.
    for (int k = 1; k <= 3; ++k) {
        Sprite* germ = board.smallGerm[k];
        germ->stopAllActions();
        germ->setPosition(board.smallGermHome[k]);
        germ->setRotation(0);
        germ->runAction(BoardMotion::rock(kGermTurns[k - 1].x, kGermTurns[k - 1].y));
    }
    ToolMotion::park(board.vacuumParticle, ToolMotion::kFarCanvas);
    ToolMotion::parkDesign(board.vacuumBox, {10000, 1000});
    ToolMotion::glideHome(board.vacuumNozzle, kNozzleHome);
    sendHome(Vacuum, board.heldVacuum);
}

void Limbwick_Phase1::putBackInjection() {
    if (!tools.injectionHeld) return;
    tools.injectionHeld = 0;
    // The hint stays where the docked syringe's last push left it (hidden by the push).
    if (tools.syringeDocked) {
        tools.syringeDocked = 0;
        girl().HappyExpression();
        scheduleNormalExpressionOnce(1.0f);
    }
    for (Sprite* hint : board.injectionHint) hint->setVisible(false);
    sendHome(Injection, board.heldSyringe);
}

void Limbwick_Phase1::putBackIce() {
    if (!tools.iceHeld) return;
    tools.iceHeld = 0;
    ToolMotion::hideHint(board.hintIndicator);
    girl().NormalExpression();
    stopIceLoops(tools.iceLoopsOn, tools.iceLoop);
    stopIceLoops(tools.fingerLoopsOn, tools.fingerLoop);
    STOP_LEG_MOVEMENT();
    START_LEG_MOVEMENT();
    sendHome(Ice, board.heldIce);
}

void Limbwick_Phase1::putBackSpray() {
    if (!tools.sprayHeld) return;
    // With the held flag clear the spray's timer ends at its next tick.
    tools.sprayHeld = 0;
    ToolMotion::hideHint(board.hintIndicator);
    girl().NormalExpression();
    ToolMotion::park(board.sprayParticle, ToolMotion::kFarCanvas);
    ToolMotion::park(board.sprayBox, ToolMotion::kFarCanvas);
    sendHome(Spray, board.heldSpray);
}

void Limbwick_Phase1::putBackGermKiller() {
    if (!tools.germKillerHeld) return;
    tools.germKillerHeld = 0;
    ToolMotion::hideHint(board.hintIndicator);
    NUVSound::stopEffect(tools.germKillerLoop);
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().NormalExpression();
    ToolMotion::park(board.germKillerParticle, ToolMotion::kFarCanvas);
    ToolMotion::park(board.germKillerBox, ToolMotion::kFarCanvas);
    sendHome(GermKiller, board.heldGermKiller);
}

void Limbwick_Phase1::putBackNeedle() {
    // Reached while the needle searches for the cut, and when the close-up hands it back.
    if (!tools.needleHeld) return;
    tools.needleHeld = 0;
    ToolMotion::hideHint(board.hintIndicator);
    sendHome(Needle, board.heldNeedle);
}

void Limbwick_Phase1::putBackCotton() {
    if (!tools.cottonHeld) return;
    tools.cottonHeld = 0;
    ToolMotion::hideHint(board.hintIndicator);
    for (int k = 1; k <= 2; ++k) {
        if (!tools.cottonLoopOn[k]) continue;
        tools.cottonLoopOn[k] = 0;
        NUVSound::stopEffect(tools.cottonLoop[k]);
    }
    girl().NormalExpression();
    ToolMotion::park(board.cottonBox, ToolMotion::kFarCanvas);
    if (board.cottonRed->getOpacity() > kCottonRedToDish) {
        // Soaked: it leaves on the left with the dish and its button comes back afterwards.
        const Vec2 dishIn = canvas::toDesign(kDishIn.x, kDishIn.y);
        const Vec2 out{kDishOut.x * sx, kDishOut.y * sy};
        board.dish->runAction(
            NUVSequence::applySequence(NUVMoveTo::applyMove(0.5f, dishIn.x, dishIn.y),
                                       NUVMoveBy::applyMove(1, out.x, out.y), nullptr));
        const Vec2 toDish = canvas::toDesign(kCottonToDish.x, kCottonToDish.y);
        for (Sprite* cotton : {board.heldCotton, board.cottonRed}) {
            cotton->stopAllActions();
            cotton->runAction(
                NUVSequence::applySequence(NUVMoveTo::applyMove(0.5f, toDish.x, toDish.y),
                                           NUVMoveBy::applyMove(1, out.x, out.y), nullptr));
        }
        ToolMotion::callAfter(board.heldCotton, kCottonDishOpenDelay,
                              CallFunc::create(this, &Limbwick_Phase1::Cotton_Open_Animation));
        return;
    }
    ToolMotion::glideHome(board.cottonRed, kHomes[Cotton].home);
    sendHome(Cotton, board.heldCotton, kOpenDelay);
}

void Limbwick_Phase1::putBackScissors() {
    if (!tools.scissorsHeld) return;
    tools.scissorsHeld = 0;
    ToolMotion::hideHint(board.hintIndicator);
    NUVSound::stopAllEffects();
    NUVTimer::NUVUnscheduleAllSelectors(this);
    girl().NormalExpression();
    ToolMotion::park(board.scissorsBox, ToolMotion::kFarCanvas);
    sendHome(Scissors, board.heldScissors);
}

void Limbwick_Phase1::putBackBandAid() {
    if (!tools.bandAidHeld) return;
    tools.bandAidHeld = 0;
    ToolMotion::hideHint(board.hintIndicator);
    sendHome(Bandage, board.heldBandAid);
}

// --- the spray's timer ------------------------------------------------------------------------

void Limbwick_Phase1::Spray_Effect() {
    if (!tools.sprayHeld) return;
    SKLOG("spray");
    Node* button = tray.at(Spray).button.menu;
    if (tools.sprayPuffDue) {
        tools.sprayPuffDue = 0;
        board.sprayParticle->stopSystem();
        board.sprayParticle->resetSystem();
        board.heldSpray->stopAllActions();
        NUVImage::imageChange(board.heldSpray, "Move_Spray2.png");
        ToolMotion::callAfter(button, 0.2f, CallFunc::create(this, &Limbwick_Phase1::Spray_Effect));
        NUVSound::playEffect("Spray.m4a");
        return;
    }
    // Scratches 1 to 3 are hit when their boxes meet the mist's, 4 to 6 when the mist's point
    // lies on them; the first hit one still seen fades by a fifth.
    const Rect mist = board.sprayBox->boundingBox();
    for (int k = 1; k <= 6; ++k) {
        Sprite* scratch = board.sprayScratch[k];
        if (scratch->getOpacity() == 0) continue;
        const Rect box = scratch->boundingBox();
        const bool hit =
            k <= 3 ? box.intersectsRect(mist) : box.containsPoint(board.sprayBox->getPosition());
        if (!hit) continue;
        if (scratch->getOpacity() > 52) {
            scratch->setOpacity(static_cast<std::uint8_t>(scratch->getOpacity() - 51));
        } else {
            scratch->setOpacity(0);
            Spray_Hint();
        }
        break;
    }
    tools.sprayPuffDue = 1;
    board.heldSpray->stopAllActions();
    NUVImage::imageChange(board.heldSpray, "Move_Spray1.png");
    ToolMotion::callAfter(button, 0.5f, CallFunc::create(this, &Limbwick_Phase1::Spray_Effect));
}

void Limbwick_Phase1::Spray_Hint() {
    Sprite* hint = board.hintIndicator;
    hint->stopAllActions();
    for (Sprite* scratch : board.sprayScratch) {
        if (scratch->getOpacity() <= 50) continue;
        hint->setVisible(true);
        const Vec2 p = scratch->getPosition();
        hint->setPosition({p.x + kSprayHint.x * sx, p.y + kSprayHint.y * sy});
        break;
    }
    ToolMotion::bob(hint);
}

// --- the thorn dish and the cry ---------------------------------------------------------------

void Limbwick_Phase1::Dust_Plate_Show() {
    const Vec2 dish = canvas::toDesign(kDishIn.x, kDishIn.y);
    const Vec2 zone = canvas::toDesign(kDropZone.x, kDropZone.y);
    board.dish->runAction(NUVMoveTo::applyMove(0.5f, dish.x, dish.y));
    board.dropZone->runAction(NUVMoveTo::applyMove(0.5f, zone.x, zone.y));
}

void Limbwick_Phase1::Dust_Plate_hide() {
    const Vec2 out{kDishOut.x * sx, kDishOut.y * sy};
    board.dish->runAction(NUVMoveBy::applyMove(1, out.x, out.y));
    board.thorn[tools.grabbedThorn]->runAction(NUVMoveBy::applyMove(1, out.x, out.y));
    board.dropZone->runAction(NUVMoveTo::applyMove(0.5f, kDropZoneAway.x, kDropZoneAway.y));
    for (int state : board.thornState)
        if (state != ThornState::kOut) return;
    if (tools.pluckerDone) return;
    completeTask(tools.pluckerDone, 1, board.smallLeg->getPosition(), 100, false);
}

void Limbwick_Phase1::Play_Sound_Effect() {
    if (moodState == MoodState::kThornOut) {
        NUVSound::playEffect("aaaa uuuuchhhh.m4a");
        scheduleExpressionOnce(&Limbwick_Phase1::sadExpression, 0.5f);
        scheduleNormalExpressionOnce(2.0f);
    }
    moodState = MoodState::kNone;
}

// --- the cut stitches fade ------------------------------------------------------------------

void Limbwick_Phase1::Stiches_Hide() {
    board.smallCut->runAction(NUVFadeOut::applyFadeOut(0.5f));
    for (Sprite* thread : board.smallThread) thread->runAction(NUVFadeOut::applyFadeOut(0.5f));
    // The sparkle of the last cut is shown again at the cut. A burst that is already in the
    // scene is moved and restarted, never added a second time.
    ParticleSystem* burst = board.finishParticle;
    if (burst && burst->getParent()) {
        NUVSound::playEffect("Partical.m4a");
        burst->setPosition(board.smallCut->getPosition());
        burst->setZOrder(49);
        burst->resetSystem();
        burst->setVisible(true);
        return;
    }
    board.finishParticle = FinishBurst::play(this, board.smallCut->getPosition(), 49);
}
