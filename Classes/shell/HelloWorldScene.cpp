/*
 * Builds the title screen, runs its intro, and answers taps on the title, the play button and the
 * settings items. init adds the pictures and particles listed in one table, starts timed actions
 * on them and builds the settings menu last. The intro is a chain: the play button's actions call
 * Title_Effect, the title's call Bangage_Action, and the ice's call Button_Effect, which opens the
 * play button. Other steps run on fixed delays counted from init, so changing one duration means
 * checking the steps timed to meet it.
 */
#include "shell/HelloWorldScene.hpp"

#include "common/GameState.hpp"
#include "common/SceneNavigation.hpp"
#include "common/demoClass.hpp"
#include "kit/Canvas.hpp"
#include "kit/NUVActionEffects.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/actions/InstantActions.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/render/TransitionMoves.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <cstdint>
#include <optional>
#include <string>

using namespace stagekit;
using canvas::s;
using canvas::sx;
using canvas::sy;

namespace {

constexpr const char* kTitleSound = "Title_Sound2.mp3";
constexpr const char* kPanelSound = "other button.mp3";
// The share capture, written into the writable directory (not a shipped asset).
// written-file: "Image_Save.png"
constexpr const char* kCaptureFile = "Image_Save.png";
// The hospital's shake: effect 9 after a second's delay.
constexpr float kShakeDuration = 1;
constexpr float kShakeDelay = 1;
// The settings items stand under the gear at this canvas point inside the menu, and the
// menu at canvas (0, 270): together the top left corner.
constexpr float kItemX = 90;
constexpr float kItemY = 700;
constexpr float kMenuY = 270;
// Fixed gap between the fanned-out items, in points (not scaled).
constexpr float kItemGap = 15;

// A canvas point in design space.
Vec2 at(float x, float y) {
    return canvas::toDesign(x, y);
}

// A sprite added to the layer at a canvas point with per-axis scales.
Sprite* addSprite(Node* parent, const char* file, Vec2 canvasPoint, Vec2 scale, int z) {
    const Vec2 p = at(canvasPoint.x, canvasPoint.y);
    Sprite* sprite = NUVImage::imageAdd(parent, file, p.x, p.y);
    NUVImage::applyScaleX(sprite, scale.x);
    NUVImage::applyScaleY(sprite, scale.y);
    // imageAdd is given no z, so an element that needs one is moved there after it has been added.
    if (z != 0) parent->reorderChild(sprite, z);
    return sprite;
}

// A particle system added to the layer at a canvas point, at the per-axis scale.
ParticleSystem* addParticles(Node* parent, const char* file, Vec2 canvasPoint, int z) {
    ParticleSystem* system = ParticleSystem::create(file);
    system->setPosition(at(canvasPoint.x, canvasPoint.y));
    system->setScaleX(sx);
    system->setScaleY(sy);
    parent->addChild(system, z);
    return system;
}

// The scales the elements are added with: per axis, the mean factor, or none at all (a tool
// that grows in later).
constexpr Vec2 kAxes{sx, sy};
constexpr Vec2 kMean{s, s};
constexpr Vec2 kNone{0, 0};
// Three times full size, for the ice and the bandage, which shrink to sx, sy while they fly in
// from below the canvas.
constexpr Vec2 kLarge{3 * sx, 3 * sy};

enum class ElementKind : std::uint8_t { Sprite, Particles };

} // namespace

// One row of the table that addElement turns into a node. The kind decides which member pointer is
// read: sprite for a picture, particles for a particle system; the other is ignored.
struct HelloWorld::Element {
    ElementKind kind = ElementKind::Sprite;
    const char* file = nullptr;
    Vec2 at{}; // canvas
    // A particle system always takes the per-axis scale.
    Vec2 scale = kAxes;
    // With equal z the table order decides what is drawn on top, so moving a row can cover an
    // element.
    int z = 0;
    // Where the scene keeps it (null: nowhere; the layer's children hold it).
    Sprite* HelloWorld::*sprite = nullptr;
    ParticleSystem* HelloWorld::*particles = nullptr;
    std::optional<Vec2> anchor{};
    std::optional<float> rotation{};
    bool hidden = false;
    // A spray that waits, stopped, until Partical_On restarts it.
    bool stopped = false;
    // The actions it starts as soon as it is added (null: none).
    void (HelloWorld::*starts)(Node*) = nullptr;
};

namespace {
constexpr auto kParticles = ElementKind::Particles;
using H = HelloWorld;
} // namespace

// The layer's children in the order they are added (the settings menu comes after them).
const HelloWorld::Element HelloWorld::kElements[] = {
    {.file = "MainScreenBg.png", .at = {384, 512}, .sprite = &H::background_},
    {.file = "MainScreen_Sun.png", .at = {69, 912}, .scale = kMean, .starts = &H::pulseSun},
    {.file = "MainScreen_Clowd.png", .at = {344, 863}, .starts = &H::driftFirstCloud},
    {.file = "MainScreen_Clowd.png", .at = {344, 863}, .starts = &H::driftSecondCloud},
    {.file = "MainScreen_Hospital.png", .at = {384, 650}, .sprite = &H::hospital_},
    // The play button is a sprite that the layer's touch handler tests, not a menu item.
    {.file = "Play_BTN.png", .at = {384, -100}, .scale = kMean, .sprite = &H::playButton_},
    {.kind = kParticles,
     .file = "Title_Fire.plist",
     .at = {1000, 510},
     .particles = &H::fire_,
     .anchor = Vec2{0.5f, 0},
     .starts = &H::moveFire},
    {.file = "MainScreen_Title.png",
     .at = {1100, 300},
     .sprite = &H::title_,
     .starts = &H::bobTitle},
    {.file = "MainScreen_Img2.png",
     .at = {575, 492},
     .scale = kMean,
     .sprite = &H::decoration1_,
     .hidden = true},
    {.file = "playarea_fork_skin.png",
     .at = {303, 637},
     .scale = kNone,
     .sprite = &H::fork_,
     .rotation = -45.0f},
    {.file = "MainScreen_Injection.png",
     .at = {-50, 1075},
     .scale = kNone,
     .sprite = &H::injection_,
     .anchor = Vec2{0.5f, 1},
     .rotation = 135.0f},
    {.kind = kParticles,
     .file = "waterShowerHead_SD.plist",
     .at = {406, 708},
     .particles = &H::showerSpray_,
     .stopped = true},
    {.file = "MainScreen_Shower.png",
     .at = {547, 655},
     .scale = kNone,
     .sprite = &H::shower_,
     .anchor = Vec2{1, 0}},
    {.kind = kParticles,
     .file = "Germs_Spray_Particals.plist",
     .at = {581, 899},
     .particles = &H::germSpray_,
     .rotation = -30.0f,
     .stopped = true},
    {.file = "MainScreen_Dryer.png",
     .at = {678, 731},
     .scale = kNone,
     .sprite = &H::dryer_,
     .anchor = Vec2{1, 0}},
    {.file = "MainScreen_Ice.png", .at = {700, -100}, .scale = kLarge, .sprite = &H::ice_},
    {.file = "MainScreen_Bandage.png",
     .at = {100, -150},
     .scale = kLarge,
     .z = 15,
     .sprite = &H::bandage_},
    {.file = "MainScreen_Img2.png",
     .at = {384, 512},
     .scale = kNone,
     .z = 100,
     .sprite = &H::decoration2_},
};

// Started in this order: the action manager runs actions in the order they were added.
const HelloWorld::Step HelloWorld::kIntroStarts[] = {
    &HelloWorld::riseOnCue,        &HelloWorld::dropInjection, &HelloWorld::growFork,
    &HelloWorld::cueInjectionLoop, &HelloWorld::flyDecoration, &HelloWorld::turnDecoration,
    &HelloWorld::shakeHospital,
};

// If the layer cannot be made, the scene is still returned, only without a child.
Scene* HelloWorld::scene() {
    Scene* scene = Scene::create();
    if (HelloWorld* layer = HelloWorld::create()) scene->addChild(layer);
    return scene;
}

// The new layer starts with one reference held here. A failed init gives it up at once; a
// successful one hands it to the autorelease pool, so the caller must add the layer to a parent or
// retain it.
HelloWorld* HelloWorld::create() {
    auto* layer = new HelloWorld();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HelloWorld::init() {
    if (!XTLayer::init()) return false;

    setKeypadEnabled(true);
    demoClass::NUVPromotion_ShowHomeScreenPopup(true);
    showMore();
    setTouchEnabled(true);

    // Taps on the play button are ignored until Button_Effect, about 6.1 s in, and taps on the
    // title until Title_Effect, about 4.1 s in.
    playEnabled_ = false;
    titleSoundBusy_ = true;
    winSize_ = Director::getInstance()->getWinSize();
    SKLOG("Screen Width  :: %d \n Screen Height :: %d", static_cast<int>(winSize_.width),
          static_cast<int>(winSize_.height));

    for (const Element& element : kElements) addElement(element);
    // These steps use pointers such as playButton_ and injection_ that addElement has just stored,
    // so they must not run earlier.
    for (Step start : kIntroStarts) (this->*start)();

    SKLOG("showMore_called..........");
    create_SettingPanel();
    return true;
}

// Makes the row's node, stores it through the member pointer if the row names one, then applies
// the optional settings. The sun and the clouds name no member and are held only as children.
void HelloWorld::addElement(const Element& e) {
    Node* node = nullptr;
    if (e.kind == ElementKind::Particles) {
        ParticleSystem* system = addParticles(this, e.file, e.at, e.z);
        if (e.particles) this->*e.particles = system;
        if (e.stopped) system->stopSystem();
        node = system;
    } else {
        Sprite* sprite = addSprite(this, e.file, e.at, e.scale, e.z);
        if (e.sprite) this->*e.sprite = sprite;
        node = sprite;
    }
    if (e.anchor) NUVImage::applyAnchorPoint(node, e.anchor->x, e.anchor->y);
    if (e.rotation) NUVImage::applyRotation(node, *e.rotation);
    if (e.hidden) NUVImage::applyHidden(node, true);
    // Last, so that the actions start from a node that is already placed, scaled, anchored and
    // turned.
    if (e.starts) (this->*e.starts)(node);
}

// --- the actions the elements start at once ------------------------------------------------

void HelloWorld::pulseSun(Node* sun) {
    NUVImage::applyAction(
        sun, NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
                 NUVScaleTo::applyScale(1, 1.2f * sx), NUVScaleTo::applyScale(2, s), nullptr)));
}

void HelloWorld::driftFirstCloud(Node* cloud) {
    NUVImage::applyAction(cloud, NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
                                     Place::create({1200 * sy, 863 * sy}),
                                     NUVMoveTo::applyMove(16, -350 * sx, 863 * sy), nullptr)));
}

// Moves for 8 s and waits 8 s, so its loop lasts 16 s like the first cloud's and the two keep
// step. Place comes last: the first pass starts from the table position, later ones from the
// placed point.
void HelloWorld::driftSecondCloud(Node* cloud) {
    NUVImage::applyAction(
        cloud, NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
                   NUVMoveTo::applyMove(8, -350 * sx, 863 * sy), NUVDelayTime::applyDelayTime(8),
                   Place::create({400 * sy, 863 * sy}), nullptr)));
}

// The fire and the title both travel 716 canvas units in 4 s (1000 to 284 and 1100 to 384), so the
// fire stays 100 units left of the title. Changing one move means changing the other.
void HelloWorld::moveFire(Node* fire) {
    fire->runAction(NUVMoveTo::applyMove(4, 284 * sx, 510 * sy));
}

// Two actions run on the title together: an endless bob and the 4 s slide to the centre. The bob
// does not end by itself, so Title_Effect stops it.
void HelloWorld::bobTitle(Node* title) {
    NUVImage::applyAction(title, NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
                                     NUVMoveBy::applyMove(1, 0, 10 * sy),
                                     NUVMoveBy::applyMove(1, 0, -10 * sy), nullptr)));
    NUVImage::applyAction(title, NUVMoveTo::applyMove(4, 384 * sx, 300 * sy));
}

// --- the intro's timed starts --------------------------------------------------------------

void HelloWorld::riseOnCue() {
    // Starts the chain: a 4 s wait, a 0.1 s nudge, then Title_Effect at 4.1 s, just after the
    // title's slide has ended. The last move brings the button to its place by 4.4 s, but it
    // answers only after Button_Effect.
    playButton_->stopAllActions();
    NUVImage::applyAction(
        playButton_,
        NUVSequence::applySequence(NUVDelayTime::applyDelayTime(4),
                                   NUVMoveTo::applyMove(0.1f, 384 * sx, -70 * sy),
                                   CallFunc::create(this, &HelloWorld::Title_Effect),
                                   NUVMoveTo::applyMove(0.3f, 384 * sx, 362 * sy), nullptr));
}

// Waits 8 s, then moves in and grows to full size during the same half second, landing at 8.5 s.
void HelloWorld::dropInjection() {
    NUVImage::applyAction(
        injection_,
        NUVSequence::applySequence(
            NUVDelayTime::applyDelayTime(8),
            NUVSpawn::applySpawn(
                NUVEaseBounceIn::applyEaseBounceIn(NUVMoveTo::applyMove(0.5f, 305 * sx, 640 * sy)),
                NUVEaseBounceIn::applyEaseBounceIn(NUVScaleTo::applyScale(0.5f, sx, sy)), nullptr),
            nullptr));
}

// The 8.5 s delay is the injection's landing time (8 + 0.5), so the fork starts to grow as it
// arrives.
void HelloWorld::growFork() {
    NUVImage::applyAction(
        fork_,
        NUVSequence::applySequence(
            NUVDelayTime::applyDelayTime(8.5f),
            NUVEaseBounce::applyEaseBounce(NUVScaleTo::applyScale(0.3f, 0.6f * s)), nullptr));
}

// At 9 s the injection's drop has been over for half a second, so the loop does not compete with
// it for the scale.
void HelloWorld::cueInjectionLoop() {
    runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(9),
                                         CallFunc::create(this, &HelloWorld::Injection_Effect),
                                         nullptr));
}

// Grows at the centre from 7 to 8 s, flies to (575, 492) and hides there, where decoration1_ shows
// the same picture.
void HelloWorld::flyDecoration() {
    NUVImage::applyAction(decoration2_,
                          NUVSequence::applySequence(
                              NUVDelayTime::applyDelayTime(7), NUVScaleTo::applyScale(1, 4 * s),
                              NUVSpawn::applySpawn(NUVMoveTo::applyMove(0.5f, 575 * sx, 492 * sy),
                                                   NUVScaleTo::applyScale(0.5f, s), nullptr),
                              NUVHide::create(), nullptr));
}

// The delay must equal flyDecoration's total, 7 + 1 + 0.5 = 8.5 s, or the picture is missing or
// doubled for a while. The turning loop already runs while the picture is hidden.
void HelloWorld::turnDecoration() {
    NUVImage::applyAction(
        decoration1_,
        NUVSequence::applySequence(NUVDelayTime::applyDelayTime(8.5f), NUVShow::create(), nullptr));
    // It turns over every 2 s (a negative x scale mirrors it).
    NUVImage::applyAction(
        decoration1_, NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
                          NUVScaleTo::applyScale(0.5f, -s, s), NUVScaleTo::applyScale(0.5f, s, s),
                          NUVDelayTime::applyDelayTime(1), nullptr)));
}

// Called at the start, by Title_Effect and by Button_Effect; with the delay, the shakes begin
// about 1, 5.1 and 7.1 s after init.
void HelloWorld::shakeHospital() {
    NUVActionEffects::NUVEntryAction(hospital_, kShakeDuration, kShakeDelay, kEffectShake);
}

void HelloWorld::showMore() {
    demoClass::NUVPromotion_ShowMoreButton();
}

// --- the intro chain -----------------------------------------------------------------------

void HelloWorld::Title_Effect() {
    NUVImage::applyHidden(fire_, true);
    fire_->setPosition({10000, 100000});
    shakeHospital();
    // Ends the endless bob from bobTitle, which would otherwise go on moving the title during and
    // after the rise.
    title_->stopAllActions();
    // Bangage_Action starts only when the 1 s rise is complete, about 5.1 s after init.
    NUVImage::applyAction(
        title_,
        NUVSequence::applySequence(
            NUVEaseBounceOut::applyEaseBounceOut(NUVMoveTo::applyMove(1, 384 * sx, 760 * sy)),
            CallFunc::create(this, &HelloWorld::Bangage_Action), nullptr));
    NUVSound::playEffect(kTitleSound);
    titleSoundBusy_ = false;
    // A fresh 1.5 s: rescheduling a pending timer would keep its elapsed time.
    NUVTimer::NUVUnschedule(this, &HelloWorld::Title_Sound);
    NUVTimer::NUVScheduleOnce(this, &HelloWorld::Title_Sound, 1.5f);
}

// Brings in the bandage, the tools and the ice once the title has landed. The sequences start
// together, and their delays decide the order seen.
void HelloWorld::Bangage_Action() {
    // Stretch and tilt run side by side; the turns of -20 and 20 degrees cancel and the scale ends
    // at sx, sy, so no distortion is left.
    NUVImage::applyAction(
        title_, NUVSpawn::applySpawn(
                    NUVSequence::applySequence(NUVDelayTime::applyDelayTime(0.5f),
                                               NUVScaleTo::applyScale(0.3f, 0.8f * sx, 1.2f * sy),
                                               NUVScaleTo::applyScale(0.3f, sx, sy), nullptr),
                    NUVSequence::applySequence(NUVDelayTime::applyDelayTime(0.5f),
                                               NUVRotateBy::applyRotate(0.3f, -20),
                                               NUVRotateBy::applyRotate(0.3f, 20), nullptr),
                    nullptr));

    NUVImage::applyAction(bandage_,
                          NUVSequence::applySequence(
                              NUVSpawn::applySpawn(NUVMoveTo::applyMove(0.5f, 670 * sx, 599 * sy),
                                                   NUVScaleTo::applyScale(0.5f, sx, sy),
                                                   NUVRotateBy::applyRotate(0.5f, 720), nullptr),
                              NUVMoveTo::applyMove(0.3f, 662 * sx, 648 * sy),
                              NUVMoveTo::applyMove(0.3f, 670 * sx, 599 * sy), nullptr));
    // The flight above takes 0.5 + 0.3 + 0.3 = 1.1 s, so the 1.3 s wait keeps this loop's scaling
    // away from it. The wait is part of the loop and returns in each round of 2.4 s.
    NUVImage::applyAction(
        bandage_,
        NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
            NUVDelayTime::applyDelayTime(1.3f), NUVScaleTo::applyScale(0.5f, 1.3f * sx, 1.3f * sy),
            NUVRotateBy::applyRotate(0.3f, 360), NUVScaleTo::applyScale(0.3f, sx, sy), nullptr)));

    // -1440 degrees is four full turns, so the shower stops at the angle it started from.
    NUVImage::applyAction(shower_,
                          NUVSequence::applySequence(
                              NUVDelayTime::applyDelayTime(1),
                              NUVSpawn::applySpawn(NUVScaleTo::applyScale(1, sx, sy),
                                                   NUVRotateBy::applyRotate(1, -1440), nullptr),
                              nullptr));

    NUVImage::applyAction(
        dryer_, NUVSequence::applySequence(NUVDelayTime::applyDelayTime(1),
                                           NUVScaleTo::applyScale(1, 1.1f * sx, 1.1f * sy),
                                           NUVScaleTo::applyScale(1, sx, sy), nullptr));

    // The ice carries the chain on: after a 0.5 s wait and a 0.5 s flight, about 6.1 s after init,
    // its last step calls Button_Effect, which enables the play button.
    NUVImage::applyAction(
        ice_, NUVSequence::applySequence(
                  NUVDelayTime::applyDelayTime(0.5f),
                  NUVSpawn::applySpawn(NUVScaleTo::applyScale(0.5f, sx, sy),
                                       NUVMoveTo::applyMove(0.5f, 413 * sx, 790 * sy), nullptr),
                  CallFunc::create(this, &HelloWorld::Button_Effect), nullptr));
}

// Ends the locked part of the intro. Some timed steps are still to come, such as the injection at
// 8 s, so a tap may leave the scene before they run.
void HelloWorld::Button_Effect() {
    playEnabled_ = true;
    // 50 lifts both over the bandage at 15 and the settings menu at 5 but leaves them under the
    // flying decoration at 100.
    reorderChild(playButton_, 50);
    reorderChild(ice_, 50);
    shakeHospital();
    playButton_->stopAllActions();
    NUVImage::applyAction(
        playButton_,
        NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
            NUVScaleTo::applyScale(1, 1.15f * s), NUVScaleTo::applyScale(2, s), nullptr)));
    // This runs from the last step of the ice's own sequence, so stopping its actions cuts nothing
    // short.
    ice_->stopAllActions();
    NUVImage::applyAction(ice_, NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
                                    NUVMoveBy::applyMove(1.5f, 0, 40 * sy),
                                    NUVMoveBy::applyMove(1.5f, 0, -40 * sy), nullptr)));
    // The sprays start about 9.1 s in, when the shower and the dryer have reached full size.
    NUVTimer::NUVScheduleOnce(this, &HelloWorld::Partical_On, 3);
}

// One round is 0.3 + 0.5 + 1 = 1.8 s. The turns of 20 and -20 cancel and the scale returns to sx,
// sy, so the rounds do not add up.
void HelloWorld::Injection_Effect() {
    NUVImage::applyAction(
        injection_,
        NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
            NUVSpawn::applySpawn(
                NUVEaseBackOut::applyAction(NUVRotateBy::applyRotate(0.3f, 20)),
                NUVEaseBackOut::applyAction(NUVScaleTo::applyScale(0.3f, 1.2f * sx, 1.2f * sy)),
                nullptr),
            NUVSpawn::applySpawn(NUVEaseBackIn::applyAction(NUVRotateBy::applyRotate(0.5f, -20)),
                                 NUVEaseBackIn::applyAction(NUVScaleTo::applyScale(0.5f, sx, sy)),
                                 nullptr),
            NUVDelayTime::applyDelayTime(1), nullptr)));
}

void HelloWorld::Partical_On(float) {
    showerSpray_->resetSystem();
    germSpray_->resetSystem();
}

void HelloWorld::Title_Sound(float) {
    titleSoundBusy_ = false;
}

// --- touches and keys ----------------------------------------------------------------------

void HelloWorld::xtTouchesBegan(const TouchSet& touches, Event*) {
    // Only the first touch of the event counts. The title and the play button are tested
    // independently, so one tap can answer for both where their boxes overlap.
    if (touches.empty()) return;
    touchPoint_ = touches[0]->getLocation();

    if (title_->boundingBox().containsPoint(touchPoint_) && !titleSoundBusy_) {
        titleSoundBusy_ = true;
        NUVSound::playEffect(kTitleSound);
        // A timer left from Title_Effect would clear the flag too early: after a tap 1.2 s into
        // its 1.5 s, 0.3 s later instead of 1 s.
        NUVTimer::NUVUnschedule(this, &HelloWorld::Title_Sound);
        NUVTimer::NUVScheduleOnce(this, &HelloWorld::Title_Sound, 1.0f);
        SKLOG("Sounddd : %d ", 1);
    }

    if (playButton_->boundingBox().containsPoint(touchPoint_) && playEnabled_) {
        // The play button answers once: the scene is on its way out.
        playEnabled_ = false;
        NUVSound::playEffect("Button.m4a");
        playButton_->stopAllActions();
        NUVImage::applyAction(playButton_,
                              NUVSequence::applySequence(NUVScaleTo::applyScale(0.2f, 1.3f * s),
                                                         NUVScaleTo::applyScale(0.5f, 0),
                                                         NUVScaleTo::applyScale(0.8f, s), nullptr));
        // init showed this button for the title screen, so it is taken down before the scene is
        // replaced.
        demoClass::NUVPromotion_HideMoreButton();
        Director::getInstance()->replaceScene(
            TransitionMoveIn::create(0, SceneNavigation::scene(scene_names::kChoice), Edge::Top));
    }
}

void HelloWorld::xtTouchesMoved(const TouchSet& touches, Event*) {
    if (!touches.empty()) touchPoint_ = touches[0]->getLocation();
}

// An empty list leaves the last known point in place, and that point is logged.
void HelloWorld::xtTouchesEnded(const TouchSet& touches, Event*) {
    if (!touches.empty()) touchPoint_ = touches[0]->getLocation();
    SKLOG(" X : %.3f    Y: %.3f  ", touchPoint_.x, touchPoint_.y);
}

void HelloWorld::xtDoubleTapGesture(Vec2) {
    SKLOG("Double Tap");
}

void HelloWorld::keyBackClicked() {
    demoClass::getInstance();
}

// --- the settings panel --------------------------------------------------------------------

struct HelloWorld::PanelItem {
    // Both its pictures (the sound item's are set again from the sound flag).
    const char* picture;
    int tag;
    MenuItem* HelloWorld::*item;
};

// Every item calls ActionOnSettingPanel, which tells them apart by their tags.
const HelloWorld::PanelItem HelloWorld::kPanelItems[] = {
    {"BTN_Setting.png", kTagGear, &HelloWorld::gear_},
    {"BTN_Soundon.png", kTagSound, &HelloWorld::soundItem_},
    {"BTN_Share.png", kTagShare, &HelloWorld::shareItem_},
};

// Builds the three items at one point, so the panel starts folded with the sound and share items
// behind the gear.
void HelloWorld::create_SettingPanel() {
    for (const PanelItem& row : kPanelItems) {
        MenuItem* item = NUVButtonImage::imageAdd(row.picture, row.picture, this,
                                                  &HelloWorld::ActionOnSettingPanel);
        item->setTag(row.tag);
        NUVButtonImage::applyScaleX(item, sx);
        // Opening and closing the panel set these same scales again, so the three places must
        // change together.
        NUVButtonImage::applyScaleY(item, 0.8f * sy);
        item->setPosition(at(kItemX, kItemY));
        this->*row.item = item;
    }

    // The gear comes last so that it is drawn over the two items folded under it.
    settingsMenu_ = Menu::createWithItems({soundItem_, shareItem_, gear_});
    settingsMenu_->setPosition(at(0, kMenuY));
    addChild(settingsMenu_, 5);

    // The sound flag outlives the scene: a title shown again keeps the switch as it was.
    const char* soundPicture = check == 1 ? "BTN_Soundon.png" : "BTN_Soundoff.png";
    // Both pictures are changed together, or a press would briefly show the other state of the
    // switch.
    NUVButtonImage::changeNormalImage(soundItem_, soundPicture);
    NUVButtonImage::changeSelectedImage(soundItem_, soundPicture);
    // While the panel is folded, the items under the gear must not take its taps.
    soundItem_->setEnabled(false);
    shareItem_->setEnabled(false);
    panelOpen_ = 0;
}

// Finds a settings item by its tag; any other tag gives null, which the caller must test.
MenuItem* HelloWorld::settingsItem(int tag) const {
    switch (tag) {
    case kTagGear:
        return gear_;
    case kTagSound:
        return soundItem_;
    case kTagShare:
        return shareItem_;
    default:
        return nullptr;
    }
}

// Stops the previous panel sound first, so that quick taps do not pile up copies of it.
void HelloWorld::playPanelSound() {
    NUVSound::stopEffect(panelSoundId_);
    panelSoundId_ = NUVSound::playEffect(kPanelSound);
}

void HelloWorld::ActionOnSettingPanel(Object* sender) {
    // A null sender, or one that is not a Node and so has no tag, is ignored.
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
    case kTagGear:
        // panelOpen_ is 0 when folded and 1 when fanned out; it changes at the tap, not when the
        // items arrive.
        if (panelOpen_ == 0) {
            playPanelSound();
            panelOpen_ = 1;
            DisabledPanel();
            // The items answer only once they have fanned out.
            NUVTimer::NUVUnschedule(this, &HelloWorld::EnabledPanel);
            NUVTimer::NUVScheduleOnce(this, &HelloWorld::EnabledPanel, 1.0f);
            int k = 1;
            for (MenuItem* item : {soundItem_, shareItem_}) {
                // A closing move may still be running if the gear is tapped again within its
                // second.
                item->stopAllActions();
                NUVButtonImage::applyScaleX(item, sx);
                NUVButtonImage::applyScaleY(item, 0.8f * sy);
                // The x scale must be set before this, because the drawn width depends on it.
                const float w = item->getContentSize().width * item->getScaleX();
                const Vec2 gear = gear_->getPosition();
                // With a drawn width of 60 the items stop 75 and 150 points right of the gear: 1 *
                // (60 + 15) and 2 * (60 + 15). The move takes 1 s, like the timer that enables
                // them.
                NUVButtonImage::applyAction(
                    item, NUVEaseBackOut::applyAction(NUVMoveTo::applyMove(
                              1, gear.x + static_cast<float>(k) * (w + kItemGap), gear.y)));
                ++k;
            }
        } else {
            // Closing cancels a pending re-enable: folded items stay disabled.
            NUVTimer::NUVUnschedule(this, &HelloWorld::EnabledPanel);
            playPanelSound();
            panelOpen_ = 0;
            for (MenuItem* item : {soundItem_, shareItem_}) {
                item->stopAllActions();
                NUVButtonImage::applyScaleX(item, sx);
                NUVButtonImage::applyScaleY(item, 0.8f * sy);
                item->setEnabled(false);
                // The point create_SettingPanel gave all three items, so both end behind the gear
                // again.
                const Vec2 home = at(kItemX, kItemY);
                NUVButtonImage::applyAction(item, NUVMoveTo::applyMove(1, home.x, home.y));
            }
        }
        break;
    // GameApp reads check too and leaves the volumes alone while it is 0, so the flag and the
    // volumes must change together or a return from the background would undo the switch.
    case kTagSound: {
        playPanelSound();
        AudioEngine* audio = AudioEngine::getInstance();
        const char* picture = nullptr;
        if (check == 1) {
            check = 0;
            audio->setBackgroundMusicVolume(0);
            audio->setEffectsVolume(0);
            picture = "BTN_Soundoff.png";
        } else {
            check = 1;
            // The audio engine takes anything above 1 as full volume.
            audio->setBackgroundMusicVolume(10.0f);
            audio->setEffectsVolume(10.0f);
            picture = "BTN_Soundon.png";
        }
        NUVButtonImage::changeNormalImage(soundItem_, picture);
        NUVButtonImage::changeSelectedImage(soundItem_, picture);
        break;
    }
    // Captures the scene without its controls and opens the share sheet if the picture was
    // written. The two items and the layer's touches come back by timer 2 s after the tap, whether
    // or not the capture works.
    case kTagShare: {
        demoClass::NUVPromotion_HideMoreButton();
        DisabledPanel();
        NUVTimer::NUVUnschedule(this, &HelloWorld::EnabledPanel);
        // Closing the panel with the gear during these 2 s cancels the timer, so folded items are
        // not enabled.
        NUVTimer::NUVScheduleOnce(this, &HelloWorld::EnabledPanel, 2.0f);
        NUVTimer::NUVScheduleOnce(this, &HelloWorld::More_delay, 0.5f);
        setTouchEnabled(false);
        NUVTimer::NUVScheduleOnce(this, &HelloWorld::TouchEnable, 2.0f);

        NUVSound::playEffect(kPanelSound);
        // The cache is emptied before the capture asks for a render texture as large as the
        // window.
        TextureCache::getInstance()->removeAllTextures();

        // Neither the play button nor the settings items belong in the picture.
        const float playScale = s;
        // From here to the restore no frame runs, so the button's pulse cannot write its scale
        // back before the capture.
        NUVImage::applyScale(playButton_, 0);
        HideSettingPanel();
        const bool saved = saveCapture();
        // Restored before the result is looked at, so a failed capture leaves no control missing.
        ShowSettingPanel();
        NUVImage::applyScale(playButton_, playScale);
        if (saved) demoClass::Open_Share_Sheet();
        break;
    }
    default:
        break;
    }
}

// Draws the scene into a window-sized texture and writes it to a file. False means the capture
// failed, either for want of a texture or in writing.
bool HelloWorld::saveCapture() {
    RenderTexture* capture =
        RenderTexture::create(static_cast<int>(winSize_.width), static_cast<int>(winSize_.height));
    if (!capture) {
        SKLOG("Image capture failed: no render texture");
        return false;
    }
    capture->begin();
    // The parent is the scene, so whatever else it holds is drawn too; the layer must already have
    // been added to it.
    getParent()->visit();
    capture->end();
    const std::string path = FileUtils::getWritablePath() + kCaptureFile;
    // The picture is written beside its place and renamed, so the share sheet (and the design
    // studio) never reads half a file; a failed write must not open the share sheet.
    const std::string error = capture->saveToFile(path, Image::Format::RGBA);
    if (!error.empty()) {
        SKLOG("Image capture failed: %s", error.c_str());
        return false;
    }
    SKLOG("Image Captured Successfully");
    return true;
}

// The gear stays enabled, so the panel can still be closed while its items are off.
void HelloWorld::DisabledPanel() {
    soundItem_->setEnabled(false);
    shareItem_->setEnabled(false);
}

// Does not look at panelOpen_, so code that closes the panel has to unschedule this first.
void HelloWorld::EnabledPanel(float) {
    soundItem_->setEnabled(true);
    shareItem_->setEnabled(true);
}

// Changes visibility only; whether an item is enabled stays as it was, so ShowSettingPanel has
// nothing else to restore.
void HelloWorld::HideSettingPanel() {
    for (MenuItem* item : {gear_, soundItem_, shareItem_}) item->setVisible(false);
}

void HelloWorld::ShowSettingPanel() {
    for (MenuItem* item : {gear_, soundItem_, shareItem_}) item->setVisible(true);
}

void HelloWorld::More_delay(float) {
    demoClass::NUVPromotion_ShowMoreButton();
}

// Ends the pause in layer touches that the share item began.
void HelloWorld::TouchEnable(float) {
    setTouchEnabled(true);
}
