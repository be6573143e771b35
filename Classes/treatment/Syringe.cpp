/*
 * Places the syringe at the wound, works its plunger and puts the parts away. The push changes the
 * parts step by step from where they stand, so dock must come before the first push. The barrel's
 * stretch and the wound's shrink live in the sprites themselves; no separate count is kept.
 */
#include "treatment/Syringe.hpp"

#include "kit/Canvas.hpp"
#include "kit/CanvasGeometry.hpp"
#include "treatment/ToolMotion.hpp"

#include "stagekit/render/Sprite.hpp"

using namespace stagekit;

void Syringe::dock(SyringeSprites& syringe, Vec2 wound, Vec2 barrelAt, Vec2 plungerAt) {
    syringe.syringeBarrel->setPosition(canvas::offset(wound, barrelAt));
    syringe.syringeTip->setPosition(wound);
    syringe.syringePlunger->setPosition(canvas::offset(wound, plungerAt));
    syringe.plungerBox->setPosition(canvas::offset(wound, plungerAt));
}

bool Syringe::push(SyringeSprites& syringe, Sprite* wound, Vec2 p, Vec2 prev,
                   const PlungerPush& rule) {
    if (!hit::contains(syringe.plungerBox, p)) return false;
    // Both axes must advance strictly, so a purely level or upright move does nothing. A direction
    // of 0 counts as negative.
    const bool alongX = rule.direction.x > 0 ? p.x > prev.x : p.x < prev.x;
    const bool alongY = rule.direction.y > 0 ? p.y > prev.y : p.y < prev.y;
    if (!alongX || !alongY) return false;
    Sprite* barrel = syringe.syringeBarrel;
    // The step is the same however far the finger moved, so progress depends on the number of
    // accepted moves.
    barrel->setScaleY(barrel->getScaleY() + rule.barrelStretch);
    syringe.syringePlunger->setPosition(
        canvas::offset(syringe.syringePlunger->getPosition(), rule.plungerMove));
    syringe.plungerBox->setPosition(
        canvas::offset(syringe.syringePlunger->getPosition(), rule.plungerMove));
    wound->setScale(wound->getScale() - rule.woundStep);
    barrel->setPosition(canvas::offset(barrel->getPosition(), rule.barrelMove));
    return wound->getScale() < rule.woundDone;
}

void Syringe::park(SyringeSprites& syringe) {
    // Pushes add up in the y scale alone, so this one reset undoes any number of them.
    syringe.syringeBarrel->setScaleY(canvas::sy);
    for (Sprite* part :
         {syringe.syringeBarrel, syringe.syringePlunger, syringe.syringeTip, syringe.plungerBox})
        ToolMotion::park(part, ToolMotion::kFarCanvas);
}
