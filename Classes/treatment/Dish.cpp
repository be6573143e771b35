#include "treatment/Dish.hpp"

#include "kit/Canvas.hpp"
#include "kit/CanvasGeometry.hpp"
#include "kit/NUVActions.hpp"

#include "stagekit/render/Sprite.hpp"

using namespace stagekit;

namespace {

// Canvas points: where the dish and its drop zone come in, where a soiled cotton meets it,
// how far it goes out; the drop zone's far point is in design points.
constexpr Vec2 kDishIn{110, 300};
constexpr Vec2 kDropZoneIn{155, 250};
constexpr Vec2 kDropZoneAway{1000, 10000};
constexpr Vec2 kCottonAtDish{152, 302};
constexpr float kOut = -240;
constexpr float kComeIn = 0.5f;
constexpr float kGoOut = 1;
// The cotton is soiled above this opacity of its red.
constexpr int kSoiled = 30;

FiniteTimeAction* inThenOut(Vec2 edge) {
    const Vec2 p = canvas::design(edge);
    return NUVSequence::applySequence(NUVMoveTo::applyMove(kComeIn, p.x, p.y),
                                      NUVMoveBy::applyMove(kGoOut, canvas::sx * kOut, 0), nullptr);
}

} // namespace

void Dish::comeIn(Sprite* dish, Sprite* dropZone) {
    const Vec2 in = canvas::design(kDishIn);
    const Vec2 zone = canvas::design(kDropZoneIn);
    dish->runAction(NUVMoveTo::applyMove(kComeIn, in.x, in.y));
    dropZone->runAction(NUVMoveTo::applyMove(kComeIn, zone.x, zone.y));
}

void Dish::leaveWith(Sprite* dish, Sprite* thorn, Sprite* dropZone) {
    dish->runAction(NUVMoveBy::applyMove(kGoOut, canvas::sx * kOut, 0));
    thorn->runAction(NUVMoveBy::applyMove(kGoOut, canvas::sx * kOut, 0));
    dropZone->runAction(NUVMoveTo::applyMove(kComeIn, kDropZoneAway.x, kDropZoneAway.y));
}

bool Dish::soiled(const CottonSprites& cotton) {
    return cotton.cottonRed->getOpacity() > kSoiled;
}

void Dish::carryOff(CottonSprites& cotton, Sprite* dish) {
    dish->runAction(inThenOut(kDishIn));
    for (Sprite* piece : {cotton.heldCotton, cotton.cottonRed}) {
        piece->stopAllActions();
        piece->runAction(inThenOut(kCottonAtDish));
    }
}
