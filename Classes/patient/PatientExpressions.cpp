// The girl's twelve expressions. Ten of them drive every part but the body, dress and glow
// with the same steps and differ only in numbers (the table below); the two looks draw one of
// three variants at random (their own table).

#include "patient/PatientRig.hpp"

#include "common/GameState.hpp"
#include "kit/Canvas.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"

#include "stagekit/core/Random.hpp"
#include "stagekit/render/Sprite.hpp"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

using stagekit::Vec2;

namespace {

using P = PatientPart;
using Frames = std::vector<int>;

// Frames of one blink (closing and opening); the double blink plays it twice.
const Frames kBlink = {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5};
// Runs while the tables below are being initialised, so kBlink has to stay defined above them. The
// copy is separate from f, so inserting f's range into it is valid. The 11 frames of kBlink become
// 22.
Frames twice(const Frames& f) {
    Frames out = f;
    out.insert(out.end(), f.begin(), f.end());
    return out;
}

// asset-range: "char%d_lips_%d.png" 1-2 5,7-17
NUVArray* lipsFrames(const Frames& frames) {
    // Picture names are built at each call from the current Character_Selection: for girl 2, frame
    // 14 becomes "char2_lips_14.png". The list keeps the order and the repeats of frames.
    auto* list = new NUVArray();
    for (int k : frames)
        list->setObject(NUVString::stringWithFormat("char%d_lips_%d.png", Character_Selection, k));
    return list;
}

// asset-range: "char%d_eye_ani_L_%d.png" 1-2 1-10,13-16
// asset-range: "char%d_eye_ani_R_%d.png" 1-2 1-10,13-16
NUVArray* lidFrames(bool left, const Frames& frames) {
    // Left and right lids have pictures of their own, so a frame number gives a different file on
    // each side: 13 is "char1_eye_ani_L_13.png" or "char1_eye_ani_R_13.png" for girl 1.
    auto* list = new NUVArray();
    for (int k : frames)
        list->setObject(
            left ? NUVString::stringWithFormat("char%d_eye_ani_L_%d.png", Character_Selection, k)
                 : NUVString::stringWithFormat("char%d_eye_ani_R_%d.png", Character_Selection, k));
    return list;
}

// asset-range: "char%d_eyebrow_L_%d.png" 1-2 3,5,6
// asset-range: "char%d_eyebrow_R_%d.png" 1-2 3,5,6
NUVString* browPicture(bool left, int picture) {
    return left ? NUVString::stringWithFormat("char%d_eyebrow_L_%d.png", Character_Selection,
                                              picture)
                : NUVString::stringWithFormat("char%d_eyebrow_R_%d.png", Character_Selection,
                                              picture);
}

// A canvas offset in design points.
Vec2 offset(float dx, float dy) {
    // Each axis has its own scale. With sx = 0.5 and sy = 0.4, the offset (5, -10) becomes (2.5,
    // -4); a negative dy is down.
    return {canvas::sx * dx, canvas::sy * dy};
}

// One regular expression. Offsets are canvas units from the part's home.
struct Regular {
    float faceK; // the face's y stretch (it is anchored at its bottom centre)
    Frames lips;
    float lipsFrameTime;
    // Hop heights go to applyJump as they stand, while the offsets in this struct are first
    // multiplied by the canvas scale.
    float lipsHopHeight;
    int lipsHops;
    // One value serves both the back and the top hair, so the two keep together.
    float hairDy;
    float earDy;
    float noseDy;
    // Separate lists for the two lids let the winks play different frames on each side.
    Frames lidsL;
    Frames lidsR;
    float lidFrameTime;
    std::optional<float> eyeballDy; // none: the eyeballs roll (the confused face)
    int brow;                       // eyebrow picture 3, 5 or 6
    float browTime;
    float browHopHeight;
    int browHops;
    // Where each eyebrow lands after its hop, not where it starts.
    Vec2 browL;
    Vec2 browR;
    // The smile differs in a few points: it lets the face, lips, hairs, ears, nose and
    // eyeballs keep their running actions, starts the lips a little larger and higher, lifts
    // the eyes, and may laugh.
    bool stopsEveryPart = true;
    // A factor on both axes of the canvas scale, set at once and not animated.
    float lipsScale = 1;
    // Raises only the start of the lips' hop; the hop itself ends at home, so the lift is gone
    // when it lands.
    float lipsLift = 0;
    // Moves the eye whites and eyelids. The eyeballs have eyeballDy, so an expression that lifts
    // the whole eye sets both to the same value.
    float eyeLift = 0;
    // Only allows the laugh; the rig's laughRule must also agree each time.
    bool laughs = false;
    // Takes effect only when the rig's own sadSound setting is on as well.
    bool sadSound = false;
};

// clang-format off
const Regular kNormal{
    .faceK = 1,
    .lips = {14}, .lipsFrameTime = 0.1f, .lipsHopHeight = 5, .lipsHops = 2,
    .hairDy = 0, .earDy = 0, .noseDy = 0,
    .lidsL = {2, 3, 4, 5}, .lidsR = {2, 3, 4, 5}, .lidFrameTime = 0.01f,
    .eyeballDy = 0,
    .brow = 6, .browTime = 0.1f, .browHopHeight = 10, .browHops = 1, .browL = {0, 0}, .browR = {0, 0}};
// Designated initialisers must follow the order of the fields in Regular, and a field left out
// keeps its default. This is the one entry that clears stopsEveryPart. Its eyeLift and eyeballDy
// are both 5, so whites, lids and eyeballs rise together.
const Regular kHappy{
    .faceK = 1.05f,
    .lips = {15, 16, 17}, .lipsFrameTime = 0.05f, .lipsHopHeight = 2, .lipsHops = 1,
    .hairDy = 10, .earDy = 5, .noseDy = 3,
    .lidsL = {5, 4, 3, 2, 1}, .lidsR = {5, 4, 3, 2, 1}, .lidFrameTime = 0.01f,
    .eyeballDy = 5,
    .brow = 5, .browTime = 0.05f, .browHopHeight = 5, .browHops = 1, .browL = {0, 15}, .browR = {0, 15},
    .stopsEveryPart = false, .lipsScale = 0.9f, .lipsLift = 5, .eyeLift = 5, .laughs = true};
// The one entry that asks for the sad sound.
const Regular kSad{
    .faceK = 1.015f,
    .lips = {5}, .lipsFrameTime = 0.1f, .lipsHopHeight = 5, .lipsHops = 2,
    .hairDy = 0, .earDy = -5, .noseDy = 0,
    .lidsL = {1, 2, 3, 4, 5, 6}, .lidsR = {1, 2, 3, 4, 5, 6}, .lidFrameTime = 0.01f,
    .eyeballDy = -10,
    .brow = 5, .browTime = 0.3f, .browHopHeight = 2, .browHops = 2, .browL = {0, 0}, .browR = {0, 0},
    .sadSound = true};
// Both lids copy kBlink, one blink of 11 frames.
const Regular kTired{
    .faceK = 0.995f,
    .lips = {7, 8, 9, 10}, .lipsFrameTime = 0.05f, .lipsHopHeight = 2, .lipsHops = 2,
    .hairDy = -10, .earDy = -5, .noseDy = 0,
    .lidsL = kBlink, .lidsR = kBlink, .lidFrameTime = 0.03f,
    .eyeballDy = -10,
    .brow = 6, .browTime = 0.3f, .browHopHeight = 5, .browHops = 2, .browL = {0, -5}, .browR = {0, -5}};
// The empty eyeballDy is what selects the roll; a 0 here would simply place the eyeballs at home.
const Regular kConfused{
    .faceK = 0.995f,
    .lips = {11}, .lipsFrameTime = 0.1f, .lipsHopHeight = 5, .lipsHops = 2,
    .hairDy = -5, .earDy = 0, .noseDy = 0,
    .lidsL = {16}, .lidsR = {16}, .lidFrameTime = 0.01f,
    .eyeballDy = std::nullopt, // the roll
    .brow = 5, .browTime = 0.1f, .browHopHeight = 10, .browHops = 1, .browL = {0, 0}, .browR = {0, 0}};
const Regular kWeired{
    .faceK = 0.995f,
    .lips = {11, 12, 13}, .lipsFrameTime = 0.1f, .lipsHopHeight = 5, .lipsHops = 2,
    .hairDy = -10, .earDy = -7, .noseDy = -4,
    .lidsL = {15}, .lidsR = {15}, .lidFrameTime = 0.01f,
    .eyeballDy = -15,
    .brow = 3, .browTime = 0.3f, .browHopHeight = 5, .browHops = 2, .browL = {0, -5}, .browR = {0, -5}};
const Regular kHit{
    .faceK = 0.995f,
    .lips = {12, 13}, .lipsFrameTime = 0.1f, .lipsHopHeight = 5, .lipsHops = 2,
    .hairDy = -15, .earDy = -10, .noseDy = -10,
    .lidsL = {13, 14, 15}, .lidsR = {13, 14, 15}, .lidFrameTime = 0.01f,
    .eyeballDy = 0,
    .brow = 6, .browTime = 0.1f, .browHopHeight = 10, .browHops = 1, .browL = {5, -7}, .browR = {-10, -5}};
// Both lids play the doubled list, 22 frames, from the same frame time, so they stay in step.
const Regular kBlinking{
    .faceK = 0.995f,
    .lips = {14}, .lipsFrameTime = 0.1f, .lipsHopHeight = 5, .lipsHops = 2,
    .hairDy = -5, .earDy = 0, .noseDy = 0,
    .lidsL = twice(kBlink), .lidsR = twice(kBlink), .lidFrameTime = 0.03f,
    .eyeballDy = 0,
    .brow = 5, .browTime = 0.1f, .browHopHeight = 10, .browHops = 1, .browL = {0, 0}, .browR = {0, 0}};
// The left wink mirrors its eyebrows; the right wink moves both up and to the right.
const Regular kLeftEyeClose{
    .faceK = 0.995f,
    .lips = {12}, .lipsFrameTime = 0.1f, .lipsHopHeight = 5, .lipsHops = 2,
    .hairDy = -2, .earDy = -10, .noseDy = -10,
    .lidsL = {5, 4, 3, 2, 1}, .lidsR = {13, 14, 15}, .lidFrameTime = 0.01f,
    .eyeballDy = 0,
    .brow = 5, .browTime = 0.1f, .browHopHeight = 10, .browHops = 1, .browL = {5, -5}, .browR = {-5, -5}};
// The lid lists are those of the left wink swapped over, but the hair offset and the eyebrow
// picture differ, so a change to one wink does not carry over to the other.
const Regular kRightEyeClose{
    .faceK = 0.995f,
    .lips = {12}, .lipsFrameTime = 0.1f, .lipsHopHeight = 5, .lipsHops = 2,
    .hairDy = -5, .earDy = -10, .noseDy = -10,
    .lidsL = {13, 14, 15}, .lidsR = {5, 4, 3, 2, 1}, .lidFrameTime = 0.01f,
    .eyeballDy = 0,
    .brow = 3, .browTime = 0.1f, .browHopHeight = 10, .browHops = 1, .browL = {5, 5}, .browR = {5, 5}};
// clang-format on

// The confused roll: five moves of 0.2 s; the right eyeball's first waypoint is a scene
// setting, the rest are shared.
constexpr Vec2 kRollLeftFirst{-13, -15};
constexpr Vec2 kRollRest[4] = {{-17, -16}, {-13, -18}, {16, -16}, {-17, -1}};
constexpr float kRollStepTime = 0.2f;

// These five times are shared by the regular expressions and the looks, so changing one alters
// both.
constexpr float kFaceTime = 0.1f;
constexpr float kLipsHopTime = 0.3f;
constexpr float kHairTime = 0.1f;
constexpr float kEarTime = 0.2f;
constexpr float kNoseTime = 0.1f;

// One variant of a look. The eyeballs' horizontal offset is in design points times sy in
// variants 0 and 1 and times sx in variant 2 (xBySy), the vertical one in canvas units.
struct Look {
    Frames lidsL;
    Frames lidsR;
    bool lidsPlacedAgain;
    float eyeballScale; // times s
    float eyeballDx;
    bool xBySy;
    // Always scaled by sy, whatever xBySy says.
    float eyeballDy;
    float browTime;
    Vec2 browL;
    Vec2 browR;
    bool lipsHop; // only the left look's first variant touches the lips
};

// clang-format off
const Look kLeftLook[3] = {
    {.lidsL = {10, 9, 8}, .lidsR = {10, 9, 8}, .lidsPlacedAgain = false,
     .eyeballScale = 0.9f, .eyeballDx = -8, .xBySy = true, .eyeballDy = 0,
     .browTime = 0.3f, .browL = {0, 0}, .browR = {0, 0}, .lipsHop = true},
    {.lidsL = {10, 9, 8, 7, 6, 5}, .lidsR = {10, 9, 8, 7, 6, 5}, .lidsPlacedAgain = false,
     .eyeballScale = 1, .eyeballDx = -7, .xBySy = true, .eyeballDy = 7,
     .browTime = 0.1f, .browL = {0, 10}, .browR = {0, -10}, .lipsHop = false},
    {.lidsL = {5, 4, 3, 2, 1}, .lidsR = {5, 4, 3}, .lidsPlacedAgain = true,
     .eyeballScale = 1, .eyeballDx = -7, .xBySy = false, .eyeballDy = -10,
     .browTime = 0.1f, .browL = {0, 5}, .browR = {0, -5}, .lipsHop = false},
};
// Not a mirror of the left table: variant 1 moves the eyeballs 12 to the right at 0.9 of their
// size, while the left one moves them 7 to the left at full size. Both tables need three entries,
// because one draw from 0 to 2 indexes either.
const Look kRightLook[3] = {
    {.lidsL = {10, 9, 8}, .lidsR = {10, 9, 8}, .lidsPlacedAgain = false,
     .eyeballScale = 0.9f, .eyeballDx = 12, .xBySy = true, .eyeballDy = 0,
     .browTime = 0.3f, .browL = {5, -5}, .browR = {-5, -5}, .lipsHop = false},
    {.lidsL = {10, 9, 8, 7, 6, 5}, .lidsR = {10, 9, 8, 7, 6, 5}, .lidsPlacedAgain = false,
     .eyeballScale = 0.9f, .eyeballDx = 12, .xBySy = true, .eyeballDy = -7,
     .browTime = 0.1f, .browL = {0, -5}, .browR = {0, 5}, .lipsHop = false},
    {.lidsL = {5, 4, 3, 2, 1}, .lidsR = {5, 4, 3}, .lidsPlacedAgain = true,
     .eyeballScale = 0.9f, .eyeballDx = 12, .xBySy = false, .eyeballDy = 0,
     .browTime = 0.1f, .browL = {0, -5}, .browR = {0, 5}, .lipsHop = false},
};
// clang-format on

constexpr float kLookFaceStretch = 1.05f;
// Used for the right look alone; the left look brings the hair to its home height.
constexpr float kLookRightHairDy = 2;
constexpr float kLookLidFrameTime = 0.05f;
constexpr float kLookEyeballTime = 0.1f;
constexpr float kLookBrowHopHeight = 2;
constexpr int kLookBrowHops = 2;
constexpr float kLookLipsFrameTime = 0.1f;
constexpr float kLookLipsHopHeight = 5;
constexpr int kLookLipsHops = 2;

// Goes through the parts one by one and returns at once; the actions it starts then play side by
// side. For each part the order matters: old actions are stopped, then scale and position are set,
// then the new actions start. Stopping later would also end the new ones.
void playRegular(PatientRig& rig, const Regular& e) {
    // The part is used without a null check, so the rig must have its parts built before an
    // expression is played.
    auto stop = [&](PatientPart p) { rig.part(p)->stopAllActions(); };
    auto place = [&](PatientPart p, Vec2 d) {
        // Counted from home and not from the present position, so playing expressions one after
        // another never adds up their offsets.
        NUVImage::applyPosition(rig.part(p), rig.home(p).x + d.x, rig.home(p).y + d.y);
    };
    // Keeps the home x and scales dy by sy: with sy = 0.5, a dy of 10 ends 5 points above home.
    auto moveTo = [&](PatientPart p, float time, float dy) -> stagekit::MoveTo* {
        return NUVMoveTo::applyMove(time, rig.home(p).x, rig.home(p).y + canvas::sy * dy);
    };

    if (e.sadSound && rig.settings().sadSound) NUVSound::playEffect("no.m4a");

    // Face.
    if (e.stopsEveryPart) stop(P::Face);
    // The target is a full scale and not a factor on the present one, so repeats do not stretch
    // the face further. With sy = 0.8, a faceK of 1.05 gives 0.84; the width goes to sx.
    NUVImage::applyAction(rig.part(P::Face),
                          NUVScaleTo::applyScale(kFaceTime, canvas::sx, e.faceK * canvas::sy));
    // The rule is tested before it is called, so a rig without one never laughs. When it agrees,
    // all of laughSounds are started together, not one picked from them.
    if (e.laughs && rig.settings().laughRule && rig.settings().laughRule())
        for (const std::string& sound : rig.settings().laughSounds) NUVSound::playEffect(sound);

    // Lips: a new mouth and a little hop back onto home.
    if (e.stopsEveryPart) stop(P::Lips);
    // Written for each expression, even with a factor of 1, because nothing else here would undo
    // the 0.9 that the smile leaves on the lips.
    NUVImage::applyScaleX(rig.part(P::Lips), e.lipsScale * canvas::sx);
    NUVImage::applyScaleY(rig.part(P::Lips), e.lipsScale * canvas::sy);
    place(P::Lips, offset(0, e.lipsLift));
    NUVImage::applyAction(rig.part(P::Lips),
                          NUVFrameAnimation::applyFrame(e.lipsFrameTime, lipsFrames(e.lips)));
    // Runs beside the frame animation on the same part: one changes the picture, the other the
    // position.
    NUVImage::applyAction(rig.part(P::Lips),
                          NUVJumpTo::applyJump(kLipsHopTime, rig.home(P::Lips).x,
                                               rig.home(P::Lips).y, e.lipsHopHeight, e.lipsHops));

    // Hairs, ears, nose.
    for (PatientPart p : {P::BackHair, P::TopHair}) {
        if (e.stopsEveryPart) stop(p);
        NUVImage::applyAction(rig.part(p), moveTo(p, kHairTime, e.hairDy));
    }
    for (PatientPart p : {P::EarL, P::EarR}) {
        if (e.stopsEveryPart) stop(p);
        // The back ease pulls away a little at the start and overshoots at the end, but still
        // finishes exactly on the target.
        NUVImage::applyAction(rig.part(p),
                              NUVEaseBackInOut::applyAction(moveTo(p, kEarTime, e.earDy)));
    }
    if (e.stopsEveryPart) stop(P::Nose);
    NUVImage::applyAction(rig.part(P::Nose), moveTo(P::Nose, kNoseTime, e.noseDy));

    // Eyes. Stopping the eyelids ends the idle blink until fun_eyeResume.
    for (PatientPart p : {P::EyeWhiteL, P::EyeWhiteR}) stop(p);
    // Placed directly, without a motion. With an eyeLift of 0 this also takes back the lift left
    // by the smile.
    for (PatientPart p : {P::EyeWhiteL, P::EyeWhiteR}) place(p, offset(0, e.eyeLift));
    for (PatientPart p : {P::EyelidL, P::EyelidR}) stop(p);
    for (PatientPart p : {P::EyelidL, P::EyelidR}) place(p, offset(0, e.eyeLift));
    // Each lid gets its own action, and these may differ in length: the left wink has five frames
    // for one lid and three for the other.
    NUVImage::applyAction(rig.part(P::EyelidL),
                          NUVFrameAnimation::applyFrame(e.lidFrameTime, lidFrames(true, e.lidsL)));
    NUVImage::applyAction(rig.part(P::EyelidR),
                          NUVFrameAnimation::applyFrame(e.lidFrameTime, lidFrames(false, e.lidsR)));

    for (PatientPart p : {P::EyeballL, P::EyeballR})
        if (e.stopsEveryPart) stop(p);
    // Brings the eyeballs back to full size after a look that shrank them to 0.9.
    for (PatientPart p : {P::EyeballL, P::EyeballR}) NUVImage::applyScale(rig.part(p), canvas::s);
    // Tests whether a value is present, not whether it is non-zero: the 0 of kNormal takes this
    // branch and puts the eyeballs home.
    if (e.eyeballDy) {
        for (PatientPart p : {P::EyeballL, P::EyeballR}) place(p, offset(0, *e.eyeballDy));
    } else {
        // The roll starts from wherever the eyeball is and ends 17 left of, 1 below home.
        for (PatientPart p : {P::EyeballL, P::EyeballR}) {
            // The left eyeball's first waypoint is fixed here, while the right one's comes from
            // the rig's settings, so the two may set out differently before sharing the other
            // four.
            const Vec2 first =
                p == P::EyeballL ? kRollLeftFirst : rig.settings().confusedRightFirstWaypoint;
            std::vector<stagekit::FiniteTimeAction*> moves;
            for (Vec2 w : {first, kRollRest[0], kRollRest[1], kRollRest[2], kRollRest[3]}) {
                const Vec2 d = offset(w.x, w.y);
                moves.push_back(
                    NUVMoveTo::applyMove(kRollStepTime, rig.home(p).x + d.x, rig.home(p).y + d.y));
            }
            // The closing null ends the argument list, as applySequence takes actions up to the
            // first null. The five indexes match the five waypoints of the loop above; a waypoint
            // more or less has to be changed in both places.
            NUVImage::applyAction(rig.part(p),
                                  NUVSequence::applySequence(moves[0], moves[1], moves[2], moves[3],
                                                             moves[4], nullptr));
        }
    }

    // Eyebrows: a new picture and a hop to their spot.
    for (auto [p, d] : {std::pair{P::EyebrowL, e.browL}, {P::EyebrowR, e.browR}}) {
        // Eyebrows are stopped for the smile too, so an older hop cannot compete with the new one.
        stop(p);
        NUVImage::imageChange(rig.part(p), browPicture(p == P::EyebrowL, e.brow)->fetchstring());
        // The eyebrow is not placed first, unlike the lips: it hops from wherever it is to home
        // plus this offset, 15 canvas units up for the smile.
        const Vec2 o = offset(d.x, d.y);
        NUVImage::applyAction(rig.part(p), NUVJumpTo::applyJump(e.browTime, rig.home(p).x + o.x,
                                                                rig.home(p).y + o.y,
                                                                e.browHopHeight, e.browHops));
    }
}

// Sets up what the three variants share first (face, hairs, ears, nose, whites, lids at home),
// then draws a variant for the lids' frames, the eyeballs and the eyebrows. The shared moves lead
// back to home, so offsets left by an earlier expression disappear; only the right look's hair
// ends elsewhere.
void playLook(PatientRig& rig, bool left) {
    auto stop = [&](PatientPart p) { rig.part(p)->stopAllActions(); };
    auto placeHome = [&](PatientPart p) {
        NUVImage::applyPosition(rig.part(p), rig.home(p).x, rig.home(p).y);
    };

    stop(P::Face);
    // Same duration as in playRegular, but eased, so the face stretches slightly past 1.05 before
    // it settles.
    NUVImage::applyAction(rig.part(P::Face),
                          NUVEaseBackInOut::applyAction(NUVScaleTo::applyScale(
                              kFaceTime, canvas::sx, kLookFaceStretch * canvas::sy)));
    const float hairDy = left ? 0 : canvas::sy * kLookRightHairDy;
    for (PatientPart p : {P::BackHair, P::TopHair}) {
        stop(p);
        NUVImage::applyAction(
            rig.part(p), NUVMoveTo::applyMove(kHairTime, rig.home(p).x, rig.home(p).y + hairDy));
    }
    for (PatientPart p : {P::EarL, P::EarR}) {
        stop(p);
        NUVImage::applyAction(rig.part(p), NUVEaseBackInOut::applyAction(NUVMoveTo::applyMove(
                                               kEarTime, rig.home(p).x, rig.home(p).y)));
    }
    stop(P::Nose);
    NUVImage::applyAction(rig.part(P::Nose), NUVMoveTo::applyMove(kNoseTime, rig.home(P::Nose).x,
                                                                  rig.home(P::Nose).y));
    for (PatientPart p : {P::EyeWhiteL, P::EyeWhiteR}) stop(p);
    for (PatientPart p : {P::EyeWhiteL, P::EyeWhiteR}) placeHome(p);
    for (PatientPart p : {P::EyelidL, P::EyelidR}) stop(p);
    for (PatientPart p : {P::EyelidL, P::EyelidR}) placeHome(p);

    // The value is unsigned, so the remainder is 0, 1 or 2 and stays inside the tables; a signed
    // negative value could give a negative index.
    const std::uint32_t r = stagekit::arc4random() % 3;
    const Look& v = left ? kLeftLook[r] : kRightLook[r];

    // In the other variants the lips are left alone: the mouth, scale and running actions of the
    // previous expression carry on under the look.
    if (v.lipsHop) {
        stop(P::Lips);
        NUVImage::applyScaleX(rig.part(P::Lips), canvas::sx);
        NUVImage::applyScaleY(rig.part(P::Lips), canvas::sy);
        placeHome(P::Lips);
        NUVImage::applyAction(rig.part(P::Lips),
                              NUVFrameAnimation::applyFrame(kLookLipsFrameTime, lipsFrames({5})));
        NUVImage::applyAction(rig.part(P::Lips),
                              NUVJumpTo::applyJump(kLipsHopTime, rig.home(P::Lips).x,
                                                   rig.home(P::Lips).y, kLookLipsHopHeight,
                                                   kLookLipsHops));
    }

    if (v.lidsPlacedAgain)
        for (PatientPart p : {P::EyelidL, P::EyelidR}) placeHome(p);
    NUVImage::applyAction(rig.part(P::EyelidL), NUVFrameAnimation::applyFrame(
                                                    kLookLidFrameTime, lidFrames(true, v.lidsL)));
    NUVImage::applyAction(rig.part(P::EyelidR), NUVFrameAnimation::applyFrame(
                                                    kLookLidFrameTime, lidFrames(false, v.lidsR)));

    // Ends a confused roll that may still be running; otherwise its remaining moves would pull
    // against the look's own move.
    for (PatientPart p : {P::EyeballL, P::EyeballR}) stop(p);
    for (PatientPart p : {P::EyeballL, P::EyeballR})
        NUVImage::applyScale(rig.part(p), v.eyeballScale * canvas::s);
    // Both eyeballs get the same offset, so they move in parallel. With sx = 0.5 and sy = 0.4, the
    // left look's variant 0 gives x = -8 * 0.4 = -3.2, and variant 2 gives x = -7 * 0.5 = -3.5 and
    // y = -10 * 0.4 = -4.
    const Vec2 d{(v.xBySy ? canvas::sy : canvas::sx) * v.eyeballDx, canvas::sy * v.eyeballDy};
    for (PatientPart p : {P::EyeballL, P::EyeballR})
        NUVImage::applyAction(
            rig.part(p),
            NUVMoveTo::applyMove(kLookEyeballTime, rig.home(p).x + d.x, rig.home(p).y + d.y));

    for (auto [p, b] : {std::pair{P::EyebrowL, v.browL}, {P::EyebrowR, v.browR}}) {
        stop(p);
        // Looks use eyebrow picture 5 in all variants; only the landing spot and the time come
        // from the table.
        NUVImage::imageChange(rig.part(p), browPicture(p == P::EyebrowL, 5)->fetchstring());
        const Vec2 o = offset(b.x, b.y);
        NUVImage::applyAction(rig.part(p), NUVJumpTo::applyJump(v.browTime, rig.home(p).x + o.x,
                                                                rig.home(p).y + o.y,
                                                                kLookBrowHopHeight, kLookBrowHops));
    }
}

} // namespace

// The regular expressions differ only in the table they pass; the rig itself supplies the parts,
// their homes and the scene's settings. A new one needs a table and a method like this.
void PatientRig::NormalExpression() {
    playRegular(*this, kNormal);
}
void PatientRig::HappyExpression() {
    playRegular(*this, kHappy);
}
void PatientRig::sadExpression() {
    playRegular(*this, kSad);
}
void PatientRig::tiredExpression() {
    playRegular(*this, kTired);
}
void PatientRig::ConfusedExpression() {
    playRegular(*this, kConfused);
}
void PatientRig::WeiredExpression() {
    playRegular(*this, kWeired);
}
void PatientRig::HitExpression() {
    playRegular(*this, kHit);
}
void PatientRig::BlinkingEyeExpression() {
    playRegular(*this, kBlinking);
}
void PatientRig::LeftEyeCloseExpression() {
    playRegular(*this, kLeftEyeClose);
}
void PatientRig::RightEyeCloseExpression() {
    playRegular(*this, kRightEyeClose);
}
// The flag selects the left table and keeps the hair at home height. The variant is drawn anew at
// each call, so two calls in a row may look different.
void PatientRig::LeftEyeExpression() {
    playLook(*this, true);
}
void PatientRig::RightEyeExpression() {
    playLook(*this, false);
}
