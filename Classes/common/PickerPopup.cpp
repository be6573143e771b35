#include "common/PickerPopup.hpp"

#include "common/PickerReport.hpp"
#include "kit/Canvas.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVButton.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"

#include "stagekit/actions/RotateActions.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/render/TextureCache.hpp"

using namespace stagekit;

namespace {

// The choices wait here (design points) until they are all built, then take their places.
constexpr Vec2 kParking{10000, 10000};
// The choices grow from 0 to their full size.
constexpr float kGrowTime = 0.2f;
// The close button's wobble: after a pause it turns to each angle (absolute, so it always
// ends upright) in one step each.
constexpr float kCloseWobbleDelay = 0.5f;
constexpr float kCloseWobbleStep = 0.2f;
constexpr float kCloseWobbleAngles[] = {10, -10, 0};
// At the close every choice turns by each of these (relative) and then shrinks away.
constexpr float kItemWobbleStep = 0.2f;
constexpr float kItemWobbleTurns[] = {25, -50, 25};
constexpr float kItemShrinkTime = 0.2f;
constexpr float kCloseShrinkTime = 0.5f;
constexpr float kPlateShrinkDelay = 1.0f;
constexpr float kPlateShrinkTime = 0.4f;
// From the close to the hide. The choices are gone after 0.8 s; the plate (1.4 s) is three
// quarters shrunk when the popup hides.
constexpr float kHideDelay = 1.3f;

} // namespace

bool PickerPopup::init() {
    if (!Layer::init()) return false;
    Bandaid_Color_Tag = kFirstTag;
    // A report still waiting from an earlier popup (one that hid while its opener was being
    // left) belongs to nobody now: this popup's opener must not take it as its own.
    bandaidSelectionCheck = false;
    setTouchEnabled(true);

    winSize_ = Director::getInstance()->getWinSize();
    sx_ = winSize_.width / canvas::kWidth;
    sy_ = winSize_.height / canvas::kHeight;
    const Vec2 centre{winSize_.width / 2, winSize_.height / 2};

    backdrop_ = NUVButtonImage::imageAdd(look_.backdropPicture, look_.backdropPicture, this,
                                         &PickerPopup::mainbgAction);
    backdrop_->setScaleX(sx_);
    backdrop_->setScaleY(sy_);
    NUVButton::btnAdd(backdrop_, this, centre.x, centre.y);

    plate_ = NUVButtonImage::imageAdd(look_.platePicture, look_.platePicture, this,
                                      &PickerPopup::bandaidPlateAction);
    plate_->setScale(canvas::s);
    NUVButton::btnAdd(plate_, this, centre.x, centre.y);

    bandAidCreate();
    // The build counted the tags up; a close without a pick reports the first choice.
    Bandaid_Color_Tag = kFirstTag;
    return true;
}

void PickerPopup::bandAidCreate() {
    int tag = kFirstTag;
    for (std::size_t i = 0; i < look_.itemPlaces.size(); ++i) {
        const std::string picture =
            NUVString::stringWithFormat(look_.itemPattern, static_cast<int>(i + 1))->fetchstring();
        MenuItem* item =
            NUVButtonImage::imageAdd(picture, picture, this, &PickerPopup::bandAidColorAction);
        item->setScaleX(0);
        item->setScaleY(0);
        if (look_.logTagsWhileBuilding) SKLOG("%d", tag);
        item->setTag(tag++);
        itemMenus_.push_back(NUVButton::btnAdd(item, this, kParking.x, kParking.y));
        item->setRotation(look_.itemRotation);
        items_.push_back(item);
    }

    const Vec2 close = canvas::toDesign(look_.closePlace.x, look_.closePlace.y);
    closeButton_ = NUVButtonImage::imageAdd(look_.closePicture, look_.closePicture, this,
                                            &PickerPopup::bandAidCloseAction);
    closeButton_->setScale(canvas::s);
    NUVButton::btnAdd(closeButton_, this, close.x, close.y);
    startShow();
}

void PickerPopup::reopen() {
    // As the set-up: a report left by the last showing belongs to nobody now.
    Bandaid_Color_Tag = kFirstTag;
    bandaidSelectionCheck = false;
    NUVTimer::NUVUnschedule(this, &PickerPopup::HideLayer);
    setVisible(true);
    plate_->stopAllActions();
    plate_->setScale(canvas::s);
    int tag = kFirstTag;
    for (MenuItem* item : items_) {
        item->stopAllActions();
        item->setScaleX(0);
        item->setScaleY(0);
        if (look_.logTagsWhileBuilding) SKLOG("%d", tag++);
        item->setRotation(look_.itemRotation);
        item->setEnabled(true);
    }
    closeButton_->stopAllActions();
    closeButton_->setScale(canvas::s);
    closeButton_->setRotation(0);
    startShow();
}

void PickerPopup::startShow() {
    closeButton_->runAction(NUVSequence::applySequence(
        NUVDelayTime::applyDelayTime(kCloseWobbleDelay),
        RotateTo::create(kCloseWobbleStep, kCloseWobbleAngles[0]),
        RotateTo::create(kCloseWobbleStep, kCloseWobbleAngles[1]),
        RotateTo::create(kCloseWobbleStep, kCloseWobbleAngles[2]), nullptr));

    for (MenuItem* item : items_) {
        item->stopAllActions();
        item->runAction(NUVScaleTo::applyScale(kGrowTime, sx_, sy_));
    }
    for (std::size_t i = 0; i < itemMenus_.size(); ++i) {
        const Vec2 place = canvas::toDesign(look_.itemPlaces[i].x, look_.itemPlaces[i].y);
        NUVButton::applyPosition(itemMenus_[i], place.x, place.y);
    }
}

void PickerPopup::bandAidColorAction(Object* sender) {
    const int tag = static_cast<Node*>(sender)->getTag();
    playSounds();
    SKLOG("Test --> %d", tag);
    Bandaid_Color_Tag = tag;
    if (look_.pickReports) bandaidSelectionCheck = true;
    bandAidCloseAction(sender);
}

void PickerPopup::bandAidCloseAction(Object*) {
    playSounds();
    for (MenuItem* item : items_) {
        item->stopAllActions();
        // A choice tapped while the popup shrinks would change a report already made.
        if (!look_.choicesStayEnabled) item->setEnabled(false);
        item->runAction(NUVSequence::applySequence(
            NUVRotateBy::applyRotate(kItemWobbleStep, kItemWobbleTurns[0]),
            NUVRotateBy::applyRotate(kItemWobbleStep, kItemWobbleTurns[1]),
            NUVRotateBy::applyRotate(kItemWobbleStep, kItemWobbleTurns[2]),
            NUVScaleTo::applyScale(kItemShrinkTime, 0), nullptr));
    }
    closeButton_->runAction(NUVScaleTo::applyScale(kCloseShrinkTime, 0));
    plate_->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kPlateShrinkDelay),
                                                 NUVScaleTo::applyScale(kPlateShrinkTime, 0),
                                                 nullptr));
    // Scheduling it again keeps the first close's moment.
    NUVTimer::NUVScheduleOnce(this, &PickerPopup::HideLayer, kHideDelay);
}

void PickerPopup::HideLayer(float) {
    setVisible(false);
    popupHidden();
}

void PickerPopup::mainbgAction(Object*) {}

void PickerPopup::bandaidPlateAction(Object*) {}

void PickerPopup::touchesBegan(const TouchSet& touches, Event*) {
    if (touches.empty()) return;
    touchPoint_ = touches.any()->getLocation();
    TextureCache::getInstance()->removeUnusedTextures();
    if (look_.logTouchPoints) SKLOG("%f,%f", touchPoint_.x, touchPoint_.y);
}

void PickerPopup::touchesMoved(const TouchSet& touches, Event*) {
    if (touches.empty()) return;
    touchPoint_ = touches.any()->getLocation();
    if (look_.logTouchPoints) SKLOG("%f,%f", touchPoint_.x, touchPoint_.y);
}

void PickerPopup::touchesEnded(const TouchSet& touches, Event*) {
    if (touches.empty()) return;
    touchPoint_ = touches.any()->getLocation();
    SKLOG("--->  X : %3.0f  Y : %3.0f", touchPoint_.x, touchPoint_.y);
}

MenuItem* PickerPopup::item(int n) const {
    if (n < 1 || n > itemCount()) return nullptr;
    return items_[static_cast<std::size_t>(n - 1)];
}

void PickerPopup::playSounds() const {
    for (const char* sound : look_.sounds) NUVSound::playEffect(sound);
}
