// The second treatment scene's completions and timed tool effects: each task's finish (the
// done flag, the sparkle and the next-page light), the spray's puff loop and the tube's
// cream squeeze.

#include "phase2/Limbwick_Phase2.hpp"

#include "kit/NUVActions.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/BandAidGlobalView.hpp"
#include "treatment/DoneFlags.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/TubeSqueeze.hpp"

#include "stagekit/Layer.hpp"
#include "stagekit/Log.hpp"
#include "stagekit/Menu.hpp"
#include "stagekit/MenuItem.hpp"
#include "stagekit/ParticleSystem.hpp"
#include "stagekit/Sprite.hpp"
#include "stagekit/actions/CallFunc.hpp"

#include <array>

using namespace stagekit;

namespace {

constexpr int kBurstZ = 49;
constexpr int kHighBurstZ = 100;
constexpr int kLegBurstZ = 50;
constexpr int kLit = 255;

// The spray shows its puff for 0.2 s, then rests 0.5 s; a rest takes 51 off the scratch under
// it (the last bit to 0).
constexpr float kPuffTime = 0.2f;
constexpr float kRestTime = 0.5f;
constexpr float kPuffFade = 51;
constexpr float kLastPuffAbove = 52;

// The stitches slide in from the right edge once the thumb is creamed.
constexpr stagekit::Vec2 kStitchesIn{600, 849};
constexpr float kStitchesSlide = 1;
constexpr float kNormalAfterCream = 1;

} // namespace

// --- the completions --------------------------------------------------------------------------

void Limbwick_Phase2::burstAt(const Node* at, Node* parent, int z) {
    board.finishParticle = FinishBurst::play(parent, at->getPosition(), z);
}

void Limbwick_Phase2::lightNextArrowIfPage1Done() {
    if (pageGateMet(1)) NUVButtonImage::applyAlpha(tray.nextArrow.item, kLit);
}

void Limbwick_Phase2::lightNextArrowIfPage2Done() {
    if (pageGateMet(2)) NUVButtonImage::applyAlpha(tray.nextArrow.item, kLit);
}

void Limbwick_Phase2::Ice_Done() {
    tools.iceDone = 1;
    lightNextArrowIfPage1Done();
    burstAt(board.swelling, this, kBurstZ);
}

void Limbwick_Phase2::Sisscer_Done() {
    tools.scissorsDone = 1;
    lightNextArrowIfPage1Done();
    ToolMotion::hideHint(board.hintIndicator);
    burstAt(board.nailHair[3], this, kBurstZ);
}

void Limbwick_Phase2::Spray_Done() {
    tools.sprayDone = 1;
    lightNextArrowIfPage1Done();
    ToolMotion::hideHint(board.hintIndicator);
    burstAt(board.legPicture, this, kBurstZ);
}

void Limbwick_Phase2::Cotton_Done() {
    if (tools.cottonLoopOn) {
        tools.cottonLoopOn = 0;
        NUVSound::stopEffect(tools.cottonLoopId);
    }
    tools.cottonDone = 1;
    lightNextArrowIfPage1Done();
    ToolMotion::hideHint(board.hintIndicator);
    burstAt(board.cottonStain, this, kBurstZ);
    face(&PatientRig::NormalExpression);
}

void Limbwick_Phase2::Shower_Done() {
    tools.showerDone = 1;
    lightNextArrowIfPage2Done();
    ToolMotion::hideHint(board.hintIndicator);
    burstAt(board.dirtMask, this, kHighBurstZ);
}

void Limbwick_Phase2::Vaccum_Done() {
    tools.vacuumDone = 1;
    lightNextArrowIfPage2Done();
    ToolMotion::hideHint(board.hintIndicator);
    burstAt(board.dirtMask, this, kHighBurstZ);
}

void Limbwick_Phase2::GermKiller_Done() {
    tools.germKillerDone = 1;
    lightNextArrowIfPage2Done();
    ToolMotion::hideHint(board.hintIndicator);
    NUVSound::playEffect("wow its feel good now.m4a");
    burstAt(board.germBlast[3], this, kBurstZ);
}

void Limbwick_Phase2::Knife_Done() {
    tools.knifeDone = 1;
    burstAt(board.smallGerm[3], legLayer, kLegBurstZ);
}

void Limbwick_Phase2::Stitches_Done() {
    tools.stitchesPlaced = 1;
    tray.light(Belt);
    burstAt(board.stitchesOnThumb, this, kBurstZ);
}

// --- the spray's puffs ------------------------------------------------------------------------

void Limbwick_Phase2::Spray_Effect() {
    if (!tools.sprayHeld) return;
    SKLOG("spray");
    Sprite* spray = board.heldSpray;
    Node* button = tray.at(Spray).button.menu;
    auto nextCallIn = [&](float delay) {
        ToolMotion::callAfter(button, delay,
                              CallFunc::create(this, &Limbwick_Phase2::Spray_Effect));
    };
    if (tools.sprayPuffDue) {
        tools.sprayPuffDue = 0;
        board.sprayParticle->stopSystem();
        board.sprayParticle->resetSystem();
        spray->stopAllActions();
        NUVImage::imageChange(spray, "Move_Spray2.png");
        nextCallIn(kPuffTime);
        NUVSound::playEffect("Spray.m4a");
        return;
    }
    // The first scratch the spray reaches that still shows: the upper three by overlap, the
    // lower three only right under the spray.
    const Rect box = board.sprayBox->boundingBox();
    for (int k = 1; k <= 6; ++k) {
        Sprite* scratch = board.sprayScratch[k];
        const Rect area = scratch->boundingBox();
        const bool reached =
            k <= 3 ? area.intersectsRect(box) : area.containsPoint(board.sprayBox->getPosition());
        const float opacity = NUVImage::fetchAlpha(scratch);
        if (!reached || opacity <= 0) continue;
        if (opacity > kLastPuffAbove) {
            NUVImage::applyAlpha(scratch, opacity - kPuffFade);
        } else {
            NUVImage::applyAlpha(scratch, 0);
            Spray_Hint();
        }
        break;
    }
    tools.sprayPuffDue = 1;
    spray->stopAllActions();
    NUVImage::imageChange(spray, "Move_Spray1.png");
    nextCallIn(kRestTime);
}

// --- the tube's squeeze -----------------------------------------------------------------------

void Limbwick_Phase2::Tube_Animation() {
    TubeSqueeze::start(board.heldTube, board.tubeAnimation,
                       CallFunc::create(this, &Limbwick_Phase2::Tube_Close));
    face(&PatientRig::ConfusedExpression);
    scheduleNormalExpressionOnce(kNormalAfterCream);
    // On the thumb the cream stays; on the leg it fades with its mark.
    TubeSqueeze::frames(board.tubeAnimation,
                        CallFunc::create(this, &Limbwick_Phase2::Tube_Partical),
                        !tools.thumbCreamed);
}

void Limbwick_Phase2::Tube_Close() {
    tools.tubeHeld = 1;
    Reset_Flag();
}

void Limbwick_Phase2::Tube_Partical() {
    for (int k = 1; k <= 3; ++k)
        if (!tools.creamMarkDone[k]) return;
    tools.legMarksDone = 1;
    if (toolPage == 1) lightNextArrowIfPage1Done();
    NUVSound::playEffect("i think i will be ok now.m4a");
    burstAt(board.legPicture, this, kBurstZ);
    if (tools.thumbCreamed) {
        const Vec2 in = canvas::toDesign(kStitchesIn.x, kStitchesIn.y);
        board.stitches->runAction(
            NUVEaseBackOut::applyAction(NUVMoveTo::applyMove(kStitchesSlide, in.x, in.y)));
    }
}

// --- one-shot faces ---------------------------------------------------------------------------

void Limbwick_Phase2::sadLater(float) {
    face(&PatientRig::sadExpression);
}

void Limbwick_Phase2::tiredLater(float) {
    face(&PatientRig::tiredExpression);
}
