// The working half of the nail salon: the five nails, painting through the nail mask, the
// tattoo stickers, the touch handlers and the two operations that apply a chooser's pick.

#include "salon/NailPolish.hpp"

#include "common/BoardPiece.hpp"
#include "common/PickerReport.hpp"
#include "kit/Canvas.hpp"
#include "kit/CanvasGeometry.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"
#include "kit/NUVTimer.hpp"
#include "salon/NailPolishMask.hpp"
#include "salon/NailPolishSelection.hpp"
#include "salon/NailStickerPinch.hpp"
#include "salon/NailTatooSelection.hpp"
#include "salon/SalonState.hpp"

#include "stagekit/actions/InstantActions.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"

#include <iterator>

using namespace stagekit;

namespace {

using canvas::design;

// Where the nails are (canvas units), from the thumb (1) to the little finger (5).
constexpr Vec2 kNailAnchors[NailPolish::kNails] = {
    {455, 700}, {320, 650}, {232, 590}, {185, 521}, {155, 445}};
// The nails lean a little to the left, like the fingers.
constexpr float kNailRotation = -10;
// The invisible touch area of each nail: the hit box "InjectionTouch.png" stretched over the
// nail, a little off the anchor for the two largest. The factors count in a nail unit of
// 16 x 8 canvas units (4.2 x 12 of them cover the thumb nail and its rim, 1.3 x 4.2 the little
// finger's); the treatment scenes size that same picture as a fingertip for their tools, so
// each area is scaled from the picture's own size to the unit first. Larger areas would
// reach past the fingertips, where the masked hand is clear and the paint would show.
constexpr Size kNailUnit{16, 8};
struct TouchArea {
    Vec2 offset;
    float scaleX;
    float scaleY;
};
constexpr TouchArea kTouchAreas[NailPolish::kNails] = {{{5, 0}, 4.2f, 12},
                                                       {{1, 0}, 2.5f, 7},
                                                       {{0, 0}, 2.2f, 5.5f},
                                                       {{0, 0}, 1.8f, 4.5f},
                                                       {{0, 0}, 1.3f, 4.2f}};

// Inside the hand layer: the nail masks (their erase marks are covered by the hand's copy)
// and the bare nails on top.
constexpr int kNailMaskZ = 3;
constexpr int kBareNailZ = 12;
// On the salon: the stamp behind everything (drawn only into the canvas), the paint and the
// masked hand over the hand layer, overlays and stickers above the tools, the hit boxes.
constexpr int kStampZ = -1;
constexpr int kPaintZ = 15;
constexpr int kOverlayZ = 50;
constexpr int kStickerZ = 50;
constexpr int kHitBoxZ = 500;
// The choosers lie over everything of the salon.
constexpr int kChooserZ = 10000;

// The paint canvas: larger than the window, its lower-left corner on the window's, so a
// stamp drawn at a window point lands under that point.
constexpr int kCanvasWidth = 768;
constexpr int kCanvasHeight = 1024;
constexpr Vec2 kCanvasCentre{384, 512}; // design points

// The brush's tip lies this far (canvas units) left of and below the finger.
constexpr Vec2 kBrushTip{38, 50};
// Where a polish choice shows the brush, and a tattoo its sticker (canvas).
constexpr Vec2 kHandCentre{384, 512};
// The brush goes back onto the polish tool (canvas) when a stroke ends.
constexpr Vec2 kBrushHome{241, 25};
constexpr float kBrushHomeTime = 0.3f;
// Far off the screen (design points): the parked brush and stamp, the probe before the
// first stroke, and the stamp of a move outside every nail.
constexpr Vec2 kParked{-1000000, -1000000};
constexpr float kProbeStartY = -1000000;
constexpr Vec2 kOffCanvas{10000, 100000};

// A sticker is dragged up and down only above this line (canvas y): below lie the tools.
constexpr float kStickerFloorY = 305;
// A new sticker's scale, times sx and sy.
constexpr float kStickerStartScale = 0.6f;
constexpr int kTattoos = 12;

// The girl looks normal again this long after laughing at a pick.
constexpr float kLaughTime = 1.0f;

// The stamp's colour for each polish (tag 1001 first).
constexpr Color3B polishColourTable[] = {
    {192, 117, 51}, {193, 62, 39},  {201, 44, 97}, {42, 42, 198},  {39, 118, 193},
    {79, 192, 51},  {197, 200, 39}, {200, 39, 57}, {117, 39, 193}, {198, 75, 224},
};
constexpr int kFirstPolishTag = 1001;

// The brush tip for a finger at p (window points).
Vec2 tipFor(Vec2 p) {
    return {p.x - kBrushTip.x * canvas::sx, p.y - kBrushTip.y * canvas::sy};
}

} // namespace

void NailPolish::fun_Set_Nail() {
    for (int i = 0; i < kNails; ++i) {
        nailAnchor[i] = kNailAnchors[i];
        // asset-range: "Finger%dNail.png" 1-5
        const std::string nail =
            NUVString::stringWithFormat("Finger%dNail.png", i + 1)->fetchstring();
        nailMask[i] = BoardPiece::addAtCanvas(handLayer_, nail.c_str(), nailAnchor[i], kNailMaskZ,
                                              {.rotation = kNailRotation});
        bareNail[i] = BoardPiece::addAtCanvas(handLayer_, nail.c_str(), nailAnchor[i], kBareNailZ,
                                              {.rotation = kNailRotation});

        const TouchArea& area = kTouchAreas[i];
        nailTouchArea[i] = BoardPiece::addAtCanvas(
            this, "InjectionTouch.png", nailAnchor[i] + area.offset, kHitBoxZ, {.hidden = true});
        const Size box = nailTouchArea[i]->getContentSize();
        const float toUnitX = box.width > 0 ? kNailUnit.width / box.width : 1;
        const float toUnitY = box.height > 0 ? kNailUnit.height / box.height : 1;
        NUVImage::applyScaleX(nailTouchArea[i], area.scaleX * toUnitX * canvas::sx);
        NUVImage::applyScaleY(nailTouchArea[i], area.scaleY * toUnitY * canvas::sy);

        // asset-range: "NailPolish_Nail%d_2.png" 1-5
        nailOverlay[i] = BoardPiece::addAtCanvas(
            this,
            NUVString::stringWithFormat("NailPolish_Nail%d_2.png", i + 1)->fetchstring().c_str(),
            nailAnchor[i], kOverlayZ);
    }

    const Vec2 below{384 * canvas::sx, kProbeStartY};
    brushProbe = BoardPiece::add(this, "NailPolish_Brush.png", below, kHitBoxZ, {.hidden = true});
    polishStamp = BoardPiece::add(this, "NailPolish_Brush2.png", below, kStampZ);
    NUVImage::applyColor(polishStamp, stampColour.r, stampColour.g, stampColour.b);

    paintCanvas = RenderTexture::create(kCanvasWidth, kCanvasHeight);
    if (paintCanvas) {
        paintCanvas->setPosition(kCanvasCentre);
        addChild(paintCanvas.get(), kPaintZ);
    }

    nailPolishMask_ = NailPolishMask::createMaskForObject(hand_, hand_, nailMask[0], nailMask[1],
                                                          nailMask[2], nailMask[3], nailMask[4]);
    if (nailPolishMask_) {
        addChild(nailPolishMask_, kPaintZ);
        nailPolishMask_->mask();
        // The masks only cut the masked hand. In the hand layer their erasing blend would
        // keep it from being copied, and what they erased there the hand's copy covered
        // again; the masked hand holds them.
        for (Sprite* nail : nailMask) handLayer_->removeChild(nail, false);
    }
}

void NailPolish::drawTexture() {
    if (!paintCanvas) return;
    paintCanvas->begin();
    polishStamp->visit();
    paintCanvas->end();
}

template <class Chooser>
Chooser* NailPolish::openChooser() {
    for (const Ref<Node>& child : getChildren()) {
        auto* chooser = dynamic_cast<Chooser*>(child.get());
        if (!chooser || chooser->isVisible()) continue;
        chooser->reopen();
        // Drawn above everything at its z again, as a chooser just added would be.
        reorderChild(chooser, kChooserZ);
        return chooser;
    }
    Chooser* chooser = Chooser::create();
    if (chooser) addChild(chooser, kChooserZ);
    return chooser;
}

void NailPolish::touchesBegan(const TouchSet& touches, Event*) {
    Touch* touch = touches.any();
    if (!touch) return;
    touchPoint = touch->getLocation();

    if (polishTool->boundingBox().containsPoint(touchPoint)) {
        polishChooserOpen = 1;
        NUVSound::playEffect("Button.m4a");
        NUVSound::playEffect("nail polish selection color.m4a");
        NUVSound::stopEffect(polishVoiceId);
        polishVoiceId = NUVSound::playEffect("choose your nail paint.m4a");
        NailPolishSelectionView = openChooser<NailPolishSelection>();
        NUVTimer::NUVSchedule(this, &NailPolish::fun_SelectedNailPolish);
    } else if (tattooTool->boundingBox().containsPoint(touchPoint)) {
        tattooChooserOpen = 1;
        putBrushAway();
        paintingOn = 0;
        NUVSound::playEffect("Button.m4a");
        NUVSound::playEffect("nail polish selection color.m4a");
        NUVSound::stopEffect(tattooVoiceId);
        NUVTimer::NUVScheduleOnce(this, &NailPolish::fun_Sound_ChooseTatoo, 1.0f);
        NailTatooSelectionView = openChooser<NailTatooSelection>();
    } else if (heldBrush->boundingBox().containsPoint(touchPoint)) {
        paintingOn = 1;
    } else if (stickerCount > 0) {
        // The last placed of the stickers under the finger wins.
        for (int tag = kFirstStickerTag; tag < kFirstStickerTag + stickerCount; ++tag) {
            Node* sticker = getChildByTag(tag);
            if (sticker && sticker->boundingBox().containsPoint(touchPoint)) selectedSticker = tag;
        }
    }
    if (touches.size() == 2) touchMode = 2;
    SKLOG("%f,%f", touchPoint.x, touchPoint.y);
}

void NailPolish::touchesMoved(const TouchSet& touches, Event*) {
    Touch* touch = touches.any();
    if (!touch) return;
    touchPoint = touch->getLocation();

    if (paintingOn == 1) {
        const Vec2 tip = tipFor(touchPoint);
        heldBrush->setPosition(touchPoint);
        brushProbe->setPosition(tip);
        Vec2 stamp = kOffCanvas;
        for (Sprite* area : nailTouchArea) {
            if (area->boundingBox().containsPoint(brushProbe->getPosition())) {
                stamp = tip;
                break;
            }
        }
        polishStamp->setPosition(stamp);
        // One stamp per move: a fast stroke leaves separate dabs.
        drawTexture();
    } else if (selectedSticker != 0) {
        if (auto* sticker = dynamic_cast<Sprite*>(getChildByTag(selectedSticker)))
            moveSticker(touches, sticker);
    }
    SKLOG("%f,%f", touchPoint.x, touchPoint.y);
}

void NailPolish::moveSticker(const TouchSet& touches, Sprite* sticker) {
    // Re-setting the z brings a node to the top of its level: the stickers rise above the
    // nail overlays, the moving one above the other stickers.
    for (int tag = kFirstStickerTag; tag < kFirstStickerTag + stickerCount; ++tag) {
        if (Node* other = getChildByTag(tag)) reorderChild(other, kStickerZ);
    }
    reorderChild(sticker, kStickerZ);

    if (touches.size() == 2 && sticker->boundingBox().containsPoint(touchPoint)) {
        touchMode = 2;
        const Touch* a = touches[0];
        const Touch* b = touches[1];
        sticker->setScale(pinchNailSticker(a->getLocation(), a->getPreviousLocation(),
                                           b->getLocation(), b->getPreviousLocation(),
                                           sticker->getScaleX()));
    }
    if (touchMode != 1) return;
    if (touchPoint.y > kStickerFloorY * canvas::sy) sticker->setPositionY(touchPoint.y);
    sticker->setPositionX(touchPoint.x);
    // The sticker faces the way the finger goes.
    const Touch* touch = touches.any();
    NUVImage::applyFlipX(sticker, touch->getLocation().x > touch->getPreviousLocation().x);
}

void NailPolish::touchesEnded(const TouchSet& touches, Event*) {
    if (Touch* touch = touches.any()) touchPoint = touch->getLocation();
    endTouch();
}

void NailPolish::touchesCancelled(const TouchSet& touches, Event*) {
    // A cancelled touch (focus lost, a call) ends the stroke like a release: painting must not
    // stay on for a finger that is gone.
    if (Touch* touch = touches.any()) touchPoint = touch->getLocation();
    endTouch();
}

void NailPolish::endTouch() {
    if (paintingOn == 1) {
        putBrushAway();
        paintingOn = 0;
    }
    selectedSticker = 0;
    touchMode = 1;
}

void NailPolish::putBrushAway() {
    const Vec2 home = design(kBrushHome);
    heldBrush->stopAllActions();
    heldBrush->runAction(
        NUVSequence::applySequence(NUVMoveTo::applyMove(kBrushHomeTime, home.x, home.y),
                                   NUVHide::create(), Place::create(kParked), nullptr));
    polishStamp->stopAllActions();
    polishStamp->setPosition(kParked);
}

void NailPolish::takePick(unsigned& voiceId, const char* voice, const char* sound) {
    // The clear button is armed again: there is something to clear.
    REMOVE_FLAG1 = false;
    // HappyExpression does not schedule its own return; the one-shot replaces any pending one
    // (also the random cycle's).
    patientRig()->HappyExpression();
    scheduleNormalExpressionOnce(kLaughTime);
    if (sound) NUVSound::playEffect(sound);
    NUVSound::stopEffect(voiceId);
    voiceId = NUVSound::playEffect(voice);
    setTouchEnabled(true);
    bandaidSelectionCheck = false;
    SKLOG("%d", Bandaid_Color_Tag);
}

void NailPolish::fun_SelectedNailPolish(float) {
    if (!bandaidSelectionCheck) {
        setTouchEnabled(true);
        NUVTimer::NUVUnschedule(this, &NailPolish::fun_SelectedNailPolish);
        return;
    }
    takePick(polishVoiceId, "NAilPolish_wow time for nail paint.m4a");
    NUVTimer::NUVUnschedule(this, &NailPolish::fun_SelectedNailPolish);

    const int polish = Bandaid_Color_Tag - 1000;
    heldBrush->setVisible(true);
    // asset-range: "NailPolish_polishBrush%d.png" 1-10
    NUVImage::imageChange(
        heldBrush,
        NUVString::stringWithFormat("NailPolish_polishBrush%d.png", polish)->fetchstring());
    heldBrush->setPosition(design(kHandCentre));
    polishStamp->setPosition(tipFor(heldBrush->getPosition()));

    const int entry = Bandaid_Color_Tag - kFirstPolishTag;
    if (entry >= 0 && entry < static_cast<int>(std::size(polishColourTable)))
        stampColour = polishColourTable[entry];
    polishStamp->setColor(stampColour);
}

void NailPolish::fun_SelectednailTatoo(float) {
    if (!bandaidSelectionCheck) {
        setTouchEnabled(true);
        return;
    }
    takePick(tattooVoiceId, "great design i love it.m4a", "tattoo applying.m4a");

    const int tattoo = Bandaid_Color_Tag - 1000;
    if (tattoo < 1 || tattoo > kTattoos) return;
    // asset-range: "NailTatoo_Big%d.png" 1-12
    Sprite* sticker = BoardPiece::addAtCanvas(
        this, NUVString::stringWithFormat("NailTatoo_Big%d.png", tattoo)->fetchstring().c_str(),
        kHandCentre, kStickerZ, {.scale = PieceLook::axes(kStickerStartScale)});
    sticker->setTag(kFirstStickerTag + stickerCount);
    ++stickerCount;
}

void NailPolish::fun_Sound_ChooseTatoo(float) {
    NUVSound::stopEffect(tattooVoiceId);
    tattooVoiceId = NUVSound::playEffect("NAilPolish_choose ur tattoo.m4a");
}
