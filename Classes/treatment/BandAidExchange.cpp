#include "treatment/BandAidExchange.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVActionEffects.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "treatment/BandAidGlobalView.hpp"
#include "treatment/PickerReport.hpp"

#include "stagekit/Sprite.hpp"

using namespace stagekit;

namespace {

constexpr float kClockIn = 0.5f;
constexpr float kClockShown = 2.2f;
constexpr float kClockAway = 0.3f;
constexpr float kHandWait = 0.2f;
constexpr float kHandTurn = 2.0f;
// The shake of the kit's effects.
constexpr int kShake = 9;
constexpr int kTakeOffZ = 500;

} // namespace

BandAidGlobalView* BandAidExchange::open(Node* scene) {
    bandaidSelectionCheck = false;
    picker_ = BandAidGlobalView::create();
    if (picker_ && scene) scene->addChild(picker_, kPickerZ);
    return picker_;
}

void BandAidExchange::closePicker() {
    if (picker_) picker_->bandAidCloseAction();
}

bool BandAidExchange::reportWaiting() {
    return bandaidSelectionCheck;
}

int BandAidExchange::takeReport() {
    bandaidSelectionCheck = false;
    return Bandaid_Color_Tag;
}

void BandAidExchange::dress(Sprite* onCut, int tag) {
    // asset-range: "Bandages%d_Thumb.png" 1-10
    NUVString* name = NUVString::stringWithFormat("Bandages%d_Thumb.png", tag - 1000);
    NUVImage::imageChange(onCut, name->fetchstring());
}

void BandAidExchange::runClock(const Pieces& p, FiniteTimeAction* tickOn,
                               FiniteTimeAction* tickOff) {
    for (Sprite* part : {p.clockOverlay, p.clockFace}) {
        if (!part) continue;
        part->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kClockIn),
                                                   NUVShow::create(),
                                                   NUVDelayTime::applyDelayTime(kClockShown),
                                                   NUVScaleTo::applyScale(kClockAway, 0), nullptr));
    }
    if (!p.clockHand) return;
    // One full turn clockwise.
    p.clockHand->runAction(NUVSequence::applySequence(
        NUVDelayTime::applyDelayTime(kClockIn), tickOn, NUVShow::create(),
        NUVDelayTime::applyDelayTime(kHandWait), NUVRotateTo::applyRotate(kHandTurn, 360), tickOff,
        NUVScaleTo::applyScale(kClockAway, 0), nullptr));
}

void BandAidExchange::clockSound() {
    if (!clockPlaying_) {
        clockPlaying_ = true;
        clockSoundId_ = NUVSound::playEffect("clock.m4a", true);
        return;
    }
    NUVSound::stopEffect(clockSoundId_);
}

void BandAidExchange::takeOff(const Pieces& p, const Path& path) {
    const Vec2 toDish = canvas::toDesign(path.bandAidToDish.x, path.bandAidToDish.y);
    const Vec2 dishIn = canvas::toDesign(path.dishIn.x, path.dishIn.y);
    const Vec2 out{path.out.x * canvas::sx, path.out.y * canvas::sy};
    if (p.onCut) {
        NUVActionEffects::NUVEntryAction(p.onCut, kShake);
        p.onCut->setZOrder(kTakeOffZ);
        p.onCut->runAction(NUVSequence::applySequence(
            NUVDelayTime::applyDelayTime(0.5f), NUVMoveTo::applyMove(0.5f, toDish.x, toDish.y),
            NUVMoveBy::applyMove(1, out.x, out.y), nullptr));
    }
    if (p.dish) {
        p.dish->stopAllActions();
        p.dish->runAction(NUVSequence::applySequence(
            NUVDelayTime::applyDelayTime(0.5f), NUVMoveTo::applyMove(0.5f, dishIn.x, dishIn.y),
            NUVMoveBy::applyMove(1, out.x, out.y), nullptr));
    }
    if (p.cut) {
        NUVImage::imageChange(p.cut, "Clean.png");
        p.cut->setPosition(
            {p.cut->getPositionX() + path.cleanShift * canvas::sx, p.cut->getPositionY()});
    }
}
