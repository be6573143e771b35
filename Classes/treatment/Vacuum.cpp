/*
 * Works on sprites, drop states and a count that the caller owns, and keeps nothing between calls.
 * The count from countShown is the one suckDrops lowers. On a move, follow has to come first,
 * because it places the box that both hit tests use and the nozzle the drops fly to.
 */
#include "treatment/Vacuum.hpp"

#include "kit/Canvas.hpp"
#include "kit/CanvasGeometry.hpp"
#include "kit/NUVActionEffects.hpp"
#include "kit/NUVActions.hpp"
#include "treatment/StateCodes.hpp"

#include "stagekit/core/Log.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

namespace {
// A shaken germ's entry effect; a sucked drop flies over the board into the nozzle.
constexpr int kShake = 9;
constexpr int kSuckedZ = 50;
constexpr float kSuckTime = 0.1f;
} // namespace

int Vacuum::countShown(const WaterDrops& drops) {
    int count = 0;
    for (int state : drops.dropState)
        if (state == DropState::kShown) ++count;
    return count;
}

void Vacuum::follow(VacuumSprites& vacuum, Vec2 p, const VacuumReach& reach) {
    const bool atEdge = p.x > reach.right * canvas::sx;
    // The edge is in canvas units and p in design points, hence the scaling. With an edge at 300
    // and sx 2, a finger at 640 holds the mouth at 600 while the box stays beside 640.
    const Vec2 mouth = atEdge ? Vec2{reach.right * canvas::sx, p.y} : p;
    vacuum.heldVacuum->setPosition(mouth);
    vacuum.vacuumNozzle->setPosition(canvas::offset(mouth, reach.nozzle));
    vacuum.vacuumParticle->setPosition(
        canvas::offset(mouth, atEdge ? reach.puffAtEdge : reach.puff));
    // The suction follows the finger even where the vacuum stops.
    vacuum.vacuumBox->setPosition(canvas::offset(p, reach.box));
}

void Vacuum::shakeGermsHome(const VacuumSprites& vacuum, std::initializer_list<GermAtHome> germs) {
    for (const GermAtHome& g : germs) {
        if (!hit::meets(g.germ, vacuum.vacuumBox)) continue;
        g.germ->stopAllActions();
        // Unlike the reach's canvas offsets, home is used unscaled, so it must already be in
        // design points.
        g.germ->setPosition(g.home);
        NUVActionEffects::NUVEntryAction(g.germ, kShake);
    }
}

void Vacuum::suckDrops(const VacuumSprites& vacuum, WaterDrops& drops, int& count) {
    // Read once: drops fly to where the nozzle is now, even if it moves on during their flight.
    const Vec2 nozzle = vacuum.vacuumNozzle->getPosition();
    for (int i = 0; i < 50; ++i) {
        Sprite* drop = drops.waterDrop[i];
        if (!hit::meets(drop, vacuum.vacuumBox) || !drop->isVisible() ||
            drops.dropState[i] != DropState::kShown)
            continue;
        // Marked before the flight, so a later call skips the still visible drop and the count
        // falls once per drop.
        drops.dropState[i] = DropState::kSucked;
        drop->stopAllActions();
        drop->setZOrder(kSuckedZ);
        drop->runAction(NUVSequence::applySequence(
            NUVScaleTo::applyScale(0, canvas::s),
            NUVMoveTo::applyMove(kSuckTime, nozzle.x, nozzle.y), NUVHide::create(), nullptr));
        --count;
        SKLOG("%d", count);
    }
}
