/*
 * Runs the squeeze as two separate action sequences, one on the tube and one on the squeeze's
 * sprite. Nothing but their timing constants keeps them in step. Started together, the tube
 * reaches close after 0.5 + 8 * 0.1 = 1.3 s, and the nine cream frames end at about 0.5 + 9 * 0.1
 * = 1.4 s.
 */
#include "treatment/TubeSqueeze.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"

#include "stagekit/render/Sprite.hpp"

using namespace stagekit;

namespace {

// The tube's creep while the cream comes out (canvas units per step).
constexpr Vec2 kCreep[8] = {{2, 8}, {3, 7}, {3, 14}, {3, 11}, {3, 7}, {3, 6}, {3, 7}, {3, 5}};

FiniteTimeAction* step(Vec2 by) {
    return NUVMoveBy::applyMove(TubeSqueeze::kCreepStep, canvas::sx * by.x, canvas::sy * by.y);
}

} // namespace

// The moves are relative and add up to (23, 65) canvas units, which close has to undo. A null tube
// skips close as well, though the sound still plays.
void TubeSqueeze::start(Node* tube, Sprite* squeeze, FiniteTimeAction* close) {
    if (squeeze) NUVImage::imageChange(squeeze, "Tube_Ani1.png");
    if (tube)
        tube->runAction(NUVSequence::applySequence(
            NUVDelayTime::applyDelayTime(kTubeWait), step(kCreep[0]), step(kCreep[1]),
            step(kCreep[2]), step(kCreep[3]), step(kCreep[4]), step(kCreep[5]), step(kCreep[6]),
            step(kCreep[7]), close, nullptr));
    NUVSound::playEffect("Cream-2.m4a");
}

void TubeSqueeze::frames(Sprite* squeeze, FiniteTimeAction* then, bool fadeOut) {
    // Without a sprite nothing is scheduled, so then does not run either.
    if (!squeeze) return;
    auto* names = new NUVArray();
    for (int i = kFirstFrame; i <= kLastFrame; ++i) {
        // asset-range: "Tube_Ani%d.png" 2-10
        names->setObject(NUVString::stringWithFormat("Tube_Ani%d.png", i));
    }
    // The animation keeps its last frame.
    FiniteTimeAction* play = NUVFrameAnimation::applyFrame(kFrameTime, names);
    if (fadeOut)
        squeeze->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kCreamWait),
                                                      play, NUVFadeOut::applyFadeOut(kFadeTime),
                                                      NUVHide::create(), then, nullptr));
    else
        squeeze->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kCreamWait),
                                                      play, then, nullptr));
}
