/*
 * Builds the character choice in init, then runs it on touches, a repeating timer and action
 * callbacks. touchesBegan looks at the back button, touchesEnded at the girls, and a hit there
 * goes to choose. choose stores the pick in Character_Selection before its delayed call of
 * Phase_Area, so the value is set when the treatment scene is made. Replace_scene, keyBackClicked
 * and ChangeLabelSelector are the separate ways back to the title.
 */
#include "shell/Lvel_screen.hpp"

#include "common/BridgeExit.hpp"
#include "common/GameState.hpp"
#include "common/SceneNavigation.hpp"
#include "common/demoClass.hpp"
#include "kit/Canvas.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TransitionMoves.hpp"
#include "stagekit/render/TransitionProgress.hpp"
#include "stagekit/services/MessageBridge.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <iterator>

using namespace stagekit;

namespace {

// The idle animation's frames ("char_<girl>_<frame>.png"): up from 2 to 11 and down again;
// the way down skips 3 and ends on 2 and 3, so between cycles a girl rests on frame 3.
// asset-range: "char_%d_%d.png" 1-2 2-11
constexpr int kIdleFrames[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 9, 8, 7, 6, 5, 4, 2, 3};
// The 19 frames at 0.1 s take 1.9 s; with a 0.4 s pause before and 2 s of rest after, girl 1's
// cycle comes to 4.3 s.
constexpr float kIdleFrameDelay = 0.1f;
// The pause before each girl's animation: different, so the two drift apart (cycles of 4.3 s
// and 4.1 s).
constexpr float kIdlePause[] = {0.4f, 0.2f};
constexpr float kIdleRest = 2.0f;
// Every other idle tick squashes the back button.
constexpr float kIdleInterval = 3.0f;
constexpr float kSquashStep = 0.1f;
// From the release on a girl to the treatment scene.
constexpr float kPhaseDelay = 1.5f;
constexpr float kPhaseWipe = 0.1f;

} // namespace

Scene* Lvel_screen::scene() {
    Scene* scene = Scene::create();
    // When the layer's set-up fails the scene is still returned, just without a child.
    if (Lvel_screen* layer = Lvel_screen::create()) scene->addChild(layer);
    return scene;
}

Lvel_screen* Lvel_screen::create() {
    auto* layer = new Lvel_screen();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Lvel_screen::init() {
    if (!Layer::init()) return false;

    demoClass::ShowFullScreenAd();
    setKeypadEnabled(true);
    idleState_ = 1;
    NUVSound::playEffect("Choose Your character.m4a");

    winSize_ = Director::getInstance()->getWinSize();
    sx_ = winSize_.width / canvas::kWidth;
    sy_ = winSize_.height / canvas::kHeight;
    setTouchEnabled(true);

    const Vec2 centre = canvas::toDesign(384, 512);
    background_ = NUVImage::imageAdd(this, "level_bg.png", centre.x, centre.y);
    NUVImage::applyScaleX(background_, sx_);
    NUVImage::applyScaleY(background_, sy_);

    // Three quarters of the mean of the two factors, used for both axes so that the girls keep
    // their proportions: 1.0 and 1.2 give 2.2 * 0.375 = 0.825.
    const float girlScale = (sx_ + sy_) * 0.375f;
    const Vec2 p1 = canvas::toDesign(210, 412);
    const Vec2 p2 = canvas::toDesign(570, 412);
    girl1_ = NUVImage::imageAdd(this, "char_1_1.png", p1.x, p1.y);
    girl2_ = NUVImage::imageAdd(this, "char_2_1.png", p2.x, p2.y);
    for (Sprite* girl : {girl1_, girl2_}) {
        NUVImage::applyScale(girl, girlScale);
        reorderChild(girl, 9);
    }

    const Vec2 back = canvas::toDesign(100, 874);
    backButton_ = NUVImage::imageAdd(this, "Level_Screen_Back.png", back.x, back.y);
    NUVImage::applyScale(backButton_, canvas::s);

    SKLOG("i5 : %d", 0);
    NUVTimer::NUVSchedule(this, &Lvel_screen::idle_effect, kIdleInterval);
    // Must come after the girls are added: it works on girl1_ and girl2_, which are null until
    // then.
    stopAction();

    bridge_exit::registerChangeLabel(this);

    demoClass::NUVPromotion_ShowHomeScreenPopup(false);
    demoClass::NUVPromotion_ShowMoreButton();
    return true;
}

// Despite its name this leaves both girls moving: it clears their actions and gives each a new
// endless loop, so a repeated call restarts the animation instead of stacking a second one.
void Lvel_screen::stopAction() {
    girl1_->stopAllActions();
    girl2_->stopAllActions();
    Sprite* girls[] = {girl1_, girl2_};
    for (int n = 1; n <= 2; ++n) {
        auto* frames = new NUVArray();
        // n counts from 1 because it is part of the picture name, while the arrays count from 0: n
        // = 2 with frame 11 gives "char_2_11.png", for girls[1] with kIdlePause[1].
        for (int frame : kIdleFrames)
            frames->setObject(NUVString::stringWithFormat("char_%d_%d.png", n, frame));
        NUVImage::applyAction(girls[n - 1],
                              NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
                                  NUVDelayTime::applyDelayTime(kIdlePause[n - 1]),
                                  NUVFrameAnimation::applyFrame(kIdleFrameDelay, frames),
                                  NUVDelayTime::applyDelayTime(kIdleRest), nullptr)));
    }
}

// idleState_ flips on each tick, so the squash comes on ticks 1, 3, 5 and so on, 6 s apart.
void Lvel_screen::idle_effect(float) {
    if (idleState_ == 1) {
        // The closing step returns to canvas::s, the scale from init; without it the button would
        // stay at the last stretch.
        NUVImage::applyAction(
            backButton_,
            NUVSequence::applySequence(NUVScaleTo::applyScale(kSquashStep, sx_ * 1.1f, sy_ * 0.9f),
                                       NUVScaleTo::applyScale(kSquashStep, sx_ * 0.9f, sy_ * 1.1f),
                                       NUVScaleTo::applyScale(kSquashStep, sx_ * 1.1f, sy_ * 0.9f),
                                       NUVScaleTo::applyScale(kSquashStep, sx_ * 0.9f, sy_ * 1.1f),
                                       NUVScaleTo::applyScale(kSquashStep, canvas::s), nullptr));
        idleState_ = 2;
    } else {
        idleState_ = 1;
    }
}

void Lvel_screen::touchesBegan(const TouchSet& touches, Event*) {
    if (touches.empty()) return;
    touchPoint_ = touches[0]->getLocation();
    // The back button answers once; its squash then leads back to the title.
    if (backPressed_ == 0 && backButton_->boundingBox().containsPoint(touchPoint_)) {
        // Set before the squash starts, so more taps during its five steps of 0.1 s cannot queue a
        // second Replace_scene. Nothing here sets it back to 0.
        backPressed_ = 1;
        NUVSound::playEffect("Button.m4a");
        NUVImage::applyAction(backButton_,
                              NUVSequence::applySequence(
                                  NUVScaleTo::applyScale(kSquashStep, sx_ * 1.1f, sy_ * 0.9f),
                                  NUVScaleTo::applyScale(kSquashStep, sx_ * 0.9f, sy_ * 1.1f),
                                  NUVScaleTo::applyScale(kSquashStep, sx_ * 1.1f, sy_ * 0.9f),
                                  NUVScaleTo::applyScale(kSquashStep, sx_ * 0.9f, sy_ * 1.1f),
                                  NUVScaleTo::applyScale(kSquashStep, sx_, sy_),
                                  CallFunc::create(this, &Lvel_screen::Replace_scene), nullptr));
    }
}

void Lvel_screen::touchesMoved(const TouchSet& touches, Event*) {
    if (!touches.empty()) touchPoint_ = touches[0]->getLocation();
}

void Lvel_screen::touchesEnded(const TouchSet& touches, Event*) {
    if (touches.empty()) return;
    touchPoint_ = touches[0]->getLocation();
    SKLOG("x--->%f,y--->%f", touchPoint_.x, touchPoint_.y);
    // The boxes are tested in order, so girl 1 wins where both contain the point. A lift outside
    // both chooses nobody and leaves touch on.
    if (girl1_->boundingBox().containsPoint(touchPoint_))
        choose(1);
    else if (girl2_->boundingBox().containsPoint(touchPoint_))
        choose(2);
}

void Lvel_screen::choose(int n) {
    Sprite* girl = n == 1 ? girl1_ : girl2_;
    NUVSound::playEffect("Button.m4a");
    Character_Selection = n;
    SKLOG("%s", n == 1 ? "char1" : "char2");
    // One choice only: no second girl and no back button from here on.
    setTouchEnabled(false);

    sparkle_ = ParticleSystem::create("Toy_Done_Particale_SD.plist");
    sparkle_->setScaleX(sx_);
    sparkle_->setScaleY(sy_);
    sparkle_->setPosition(girl->getPosition());
    addChild(sparkle_, 49);
    NUVSound::playEffect("Partical.m4a");

    // The jump's target is the place she already stands on, so she lands where she started. Its
    // height follows the window's width: 50 at 768 wide, 100 at 1536.
    const Vec2 p = girl->getPosition();
    NUVImage::applyAction(girl, NUVJumpTo::applyJump(1, p.x, p.y, 50 * winSize_.width / 768, 3));
    // Runs on the layer, not on the girl, so clearing a girl's actions, as stopAction does, would
    // not cancel the move to the treatment scene.
    runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kPhaseDelay),
                                         CallFunc::create(this, &Lvel_screen::Phase_Area),
                                         nullptr));
}

void Lvel_screen::Phase_Area() {
    demoClass::NUVPromotion_HideMoreButton();
    Director::getInstance()->replaceScene(
        TransitionProgress::create(kPhaseWipe, SceneNavigation::scene(scene_names::kFirstTreatment),
                                   TransitionProgress::Kind::RadialCW));
}

void Lvel_screen::Replace_scene() {
    Director::getInstance()->replaceScene(
        TransitionMoveIn::create(0, SceneNavigation::scene(scene_names::kTitle), Edge::Top));
}

// Looks neither at backPressed_ nor at a choice already made, so it also leaves during the 1.5 s
// wait. Stopping the effects keeps the spoken prompt from running on into the title.
void Lvel_screen::keyBackClicked() {
    NUVSound::stopAllEffects();
    Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kTitle));
    SKLOG("Tested OK");
}

// Ignores both arguments and, unlike the back key, leaves running effects alone.
void Lvel_screen::ChangeLabelSelector(Node*, const Value&) {
    Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kTitle));
    SKLOG("Tested OK");
}
