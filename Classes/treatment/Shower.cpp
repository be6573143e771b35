/*
 * Moves the held shower and keeps the drops and the dirt in step with its water. The drops must be
 * added before the other drop functions run, since those use all 50 sprites without a null check.
 * The position set by follow decides what overDirt and showDrops then meet, so it has to come
 * first in a move. A drop's visibility, rather than its state code, decides whether it dries or
 * appears.
 */
#include "treatment/Shower.hpp"

#include "common/BoardPiece.hpp"
#include "kit/Canvas.hpp"
#include "kit/CanvasGeometry.hpp"
#include "treatment/BoardMotion.hpp"
#include "treatment/StateCodes.hpp"

#include "stagekit/core/Log.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <cstdint>

using namespace stagekit;

namespace {
// The drops lie among the board's pieces; a dried drop waits there again.
constexpr int kDropZ = 15;
// New drops wait far below the window until placeDrops places them (canvas).
constexpr Vec2 kDropStart{10000, 100000};
} // namespace

void Shower::addDrops(WaterDrops& drops, Node* legLayer) {
    for (int i = 0; i < 50; ++i) {
        Sprite* drop = BoardPiece::addAtCanvas(
            legLayer, i % 2 == 0 ? "Water_Drop1_SD.png" : "Water_Drop2_SD.png", kDropStart, kDropZ,
            {.scale = PieceLook::mean()});
        drops.waterDrop[i] = drop;
        drops.dropState[i] = DropState::kShown;
        drop->stopAllActions();
        // The drip runs although the drop is still hidden, so a drop that appears is already
        // moving.
        drop->runAction(BoardMotion::drip(canvas::s));
        drop->setVisible(false);
    }
}

void Shower::placeDrops(WaterDrops& drops, std::span<const Vec2, 50> places) {
    for (int i = 0; i < 50; ++i) drops.waterDrop[i]->setPosition(canvas::design(places[i]));
}

void Shower::dryHiddenDrops(WaterDrops& drops) {
    for (int i = 0; i < 50; ++i) {
        Sprite* drop = drops.waterDrop[i];
        // A drop sucked up by the vacuum is hidden too, so it also becomes dry here and can be
        // shown again.
        if (drop->isVisible()) continue;
        SKLOG("%d", i);
        drops.dropState[i] = DropState::kDry;
        // The old drip must end first, or two sets of relative moves would add up.
        drop->stopAllActions();
        drop->setScale(canvas::s);
        drop->setZOrder(kDropZ);
        drop->runAction(BoardMotion::drip(canvas::s));
    }
}

void Shower::follow(ShowerSprites& shower, Vec2 p, const ShowerReach& reach) {
    // Above the top only the height is held; x still follows the finger. The water's height then
    // comes from boxTop instead of box.y.
    const bool atTop = p.y > reach.top * canvas::sy;
    const Vec2 head = atTop ? Vec2{p.x, reach.top * canvas::sy} : p;
    const Vec2 water = atTop ? Vec2{p.x + reach.box.x * canvas::sx, reach.boxTop * canvas::sy}
                             : canvas::offset(p, reach.box);
    shower.heldShower->setPosition(head);
    shower.showerBox->setPosition(water);
    shower.showerSpray->setPosition(water);
}

bool Shower::overDirt(const ShowerSprites& shower, const Sprite* dirt) {
    return hit::meets(shower.showerBox, dirt);
}

bool Shower::rinse(Sprite* dirt, const ShowerReach& reach) {
    const int opacity = dirt->getOpacity();
    if (opacity == 0) return false;
    // Stopping at 0 keeps the cast from wrapping round: with a step of 20, opacity 15 becomes 0.
    // The step that reaches 0 still returns true; the next call returns false.
    dirt->setOpacity(
        static_cast<std::uint8_t>(opacity > reach.dirtStep ? opacity - reach.dirtStep : 0));
    return true;
}

void Shower::showDrops(const ShowerSprites& shower, WaterDrops& drops) {
    for (int i = 0; i < 50; ++i) {
        Sprite* drop = drops.waterDrop[i];
        if (drop->isVisible() || !hit::meets(drop, shower.showerBox)) continue;
        drop->setVisible(true);
        drops.dropState[i] = DropState::kShown;
    }
}
