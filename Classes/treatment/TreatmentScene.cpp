#include "treatment/TreatmentScene.hpp"

#include "common/BridgeExit.hpp"
#include "common/SceneNavigation.hpp"
#include "kit/Canvas.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVButton.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "treatment/BandAidGlobalView.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/StateCodes.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/TreatmentBoard.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/TouchDispatcher.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/StillLayer.hpp"
#include "stagekit/render/TransitionFades.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <algorithm>
#include <cassert>

using namespace stagekit;

namespace {

// The heads-up row (canvas). The menu button starts at its set-up place and, from the first
// BTN_ENABLE on, returns a little further right.
constexpr Vec2 kMenuButtonStart{100, 850};
constexpr Vec2 kMenuButtonHome{130, 850};
constexpr Vec2 kNextButtonPlace{250, 850};
constexpr int kHeadsUpZ = 100;
constexpr int kMenuButtonTag = 1001;
// Where a frozen frame keeps the menu button: far outside the window, so no finger finds it.
constexpr float kFarAway = 1e8f;

// The mirror of the later scenes: the glass behind the girl's layers (z 2), its frame over them.
constexpr Vec2 kMirrorPlace{615, 753};
constexpr int kMirrorZ = 1;
constexpr int kMirrorFrameZ = 5;

// The tray, its arrows and the leg layer share one z; among them creation order decides.
constexpr int kTrayZ = 20;
constexpr int kLegLayerZ = 20;
constexpr float kArrowY = 210;
constexpr float kArrowScale = 0.8f;

constexpr int kDim = 100;
constexpr int kLit = 255;
constexpr int kUnseen = 0;

// The frame's one-shot after the set-up's rise, and the fade to the following scene.
constexpr float kRiseTime = 1.0f;
constexpr float kNextFade = 0.5f;

} // namespace

// --- building blocks ------------------------------------------------------------------------

void TreatmentScene::storeWindowSize() {
    winSize = Director::getInstance()->getWinSize();
}

void TreatmentScene::addBackground() {
    // The room holds still under everything for the whole scene: the frame draws it from one
    // copy of itself.
    room = StillLayer::create();
    addChild(room, 0);
    const Vec2 centre = canvas::toDesign(384, 512);
    background = NUVImage::imageAdd(room, "Background_Ipad.png", centre.x, centre.y);
    NUVImage::applyScaleX(background, canvas::sx);
    NUVImage::applyScaleY(background, canvas::sy);
}

void TreatmentScene::addMenuButton() {
    MenuItemImage* item =
        NUVButtonImage::imageAdd("BTN_Menu.png", "BTN_Menu.png", this, &TreatmentScene::method_one);
    NUVButtonImage::applyScaleX(item, canvas::sx);
    NUVButtonImage::applyScaleY(item, 0.8f * canvas::sy);
    item->setTag(kMenuButtonTag);
    Menu* menu = Menu::createWithItems({item});
    const Vec2 p = canvas::toDesign(kMenuButtonStart.x, kMenuButtonStart.y);
    menu->setPosition(p);
    addChild(menu, kHeadsUpZ);
    menuButton = {item, menu};
}

void TreatmentScene::addLegLayer() {
    legLayer = Layer::create();
    legLayer->setAnchorPoint({0.5f, 0});
    addChild(legLayer, kLegLayerZ);
}

void TreatmentScene::addLegStill(int z) {
    legStill = MovingStillLayer::create();
    legLayer->addChild(legStill, z);
}

void TreatmentScene::addMirror() {
    const Vec2 p = canvas::toDesign(kMirrorPlace.x, kMirrorPlace.y);
    // The glass is part of the room; the girl in front of it is not (her eyes follow the
    // finger).
    Node* glassParent = room ? static_cast<Node*>(room) : this;
    mirror = NUVImage::imageAdd(glassParent, "Mirror.png", p.x, p.y);
    NUVImage::applyScale(mirror, canvas::s);
    glassParent->reorderChild(mirror, kMirrorZ);
    mirrorFrame = NUVImage::imageAdd(this, "Mirror_Frame.png", p.x, p.y);
    NUVImage::applyScale(mirrorFrame, canvas::s);
    reorderChild(mirrorFrame, kMirrorFrameZ);
}

void TreatmentScene::addNextButton() {
    MenuItemImage* item =
        NUVButtonImage::imageAdd("BTN_Next.png", "BTN_Next.png", this, &TreatmentScene::NextAction);
    NUVButtonImage::applyScale(item, canvas::s);
    const Vec2 p = canvas::toDesign(kNextButtonPlace.x, kNextButtonPlace.y);
    Menu* menu = NUVButton::btnAdd(item, this, p.x, p.y);
    reorderChild(menu, kHeadsUpZ);
    nextButton = {item, menu};
    if (!rules_.nextShownAtStart) NUVButton::applyHidden(menu, true);
    nextPulse = NextPulse::draw();
    NUVButtonImage::applyAction(item, nextPulse.action(canvas::s));
    // Hidden menus take no touch anyway; turning it off keeps it out of the dispatcher until
    // the first BTN_ENABLE.
    if (!rules_.nextShownAtStart) menu->setTouchEnabled(false);
}

void TreatmentScene::registerBridgeExit() {
    bridge_exit::registerChangeLabel(this);
}

ItemMenu TreatmentScene::addTrayButton(MenuItemImage* item, TrayScale scale, int opacity,
                                       TraySlot slot, TrayStart start, Vec2 startAt) {
    NUVButtonImage::applyScaleX(item, scale.x());
    NUVButtonImage::applyScaleY(item, scale.y());
    NUVButtonImage::applyAlpha(item, static_cast<float>(opacity));
    Vec2 at{slot.x, -slot.y};
    if (start == TrayStart::AtSlot) at = {slot.x, slot.y};
    if (start == TrayStart::At) at = startAt;
    const Vec2 p = canvas::toDesign(at.x, at.y);
    NUVBeganMenu* menu = NUVBeganMenu::btnAdd(this, p.x, p.y, item, nullptr);
    reorderChild(menu, kTrayZ);
    return {item, menu};
}

ItemMenu TreatmentScene::addArrow(MenuItemImage* item, float x, int opacity) {
    NUVButtonImage::applyScale(item, kArrowScale * canvas::s);
    NUVButtonImage::applyAlpha(item, static_cast<float>(opacity));
    const Vec2 p = canvas::toDesign(x, kArrowY);
    NUVBeganMenu* menu = NUVBeganMenu::btnAdd(this, p.x, p.y, item, nullptr);
    reorderChild(menu, kTrayZ);
    return {item, menu};
}

// --- the leg's motions ----------------------------------------------------------------------

void TreatmentScene::STOP_LEG_MOVEMENT() {
    LegMotion::stop(legLayer, board_->legHome);
}

void TreatmentScene::START_LEG_MOVEMENT() {
    STOP_LEG_MOVEMENT();
    LegMotion::sway(legLayer);
}

void TreatmentScene::LEG_SHOCK_EFFECT() {
    STOP_LEG_MOVEMENT();
    LegMotion::shock(legLayer);
    runAction(NUVSequence::applySequence(
        NUVDelayTime::applyDelayTime(LegMotion::kShockTime),
        CallFunc::create(this, &TreatmentScene::START_LEG_MOVEMENT), nullptr));
}

// --- freezing -------------------------------------------------------------------------------

bool TreatmentScene::init() {
    if (!XTLayer::init()) return false;
    return Scene_Setup();
}

void TreatmentScene::BTN_DISBLE() {
    NUVButton::applyPosition(menuButton.menu, kFarAway, kFarAway);
    SettingHide();
    tray.setEnabled(false);
    if (rules_.arrowsDisabledWhileFrozen) setArrowsEnabled(false);
    frozen_ = true;
}

void TreatmentScene::BTN_ENABLE() {
    const Vec2 home = canvas::toDesign(kMenuButtonHome.x, kMenuButtonHome.y);
    NUVButton::applyPosition(menuButton.menu, home.x, home.y);
    if (rules_.moodBeforeShowing) settleMood();
    SettingShow();
    if (!rules_.moodBeforeShowing) settleMood();
    tray.setEnabled(true);
    if (rules_.arrowsDisabledWhileFrozen) setArrowsEnabled(true);
    lightTrayButtons();
    frozen_ = false;
    trayMoving_ = false;
}

void TreatmentScene::SettingHide() {
    NUVButton::applyHidden(nextButton.menu, true);
    nextButton.menu->setTouchEnabled(false);
    setArrowsHidden(true);
}

void TreatmentScene::SettingShow() {
    nextButton.menu->setTouchEnabled(true);
    NUVButton::applyHidden(nextButton.menu, false);
    setArrowsHidden(false);
}

void TreatmentScene::settleMood() {
    if (moodState != MoodState::kNeutral) return;
    moodState = MoodState::kNone;
    if (PatientRig* rig = patientRig()) rig->NormalExpression();
}

void TreatmentScene::setArrowsEnabled(bool enabled) {
    tray.nextArrow.menu->setEnabled(enabled);
    tray.prevArrow.menu->setEnabled(enabled);
}

void TreatmentScene::setArrowsHidden(bool hidden) {
    NUVButton::applyHidden(tray.nextArrow.menu, hidden);
    NUVButton::applyHidden(tray.prevArrow.menu, hidden);
}

// --- paging ---------------------------------------------------------------------------------

void TreatmentScene::Button_Action_Move() {
    BTN_DISBLE();
    trayMoving_ = true;
    tray.riseFirstPage();
    runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kRiseTime),
                                         CallFunc::create(this, &TreatmentScene::BTN_ENABLE),
                                         nullptr));
}

void TreatmentScene::BTN_NextToolsAction(Object*) {
    if (toolPage <= 2) Next_Pannel_Effect();
}

void TreatmentScene::BTN_PrevToolsAction(Object*) {
    if (toolPage >= 2) Prev_Pannel_Effect();
}

void TreatmentScene::Next_Pannel_Effect() {
    // A tap while the shown page still has work left changes nothing and plays nothing.
    if (!pageGateMet(toolPage)) return;
    NUVSound::playEffect("Button.m4a");
    const int from = toolPage;
    toolPage = from + 1;
    BTN_DISBLE();
    if (from == 1) {
        NUVButtonImage::applyAlpha(tray.prevArrow.item, kLit);
        NUVButtonImage::applyAlpha(tray.nextArrow.item, pageGateMet(2) ? kLit : kDim);
    } else {
        NUVButtonImage::applyAlpha(tray.nextArrow.item, kUnseen);
    }
    turnPage(from, toolPage);
}

void TreatmentScene::Prev_Pannel_Effect() {
    NUVSound::playEffect("Button.m4a");
    const int from = toolPage;
    toolPage = from - 1;
    BTN_DISBLE();
    if (toolPage == 1) {
        NUVButtonImage::applyAlpha(tray.prevArrow.item, kUnseen);
        NUVButtonImage::applyAlpha(tray.nextArrow.item, pageGateMet(1) ? kLit : kDim);
    } else {
        // Page 2 was passed on the way to page 3, and done flags are never cleared.
        NUVButtonImage::applyAlpha(tray.nextArrow.item, kLit);
    }
    turnPage(from, toolPage);
}

void TreatmentScene::turnPage(int from, int to) {
    trayMoving_ = true;
    tray.sendDown(from);
    trayPageLeft(from);
    trayPageEntering(to);
    // The last button up unfreezes the frame, 1 s after the tap.
    tray.bringUp(to, CallFunc::create(this, &TreatmentScene::BTN_ENABLE));
}

// --- exits ----------------------------------------------------------------------------------
// The exits to the character choice silence the effects before they build it, so a held tool's
// loop does not play on into it and the choice's own first line (its prompt) is not cut. Next
// only plays its press: it is shown only while the frame is free, when no tool's loop plays.

Scene* TreatmentScene::nextScene() {
    return SceneNavigation::scene(rules_.next);
}

void TreatmentScene::NextAction(Object*) {
    NUVSound::playEffect("Button.m4a");
    Director::getInstance()->replaceScene(TransitionFade::create(kNextFade, nextScene()));
}

void TreatmentScene::method_one(Object*) {
    menuButton.item->setEnabled(false);
    NUVSound::stopAllEffects();
    NUVSound::playEffect("other button.mp3");
    setTouchEnabled(false);
    setKeypadEnabled(false);
    Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kChoice));
}

void TreatmentScene::keyBackClicked() {
    if (popupOpen == 1) {
        if (BandAidGlobalView* picker = bandAidPicker) picker->bandAidCloseAction();
        popupOpen = 0;
        return;
    }
    SKLOG("in keybackclicked");
    NUVSound::stopAllEffects();
    Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kChoice));
}

void TreatmentScene::ChangeLabelSelector(Node*, const Value&) {
    NUVSound::stopAllEffects();
    Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kChoice));
    SKLOG("Tested OK");
}

void TreatmentScene::xtDoubleTapGesture(Vec2) {
    SKLOG("Double Tap");
}

void TreatmentScene::touchesCancelled(const TouchSet& touches, Event* event) {
    endCancelledTouches(touches, event);
}

// --- the band-aid's flow ----------------------------------------------------------------------
// The named steps are one-line calls into the exchange; its timers and delays are the scene's
// own (cancelling all the scene's timers stops a waiting poll).

void TreatmentScene::BandagesClassCall() {
    bandAid.openPicker();
}

void TreatmentScene::BandagesSelectCheck(float) {
    bandAid.poll();
}

void TreatmentScene::BandageClock_Sound() {
    bandAid.clockSound();
}

void TreatmentScene::Bandages1RemoveCounter() {
    bandAid.removeBandAid();
}

void TreatmentScene::bandAidFinish() {
    bandAid.finish();
}

void TreatmentScene::wireBandAid(std::initializer_list<Sprite*> cuts,
                                 std::initializer_list<Sprite*> bandAids) {
    BandAidExchange::Pieces pieces{.scene = this,
                                   .legLayer = legLayer,
                                   .dish = board_->dish,
                                   .clockOverlay = board_->clockOverlay,
                                   .clockFace = board_->clockFace,
                                   .clockHand = board_->clockHand,
                                   .cuts = static_cast<int>(cuts.size())};
    std::copy(cuts.begin(), cuts.end(), pieces.cut.begin());
    std::copy(bandAids.begin(), bandAids.end(), pieces.bandAid.begin());
    bandAid.wire(pieces);
}

void TreatmentScene::lightNextArrowIf(int page) {
    if (pageGateMet(page)) NUVButtonImage::applyAlpha(tray.nextArrow.item, kLit);
}

// --- the girl ---------------------------------------------------------------------------------

PatientRig& TreatmentScene::girl() const {
    PatientRig* rig = patientRig();
    assert(rig && "the girl is made by the set-up, before any tool can be touched");
    return *rig;
}

void TreatmentScene::normalLater(float) {
    girl().NormalExpression();
}

void TreatmentScene::sadLater(float) {
    girl().sadExpression();
}

void TreatmentScene::tiredLater(float) {
    girl().tiredExpression();
}

// --- the tools' cycle -------------------------------------------------------------------------

void TreatmentScene::hideToolButton(int button) {
    NUVButton::applyHidden(tray.at(static_cast<std::size_t>(button)).button.menu, true);
}

void TreatmentScene::showToolButton(int button) {
    NUVButton::applyHidden(tray.at(static_cast<std::size_t>(button)).button.menu, false);
}

void TreatmentScene::returnToolButton(int button) {
    showToolButton(button);
    BTN_ENABLE();
    NUVSound::playEffect("palce back all tools sound.m4a");
}

void TreatmentScene::coverTray(std::initializer_list<int> buttons,
                               std::initializer_list<Sprite*> copies) {
    // Only a scene with a board has a vacuum.
    assert(board_);
    for (int button : buttons) hideToolButton(button);
    board_->toolPlate->setVisible(false);
    board_->toolPlateCopy->setVisible(true);
    board_->showerButtonCopy->setVisible(true);
    for (Sprite* copy : copies) copy->setVisible(true);
}

void TreatmentScene::uncoverTray(std::initializer_list<int> buttons,
                                 std::initializer_list<Sprite*> copies) {
    // Only a scene with a board has a vacuum.
    assert(board_);
    for (int button : buttons) showToolButton(button);
    board_->toolPlate->setVisible(true);
    board_->toolPlateCopy->setVisible(false);
    board_->showerButtonCopy->setVisible(false);
    for (Sprite* copy : copies) copy->setVisible(false);
}

void TreatmentScene::completeTask(std::uint8_t& done, int page, Vec2 at, int z, bool hideHint,
                                  Node* parent) {
    done = 1;
    lightNextArrowIf(page);
    if (hideHint) ToolMotion::hideHint(board_->hintIndicator);
    board_->finishParticle = FinishBurst::play(parent ? parent : this, at, z);
}

void TreatmentScene::bandAidFreeze() {
    BTN_DISBLE();
}

void TreatmentScene::bandAidUnfreeze() {
    BTN_ENABLE();
}

void TreatmentScene::bandAidButtonEnabled(bool enabled) {
    tray.at(static_cast<std::size_t>(bandAidButton_)).button.menu->setEnabled(enabled);
}

void TreatmentScene::bandAidPopupOpen(int open) {
    popupOpen = open;
}

void TreatmentScene::bandAidPickerOpened(BandAidGlobalView* picker) {
    bandAidPicker = picker;
}

void TreatmentScene::bandAidPoll(bool on) {
    if (on)
        NUVTimer::NUVSchedule(this, &TreatmentScene::BandagesSelectCheck);
    else
        NUVTimer::NUVUnschedule(this, &TreatmentScene::BandagesSelectCheck);
}

void TreatmentScene::bandAidRemoveAfter(float delay) {
    runAction(NUVSequence::applySequence(
        NUVDelayTime::applyDelayTime(delay),
        CallFunc::create(this, &TreatmentScene::Bandages1RemoveCounter), nullptr));
}

void TreatmentScene::bandAidFinishAfter(float delay) {
    runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(delay),
                                         CallFunc::create(this, &TreatmentScene::bandAidFinish),
                                         nullptr));
}

void TreatmentScene::bandAidMood(int mood) {
    moodState = mood;
}

void TreatmentScene::bandAidSadFace() {
    if (PatientRig* rig = patientRig()) rig->sadExpression();
}

void TreatmentScene::bandAidCutTreated(int) {
    // The band-aid's page may now be done (the last page has no arrow to light).
    lightNextArrowIf(tray.at(static_cast<std::size_t>(bandAidButton_)).slots[0].page);
}

void TreatmentScene::bandAidBurst(ParticleSystem* burst) {
    board_->finishParticle = burst;
}

// --- self-check -----------------------------------------------------------------------------

std::string TreatmentScene::stuckReason() const {
    // A held tool is put back only by the end of a touch; with no finger down nothing will
    // end one, so the tool stays in the air and the frozen tray with it.
    const bool fingerDown = !Director::getInstance()->getTouchDispatcher()->activeTouches().empty();
    if (toolInFinger() && !fingerDown) return "a tool is held with no finger down";
    if (!frozen_ || trayMoving_ || toolHeld() || closeUpOpen()) return {};
    return "frame frozen with no tool held, no paging running and nothing open";
}
