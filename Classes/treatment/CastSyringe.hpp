#pragma once
// The thumb's syringe of the two scenes with the x-ray viewer, written once: the same docking
// spot test, the same slant over the tray's top, the same parts at the wound, the same pointer
// along the push and the same push (up and to the left), and the same end of the push. A
// scene's Injection_Moved, Plunger_Moved and Injection_Done are calls of these.

#include "treatment/CastScene.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/Syringe.hpp"
#include "treatment/ToolMotion.hpp"

#include "kit/CanvasGeometry.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"

#include "stagekit/render/Sprite.hpp"

namespace cast_syringe {

// Above this height (canvas) the syringe is held slanted, at this angle; the hint takes the
// same slant beside the plunger and bobs along the push.
inline constexpr float kSlantAbove = 100;
inline constexpr float kSlant = -45;
inline constexpr stagekit::Vec2 kBarrelAtWound{-3, 3};
inline constexpr stagekit::Vec2 kPlungerAtWound{254, -227};
inline constexpr stagekit::Vec2 kPlungerHint{70, 60};
inline constexpr HintBob kPlungerBob{{-40, 40}, 1, {40, -40}, 0.1f};
inline constexpr float kSadAfterDock = 0.5f;
// One push, up and to the left: the barrel shortens and moves down the slant, the plunger and
// its box go in, the wound shrinks; below 0.2 it is treated (five pushes from s).
inline constexpr PlungerPush kPush{.direction = {-1, 1},
                                   .barrelStretch = -0.04f,
                                   .plungerMove = {-3, 3},
                                   .barrelMove = {7, -7},
                                   .woundStep = 0.05f,
                                   .woundDone = 0.2f};

} // namespace cast_syringe

template <class Tools, class Board>
void CastScene::aimSyringe(Tools& tools, Board& board, stagekit::Vec2 p) {
    using namespace cast_syringe;
    board.heldSyringe->setPosition(p);
    board.heldSyringe->setRotation(p.y > kSlantAbove * canvas::sy ? kSlant : 0);
    if (!hit::contains(board.injectionSpot, board.heldSyringe) || tools.syringeUsed) return;
    tools.injectionHeld = 0;
    tools.syringeDocked = 1;
    board.injectionHint->setVisible(false);
    board.heldSyringe->setVisible(false);
    Syringe::dock(board, board.injectionWound->getPosition(), kBarrelAtWound, kPlungerAtWound);
    if (PatientRig* rig = patientRig()) rig->HitExpression();
    NUVTimer::NUVScheduleOnce(this, &CastScene::sadLater, kSadAfterDock);
    stagekit::Sprite* hint = board.hintIndicator;
    hint->stopAllActions();
    hint->setVisible(true);
    hint->setRotation(kSlant);
    hint->setPosition(canvas::offset(board.plungerBox->getPosition(), kPlungerHint));
    ToolMotion::bob(hint, kPlungerBob);
}

template <class Board>
bool CastScene::pushPlunger(Board& board, stagekit::Vec2 p, stagekit::Vec2 prev) {
    return Syringe::push(board, board.injectionWound, p, prev, cast_syringe::kPush);
}

template <class Scene, class Tools, class Board>
void CastScene::finishInjection(Scene& scene, Tools& tools, Board& board, int page) {
    tools.syringeDocked = 0;
    // The flag comes before the sounds so that the page's arrow lights with the sparkle.
    tools.injectionDone = 1;
    lightNextArrowIf(page);
    board.injectionWound->setScale(0);
    // A syringe picked up from now on no longer docks.
    tools.syringeUsed = 1;
    board.heldSyringe->setVisible(true);
    board.heldSyringe->setPosition(board.injectionSpot->getPosition());
    NUVImage::imageChange(board.heldSyringe, "Move_Injection.png");
    NUVSound::playEffect("injection.m4a");
    board.finishParticle =
        FinishBurst::play(this, board.injectionWound->getPosition(), FinishBurst::kAboveTrayZ);
    NUVSound::playEffect("aaaa uuuuchhhh.m4a");
    if (PatientRig* rig = patientRig()) rig->WeiredExpression();
    scene.LEG_SHOCK_EFFECT();
    // The syringe goes home through the put-back as if it were in the finger.
    tools.injectionHeld = 1;
    ToolMotion::hideHint(board.hintIndicator);
    board.hintIndicator->setRotation(0);
    scene.Reset_Flag();
    Syringe::park(board);
}
