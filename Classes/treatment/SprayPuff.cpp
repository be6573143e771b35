/*
 * Supplies the plain steps behind the header's puff and rest templates, plus the fade and the hint
 * for scenes with several scratches. The templates set the flag for the next tick and schedule it;
 * the functions here only change sprites, particles and sound. Scratches are passed in a fixed
 * order, which decides both which one fades first and how its hit is tested.
 */
#include "treatment/SprayPuff.hpp"

#include "kit/Canvas.hpp"
#include "kit/CanvasGeometry.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"

#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <cstdint>

using namespace stagekit;

namespace {
// A fifth of a scratch's full opacity; the last puff takes what is left.
constexpr int kPuffFade = 51;
// A full scratch goes 255, 204, 153, 102, 51, 0: at 51 the fifth puff clears it. At 52 a plain
// step would leave 1, so that goes to 0 as well.
constexpr int kLastPuffAbove = 52;
// A scratch is still worth the hint above this opacity.
constexpr int kHintAbove = 50;
constexpr Vec2 kBesideTarget{50, 0};
} // namespace

void SprayPuff::burst(SpraySprites& spray, const SprayRhythm& rhythm) {
    // Stopping and then resetting restarts the mist from its beginning, even if the last burst is
    // still running.
    spray.sprayParticle->stopSystem();
    spray.sprayParticle->resetSystem();
    if (rhythm.stopsCan) spray.heldSpray->stopAllActions();
    NUVImage::imageChange(spray.heldSpray, "Move_Spray2.png");
}

void SprayPuff::calm(SpraySprites& spray, const SprayRhythm& rhythm) {
    if (rhythm.stopsCan) spray.heldSpray->stopAllActions();
    NUVImage::imageChange(spray.heldSpray, "Move_Spray1.png");
}

void SprayPuff::playPuff() {
    NUVSound::playEffect("Spray.m4a");
}

bool SprayPuff::fadeFirstScratch(std::span<Sprite* const> scratches, const Sprite* mist) {
    for (std::size_t i = 0; i < scratches.size(); ++i) {
        Sprite* scratch = scratches[i];
        const int opacity = scratch->getOpacity();
        if (opacity == 0) continue;
        // The index picks the test, so the upper three scratches must come first in the span.
        const bool reached = i < 3 ? hit::meets(scratch, mist) : hit::contains(scratch, mist);
        if (!reached) continue;
        if (opacity > kLastPuffAbove) {
            scratch->setOpacity(static_cast<std::uint8_t>(opacity - kPuffFade));
            // One puff fades one scratch at most, even where the mist covers several.
            return false;
        }
        scratch->setOpacity(0);
        return true;
    }
    return false;
}

void SprayPuff::hint(Sprite* hint, std::span<Sprite* const> targets) {
    hint->stopAllActions();
    for (Sprite* target : targets) {
        // A scratch with one puff left, at 51, still gets the hint. If no target passes, the
        // hint's place and visibility stay as they were.
        if (target->getOpacity() <= kHintAbove) continue;
        hint->setVisible(true);
        hint->setPosition(canvas::offset(target->getPosition(), kBesideTarget));
        break;
    }
    ToolMotion::bob(hint);
}
