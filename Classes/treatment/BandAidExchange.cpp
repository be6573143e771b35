/*
 * Carries the cut named by cutIndex from drop to burst, with its bandageStage deciding what a poll
 * may do. dropOn marks it kDressed, openPicker has the host start polling, and poll applies the
 * reported choice, starts the clock and asks the host for a timed removeBandAid. That step marks
 * the cut kTreated and asks for a timed finish, whose last poll plays the burst before the frame
 * is freed. The delays run on the host's timers, so cutIndex must keep naming the same cut until
 * finish.
 */
#include "treatment/BandAidExchange.hpp"

#include "common/PickerReport.hpp"
#include "kit/Canvas.hpp"
#include "kit/NUVActionEffects.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "treatment/BandAidGlobalView.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/StateCodes.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {

using canvas::s;
using canvas::sx;
using canvas::sy;

// The band-aid and the dish leave together: a pause, to the left edge, then off the window.
constexpr float kLeaveWait = 0.5f;
constexpr float kToEdge = 0.5f;
constexpr float kOffTime = 1;
constexpr Vec2 kBandAidEdge{148, 302};
constexpr Vec2 kDishEdge{110, 300};
constexpr float kOffBy = -240;
constexpr int kLeavingZ = 500;
constexpr int kBurstZ = 50;
constexpr int kShake = 9;

// Lasts 0.5 + 0.5 + 1 = 2 s, inside the 2.5 s of kFinishAfter, so the band-aid has left before the
// burst. The last move is relative: from x 148 it ends at 148 - 240 = -92 canvas units.
FiniteTimeAction* leave(Vec2 edge) {
    const Vec2 p = canvas::toDesign(edge.x, edge.y);
    return NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kLeaveWait),
                                      NUVMoveTo::applyMove(kToEdge, p.x, p.y),
                                      NUVMoveBy::applyMove(kOffTime, sx * kOffBy, 0), nullptr);
}

} // namespace

// k indexes the three-slot arrays unchecked, so it must be 0 to kMaxCuts - 1. Setting kDressed
// also lets a cut treated earlier go through the flow again.
void BandAidExchange::dropOn(int k) {
    running_ = true;
    cutIndex = k;
    bandageStage[static_cast<std::size_t>(k)] = kDressed;
    if (Sprite* bandAid = pieces_.bandAid[static_cast<std::size_t>(k)]) bandAid->setVisible(true);
    cutPending[static_cast<std::size_t>(k)] = 1;
}

// False again once the choice is applied, while running() stays true until finish, so the two are
// not interchangeable.
bool BandAidExchange::anyPending() const {
    for (int k = 0; k < pieces_.cuts; ++k)
        if (cutPending[static_cast<std::size_t>(k)]) return true;
    return false;
}

void BandAidExchange::openPicker() {
    host_.bandAidPopupOpen(1);
    BandAidGlobalView* picker = BandAidGlobalView::create();
    host_.bandAidPickerOpened(picker);
    if (picker && pieces_.scene) pieces_.scene->addChild(picker, kPickerZ);
    host_.bandAidPoll(true);
}

void BandAidExchange::poll() {
    const auto k = static_cast<std::size_t>(cutIndex);
    if (bandaidSelectionCheck) {
        SKLOG("%d", Bandaid_Color_Tag);
        host_.bandAidButtonEnabled(true);
        host_.bandAidPoll(false);
        host_.bandAidPopupOpen(0);
        // Only a dressed cut takes the choice, and the stage leaves kDressed below, so one drop is
        // answered once.
        if (bandageStage[k] == kDressed) {
            host_.bandAidFreeze();
            // asset-range: "Bandages%d_Thumb.png" 1-10
            NUVString* print =
                NUVString::stringWithFormat("Bandages%d_Thumb.png", Bandaid_Color_Tag - 1000);
            // Tags start at 1001, so tag 1004 puts on Bandages4_Thumb.png.
            NUVImage::imageChange(pieces_.bandAid[k], print->fetchstring());
            const bool likeItLast = rules_.likeIt == BandAidRules::LikeIt::AfterClock;
            if (!likeItLast) NUVSound::playEffect("bandage i like it.m4a");
            bandageStage[k] = kWaiting;
            bandaidSelectionCheck = false;
            cutPending[k] = 0;
            host_.bandAidChoiceTaken(cutIndex);
            if (rules_.neutralMood == BandAidRules::Moment::AtChoice)
                host_.bandAidMood(MoodState::kNeutral);
            runClock();
            host_.bandAidRemoveAfter(kRemoveAfter);
            if (likeItLast) NUVSound::playEffect("bandage i like it.m4a");
        }
    }
    // Also on a call that took no report: the last call of a flow comes after the band-aid is
    // off.
    if (bandageStage[k] == kTreated && pieces_.cut[k]) {
        // Each poll of a treated cut makes another burst, so the per-frame poll has to be off by
        // then; taking the report turned it off.
        ParticleSystem* burst =
            FinishBurst::play(pieces_.legLayer, pieces_.cut[k]->getPosition(), kBurstZ);
        host_.bandAidBurst(burst);
    }
}

// Shade and face end at 0.5 + 2.2 + 0.3 = 3 s and the hand at 0.5 + 0.2 + 2 + 0.3 = 3 s, so all
// three shrink together from 2.7 s and are gone before kRemoveAfter, 3.1 s.
void BandAidExchange::runClock() {
    // The shade and the face: shown after a moment, then shrink away.
    const std::pair<Sprite*, Vec2> plain[] = {{pieces_.clockOverlay, {sx, 3 * sy}},
                                              {pieces_.clockFace, {s, s}}};
    // Shown, and given their scales again where the rules say so (an instant scale otherwise
    // stands in as a step that does nothing).
    const auto shown = [this](Vec2 scale) -> FiniteTimeAction* {
        if (rules_.clockRescaled) return NUVScaleTo::applyScale(0, scale.x, scale.y);
        return NUVDelayTime::applyDelayTime(0);
    };
    for (auto [sprite, scale] : plain) {
        if (!sprite) continue;
        sprite->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kClockAppear),
                                                     NUVShow::create(), shown(scale),
                                                     NUVDelayTime::applyDelayTime(kClockShown),
                                                     NUVScaleTo::applyScale(kShrink, 0), nullptr));
    }
    // The callbacks hold this, so the exchange must outlive the hand's action. clockSound runs at
    // 0.5 s to start the ticking and at 2.7 s to stop it.
    if (Sprite* hand = pieces_.clockHand) {
        // The hand ticks while it turns once round.
        hand->runAction(NUVSequence::applySequence(
            NUVDelayTime::applyDelayTime(kClockAppear), CallFunc::create([this] { clockSound(); }),
            NUVShow::create(), shown({s, s}), NUVDelayTime::applyDelayTime(kHandWait),
            NUVRotateTo::applyRotate(kHandTurn, 360), CallFunc::create([this] { clockSound(); }),
            NUVScaleTo::applyScale(kShrink, 0), nullptr));
    }
}

void BandAidExchange::removeBandAid() {
    const auto k = static_cast<std::size_t>(cutIndex);
    if (rules_.sadAtRemoval == BandAidRules::Sad::First) host_.bandAidSadFace();
    if (Sprite* bandAid = pieces_.bandAid[k]) {
        NUVActionEffects::NUVEntryAction(bandAid, kShake);
        bandAid->setZOrder(kLeavingZ);
        bandAid->runAction(leave(kBandAidEdge));
    }
    if (Sprite* dish = pieces_.dish) {
        // Whatever the dish was still doing would otherwise run along with its move out.
        dish->stopAllActions();
        dish->runAction(leave(kDishEdge));
    }
    if (Sprite* cut = pieces_.cut[k]) {
        if (rules_.treatedPicture) NUVImage::imageChange(cut, rules_.treatedPicture);
        if (rules_.hideTreated) cut->setVisible(false);
        // The stage becomes kTreated only further down, so a host reading it during this call does
        // not see it yet.
        host_.bandAidCutTreated(cutIndex);
        const Vec2 p = cut->getPosition();
        cut->setPosition({p.x + sx * rules_.treatedShiftX, p.y});
    }
    if (rules_.sadAtRemoval == BandAidRules::Sad::AfterTheCut) host_.bandAidSadFace();
    bandageStage[k] = kTreated;
    if (rules_.neutralMood == BandAidRules::Moment::AtRemoval)
        host_.bandAidMood(MoodState::kNeutral);
    host_.bandAidFinishAfter(kFinishAfter);
}

void BandAidExchange::clockSound() {
    if (!clockPlaying) {
        clockPlaying = 1;
        clockSoundId = NUVSound::playEffect("clock.m4a", true);
        return;
    }
    NUVSound::stopEffect(clockSoundId);
    // A scene that waits once never clears it: every later call only stops the ticking.
    if (rules_.clockToggles) clockPlaying = 0;
}

void BandAidExchange::finish() {
    poll();
    running_ = false;
    host_.bandAidUnfreeze();
}
