#include "patient/PatientRig.hpp"

#include "common/GameState.hpp"
#include "kit/Canvas.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVLayer.hpp"
#include "kit/NUVString.hpp"
#include "patient/PatientRigOwner.hpp"

#include "stagekit/core/Log.hpp"
#include "stagekit/core/Random.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/Sprite.hpp"

#include <cstdint>
#include <iterator>
#include <utility>

using stagekit::Vec2;

namespace {

using P = PatientPart;

// Where a part hangs. In the mirror the parts that hold still are in three still layers,
// each drawn from one copy while its parts keep their look: the body (with the back hair and
// ears), the lips and eye whites (and the eyeballs, where they hold still) under the
// eyelids, and the features over them. A part that moves on its own frame after frame hangs
// in the plain layer instead (see Moves), and so does every part in the close-up.
enum class Holder { Body, Face, BodyStill, FaceUnder, FaceOver };

// What moves a part frame after frame: the eyeballs follow the finger, the back hair and the
// ears lean away from it (where the scene's settings ask for it), the eyelids blink. Each
// change to a still layer's part costs a frame drawn part by part and a new copy.
enum class Moves { Never, WithEyes, WithFace, Blinking };

// The still layers' places: each sits at the z of its lowest part, so the parts keep their
// drawing order. With the eyeballs out of the one under the eyelids, both eye whites come
// before both eyeballs; they lie apart.
struct StillHolder {
    Holder holder;
    Holder layer; // Body or Face
    int z;
};
constexpr StillHolder kStillHolders[3] = {
    {Holder::BodyStill, Holder::Body, 1},
    {Holder::FaceUnder, Holder::Face, 3},
    {Holder::FaceOver, Holder::Face, 6},
};

// One part as fun_setCharacter makes it. Body and dress get their anchor from the layout step.
struct PartRecipe {
    PatientPart part;
    const char* picture; // pattern; its %d is the chosen girl
    Holder layer;        // a still layer, or Face for the eyelids
    Moves moves;
    int z;
    bool anchored;
    Vec2 anchor;
    bool uniformScale; // the eyeballs take the mean factor s on both axes
};

// asset-range: "char%d_Back-Hair.png" 1-2
// asset-range: "char%d_body.png" 1-2
// asset-range: "char%d_Dress.png" 1-2
// asset-range: "char%d_face.png" 1-2
// asset-range: "char%d_ear_L.png" 1-2
// asset-range: "char%d_ear_R.png" 1-2
// asset-range: "char%d_glow.png" 1-2
// asset-range: "char%d_lips_14.png" 1-2
// asset-range: "char%d_nose.png" 1-2
// asset-range: "char%d_eye_ani_L_5.png" 1-2
// asset-range: "char%d_white_part_L.png" 1-2
// asset-range: "char%d_eyeball_L.png" 1-2
// asset-range: "char%d_eye_ani_R_5.png" 1-2
// asset-range: "char%d_white_part_R.png" 1-2
// asset-range: "char%d_eyeball_R.png" 1-2
// asset-range: "char%d_eyebrow_L_5.png" 1-2
// asset-range: "char%d_eyebrow_R_5.png" 1-2
// asset-range: "char%d_Top-Hair.png" 1-2
constexpr PartRecipe kParts[kPatientPartCount] = {
    {P::BackHair, "char%d_Back-Hair.png", Holder::BodyStill, Moves::WithFace, 0, false, {}, false},
    {P::Body, "char%d_body.png", Holder::BodyStill, Moves::Never, 1, false, {}, false},
    {P::Dress, "char%d_Dress.png", Holder::BodyStill, Moves::Never, 2, false, {}, false},
    {P::Face, "char%d_face.png", Holder::BodyStill, Moves::Never, 1, true, {0.5f, 0}, false},
    {P::EarL, "char%d_ear_L.png", Holder::BodyStill, Moves::WithFace, 0, true, {1, 0.5f}, false},
    {P::EarR, "char%d_ear_R.png", Holder::BodyStill, Moves::WithFace, 0, true, {0, 0.5f}, false},
    {P::Glow, "char%d_glow.png", Holder::FaceOver, Moves::Never, 6, false, {}, false},
    {P::Lips, "char%d_lips_14.png", Holder::FaceUnder, Moves::Never, 3, false, {}, false},
    {P::Nose, "char%d_nose.png", Holder::FaceOver, Moves::Never, 6, false, {}, false},
    {P::EyelidL, "char%d_eye_ani_L_5.png", Holder::Face, Moves::Blinking, 5, false, {}, false},
    {P::EyeWhiteL, "char%d_white_part_L.png", Holder::FaceUnder, Moves::Never, 4, false, {}, false},
    {P::EyeballL, "char%d_eyeball_L.png", Holder::FaceUnder, Moves::WithEyes, 4, false, {}, true},
    {P::EyelidR, "char%d_eye_ani_R_5.png", Holder::Face, Moves::Blinking, 5, false, {}, false},
    {P::EyeWhiteR, "char%d_white_part_R.png", Holder::FaceUnder, Moves::Never, 4, false, {}, false},
    {P::EyeballR, "char%d_eyeball_R.png", Holder::FaceUnder, Moves::WithEyes, 4, false, {}, true},
    {P::EyebrowL, "char%d_eyebrow_L_5.png", Holder::FaceOver, Moves::Never, 6, false, {}, false},
    {P::EyebrowR, "char%d_eyebrow_R_5.png", Holder::FaceOver, Moves::Never, 6, false, {}, false},
    {P::TopHair, "char%d_Top-Hair.png", Holder::FaceOver, Moves::Never, 7, false, {}, false},
};

// Canvas positions of the sixteen parts that get a home, in layer coordinates, by column:
// full-size girl 1, full-size girl 2, mirror girl 1, mirror girl 2. Girl 2's back hair is
// parked far outside every window: her hair style has no back hair.
struct Placement {
    PatientPart part;
    Vec2 at[4];
};
constexpr float kAway = 1000000;
constexpr Placement kPlacements[] = {
    {P::Face, {{744, 424}, {744, 424}, {744, 424}, {744, 424}}},
    {P::BackHair, {{740, 430}, {kAway, kAway}, {740, 430}, {kAway, kAway}}},
    {P::EarL, {{512, 698}, {512, 698}, {512, 698}, {512, 698}}},
    {P::EarR, {{650, 698}, {650, 698}, {960, 698}, {960, 698}}},
    {P::Glow, {{737, 593}, {737, 593}, {737, 593}, {737, 593}}},
    {P::Lips, {{742, 535}, {742, 535}, {742, 535}, {742, 535}}},
    {P::Nose, {{736, 643}, {736, 643}, {736, 643}, {736, 643}}},
    {P::EyelidL, {{613, 727}, {613, 727}, {613, 727}, {613, 727}}},
    {P::EyeWhiteL, {{618, 725}, {613, 725}, {618, 725}, {613, 725}}},
    {P::EyeballL, {{618, 722}, {613, 722}, {618, 722}, {613, 722}}},
    {P::EyelidR, {{950, 727}, {950, 727}, {859, 727}, {859, 716}}},
    {P::EyeWhiteR, {{955, 725}, {955, 725}, {854, 725}, {854, 725}}},
    {P::EyeballR, {{955, 722}, {955, 722}, {854, 720}, {854, 722}}},
    {P::EyebrowL, {{621, 808}, {621, 808}, {621, 808}, {621, 808}}},
    {P::EyebrowR, {{950, 808}, {950, 808}, {851, 808}, {851, 808}}},
    {P::TopHair, {{740, 859}, {740, 859}, {740, 859}, {740, 859}}},
};

// The body hangs from its top edge, the dress too; girl 1 and girl 2 wear the dress at
// slightly different heights.
constexpr Vec2 kBodyAt{745, 452};
constexpr Vec2 kDressAt[2] = {{748, 356}, {747, 372}};
constexpr Vec2 kTopCentre{0.5f, 1};

// The mirror layout: both layers at this scale, lower-left corner at this canvas point.
constexpr float kMirrorScale = 0.45f;
constexpr Vec2 kMirrorLayerAt{68, 438};

// One blink: the lid closes over frames 5..10 and opens again; then the eyes rest.
constexpr int kBlinkFrames[] = {5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5};
constexpr float kBlinkFrameTime = 0.1f;
constexpr float kBlinkRest = 3.0f;

// Eye-follow and face-follow shares of the way from home to the finger.
constexpr float kEyeFollowShare = 0.03f;
constexpr float kHairLeanShare = 0.01f;
constexpr float kEarLeanShare = 0.005f;
constexpr float kEyeReturnTime = 0.2f;
constexpr float kLeanReturnTime = 2.5f;

// Breathing: 1 s up by this much in y, 2 s back.
constexpr float kBreathRise = 0.01f;
constexpr float kBreathInTime = 1.0f;
constexpr float kBreathOutTime = 2.0f;

// The random cycle: each expression with the time after which the face turns neutral again.
struct CycleEntry {
    void (PatientRig::*play)();
    float backToNormal;
};
constexpr CycleEntry kCycle[] = {
    {&PatientRig::HappyExpression, 0.8f},        {&PatientRig::sadExpression, 0.8f},
    {&PatientRig::tiredExpression, 1.5f},        {&PatientRig::HitExpression, 1.0f},
    {&PatientRig::LeftEyeExpression, 0.8f},      {&PatientRig::RightEyeExpression, 0.8f},
    {&PatientRig::BlinkingEyeExpression, 0.8f},  {&PatientRig::ConfusedExpression, 1.5f},
    {&PatientRig::LeftEyeCloseExpression, 0.8f}, {&PatientRig::RightEyeCloseExpression, 0.8f},
    {&PatientRig::NormalExpression, 0.8f},       {&PatientRig::WeiredExpression, 0.8f},
};
constexpr std::uint32_t kCycleSize = sizeof(kCycle) / sizeof(kCycle[0]);
constexpr float kCycleInterval = 7.0f;
constexpr float kBlinkResumeDelay = 1.6f;

int girlColumn() {
    // The chosen girl is only ever 1 or 2; anything else shows girl 1 rather than reading
    // past the tables.
    return Character_Selection == 2 ? 1 : 0;
}

// True when the part moves on its own in this scene, frame after frame: it then hangs in its
// plain layer, not in a still one.
bool movesOnItsOwn(const PartRecipe& recipe, const PatientRigSettings& settings) {
    const bool moving = recipe.moves == Moves::Blinking ||
                        (recipe.moves == Moves::WithEyes && settings.eyeFollow) ||
                        (recipe.moves == Moves::WithFace && settings.faceFollow);
    if (moving) return true;
    // A part parked far outside every window (girl 2's back hair) would stretch its still
    // layer's copy past any texture's size: it hangs in the plain layer, drawn as it is.
    const int column = (settings.layout == PatientLayout::Mirror ? 2 : 0) + girlColumn();
    for (const Placement& p : kPlacements)
        if (p.part == recipe.part && p.at[column].x == kAway) return true;
    return false;
}

} // namespace

PatientRig::PatientRig(PatientRigOwner& owner, stagekit::Node* bodyLayer, stagekit::Node* faceLayer,
                       PatientRigSettings settings)
    : owner_(owner), bodyLayer_(bodyLayer), faceLayer_(faceLayer), settings_(std::move(settings)) {}

PatientRig::~PatientRig() = default;

void PatientRig::fun_setCharacter() {
    auto holder = [this](Holder h) -> stagekit::Node* {
        for (std::size_t k = 0; k < std::size(kStillHolders); ++k)
            if (kStillHolders[k].holder == h) return stills_[k];
        return h == Holder::Body ? bodyLayer_ : faceLayer_;
    };
    auto plainOf = [](Holder h) {
        return h == Holder::Body || h == Holder::BodyStill ? Holder::Body : Holder::Face;
    };
    // Only in the mirror: shrunk there, her pictures are costly to sample and a copy at her
    // drawn size is cheap. In the close-up they are drawn near their own size, and she leans
    // and follows the finger through most touches: copies saved nothing there, and reading
    // them back made the scene's worst frames.
    const bool still = settings_.layout == PatientLayout::Mirror;
    for (std::size_t k = 0; still && k < std::size(kStillHolders); ++k) {
        stagekit::MovingStillLayer* layer = stagekit::MovingStillLayer::create();
        holder(kStillHolders[k].layer)->addChild(layer, kStillHolders[k].z);
        stills_[k] = layer;
    }
    for (const PartRecipe& recipe : kParts) {
        stagekit::Node* layer = holder(
            !still || movesOnItsOwn(recipe, settings_) ? plainOf(recipe.layer) : recipe.layer);
        NUVString* name = NUVString::stringWithFormat(recipe.picture, Character_Selection);
        stagekit::Sprite* sprite = NUVImage::imageAdd(name->fetchstring());
        if (recipe.uniformScale) {
            NUVImage::applyScale(sprite, canvas::s);
        } else {
            NUVImage::applyScaleX(sprite, canvas::sx);
            NUVImage::applyScaleY(sprite, canvas::sy);
        }
        if (recipe.anchored) NUVImage::applyAnchorPoint(sprite, recipe.anchor.x, recipe.anchor.y);
        layer->addChild(sprite, recipe.z);
        parts_[index(recipe.part)] = sprite;

        // Each eyelid starts blinking as soon as it exists, so both blink in step.
        if (recipe.part == P::EyelidL || recipe.part == P::EyelidR) {
            const bool left = recipe.part == P::EyelidL;
            auto* frames = new NUVArray();
            for (int k : kBlinkFrames)
                // asset-range: "char%d_eye_ani_L_%d.png" 1-2 5-10
                // asset-range: "char%d_eye_ani_R_%d.png" 1-2 5-10
                frames->setObject(left ? NUVString::stringWithFormat("char%d_eye_ani_L_%d.png",
                                                                     Character_Selection, k)
                                       : NUVString::stringWithFormat("char%d_eye_ani_R_%d.png",
                                                                     Character_Selection, k));
            (left ? blinkL_ : blinkR_) = frames;
            startIdleBlink(recipe.part, frames);
        }
    }
}

void PatientRig::fun_setCharacterPosition() {
    const int girl = girlColumn();
    const bool mirror = settings_.layout == PatientLayout::Mirror;

    stagekit::Sprite* body = part(P::Body);
    NUVImage::applyAnchorPoint(body, kTopCentre.x, kTopCentre.y);
    NUVImage::applyPosition(body, canvas::sx * kBodyAt.x, canvas::sy * kBodyAt.y);

    // The mirror shows no dress. Girl 1's still gets its close-up anchor and place before it
    // is hidden; girl 2's is only hidden.
    stagekit::Sprite* dress = part(P::Dress);
    if (!mirror || girl == 0) {
        NUVImage::applyAnchorPoint(dress, kTopCentre.x, kTopCentre.y);
        NUVImage::applyPosition(dress, canvas::sx * kDressAt[girl].x,
                                canvas::sy * kDressAt[girl].y);
    }
    if (mirror) NUVImage::applyHidden(dress, true);

    const int column = (mirror ? 2 : 0) + girl;
    for (const Placement& p : kPlacements) {
        const Vec2 at = canvas::toDesign(p.at[column].x, p.at[column].y);
        NUVImage::applyPosition(part(p.part), at.x, at.y);
        home_[index(p.part)] = at;
    }

    if (mirror) {
        NUVLayer::applyScaleX(bodyLayer_, kMirrorScale);
        NUVLayer::applyScaleY(bodyLayer_, kMirrorScale);
        NUVLayer::applyScaleX(faceLayer_, kMirrorScale);
        NUVLayer::applyScaleY(faceLayer_, kMirrorScale);
        const Vec2 at = canvas::toDesign(kMirrorLayerAt.x, kMirrorLayerAt.y);
        NUVLayer::applyPosition(faceLayer_, at.x, at.y);
        NUVLayer::applyPosition(bodyLayer_, faceLayer_->getPositionX(), faceLayer_->getPositionY());
        // Shrunk into the mirror, the still parts are copied at the size they are drawn.
        for (stagekit::MovingStillLayer* still : stills_) still->setCopyScale(kMirrorScale);
    }
}

void PatientRig::startIdleBlink(PatientPart lid, const NUVArray* frames) {
    NUVImage::applyAction(part(lid),
                          NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
                              NUVFrameAnimation::applyFrame(kBlinkFrameTime, frames),
                              NUVDelayTime::applyDelayTime(kBlinkRest), nullptr)));
}

void PatientRig::fun_eyeResume() {
    for (auto [lid, frames] : {std::pair{P::EyelidL, blinkL_.get()}, {P::EyelidR, blinkR_.get()}}) {
        part(lid)->stopAllActions();
        startIdleBlink(lid, frames);
    }
}

// The eyes follow the finger without any action: each touch event places them anew. The touch
// point is in the scene's space and the homes in the face layer's; in the close-up the two
// agree, in the mirror the same formula is applied to the layer numbers as they are, which
// keeps the eyes' motion small inside the shrunk face.
void PatientRig::fun_eyeRotateInit() {
    if (!settings_.eyeFollow) return;
    const Vec2 touch = owner_.patientTouchPoint();
    for (PatientPart p : {P::EyeballL, P::EyeballR}) {
        const Vec2 h = home(p);
        NUVImage::applyPosition(part(p), h.x + kEyeFollowShare * (touch.x - h.x),
                                h.y + kEyeFollowShare * (touch.y - h.y));
    }
}

void PatientRig::fun_eyeRotateStart() {
    fun_eyeRotateInit();
}

void PatientRig::fun_eyeRotateStop() {
    if (!settings_.eyeFollow) return;
    for (PatientPart p : {P::EyeballL, P::EyeballR}) {
        part(p)->stopAllActions();
        NUVImage::applyAction(part(p), NUVMoveTo::applyMove(kEyeReturnTime, home(p).x, home(p).y));
    }
}

void PatientRig::leanAway(PatientPart p, float share) {
    const Vec2 touch = owner_.patientTouchPoint();
    const Vec2 h = home(p);
    part(p)->stopAllActions();
    NUVImage::applyPosition(part(p), h.x - share * (touch.x - h.x), h.y - share * (touch.y - h.y));
}

// The face layer's only action is its breathing: stopping it here is why, in the close-up,
// only the body layer breathes after the first touch.
void PatientRig::fun_faceRotateInit() {
    if (!settings_.faceFollow) return;
    faceLayer_->stopAllActions();
    leanAway(P::BackHair, kHairLeanShare);
    leanAway(P::EarL, kEarLeanShare);
    leanAway(P::EarR, kEarLeanShare);
}

void PatientRig::fun_faceRotateStart() {
    fun_faceRotateInit();
}

void PatientRig::fun_faceRotateStop() {
    if (!settings_.faceFollow) return;
    faceLayer_->stopAllActions();
    for (PatientPart p : {P::BackHair, P::EarL, P::EarR}) {
        part(p)->stopAllActions();
        NUVImage::applyAction(part(p), NUVMoveTo::applyMove(kLeanReturnTime, home(p).x, home(p).y));
    }
}

void PatientRig::fun_Character_Breathing() {
    if (!settings_.breathingBaseScale) return;
    const float b = *settings_.breathingBaseScale;
    for (stagekit::Node* layer : {faceLayer_, bodyLayer_}) {
        layer->stopAllActions();
        NUVLayer::applyAction(layer,
                              NUVRepeatForever::applyRepeatForever(NUVSequence::applySequence(
                                  NUVScaleTo::applyScale(kBreathInTime, b, b + kBreathRise),
                                  NUVScaleTo::applyScale(kBreathOutTime, b, b), nullptr)));
    }
}

void PatientRig::RandomExpression() {
    const std::uint32_t r = stagekit::arc4random() % kCycleSize;
    SKLOG("%d", static_cast<int>(r) + 1);
    (this->*kCycle[r].play)();
    owner_.scheduleNormalExpressionOnce(kCycle[r].backToNormal);
    owner_.scheduleEyeResumeOnce(kBlinkResumeDelay);
}

void PatientRig::startRandomExpressionCycle() {
    if (settings_.randomCycle) owner_.scheduleRandomExpression(kCycleInterval);
}
