#pragma once
// PatientRig: the patient girl, a puppet of eighteen part pictures in the scene's body and face
// layers (those that hold still in still layers inside them, drawn from copies). The rig creates
// and places the parts, keeps each part's home position, blinks, plays the twelve expressions
// relative to the homes, follows the finger with her eyes (and in the close-up with her hair and
// ears), lets the two layers breathe and, in the nail salon, changes expression on her own. See
// docs/patient-rig.md.

#include "patient/PatientRigSettings.hpp"

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Ref.hpp"

#include <array>
#include <cstddef>

class NUVArray;
class PatientRigOwner;

namespace stagekit {
class MovingStillLayer;
class Node;
class Sprite;
} // namespace stagekit

// The eighteen parts, in the order in which fun_setCharacter creates them.
enum class PatientPart : std::size_t {
    BackHair,
    Body,
    Dress,
    Face,
    EarL,
    EarR,
    Glow,
    Lips,
    Nose,
    EyelidL,
    EyeWhiteL,
    EyeballL,
    EyelidR,
    EyeWhiteR,
    EyeballR,
    EyebrowL,
    EyebrowR,
    TopHair,
};
inline constexpr std::size_t kPatientPartCount = 18;

class PatientRig {
public:
    // The scene hands over its two layers (it owns them) and its settings; owner receives the
    // rig's timers and answers the touch point.
    PatientRig(PatientRigOwner& owner, stagekit::Node* bodyLayer, stagekit::Node* faceLayer,
               PatientRigSettings settings);
    ~PatientRig();
    PatientRig(const PatientRig&) = delete;
    PatientRig& operator=(const PatientRig&) = delete;

    // --- set-up ------------------------------------------------------------------------
    // Creates the eighteen parts in their layers and starts the idle blink on both eyelids.
    void fun_setCharacter();
    // Places every part for the layout and the chosen girl, stores the homes and, in the
    // mirror layout, shrinks and moves the two layers into the mirror.
    void fun_setCharacterPosition();

    // --- expressions (each stops the parts it drives and starts short actions) ----------
    void NormalExpression();
    void HappyExpression();
    void sadExpression();
    void tiredExpression();
    void ConfusedExpression();
    void WeiredExpression();
    void HitExpression();
    void BlinkingEyeExpression();
    void LeftEyeCloseExpression();
    void RightEyeCloseExpression();
    void LeftEyeExpression();
    void RightEyeExpression();

    // --- alive between expressions -------------------------------------------------------
    // Touch began / moved: both eyeballs move 3 % of the way from home towards the finger.
    void fun_eyeRotateInit();
    void fun_eyeRotateStart();
    // Touch ended: both eyeballs glide home in 0.2 s.
    void fun_eyeRotateStop();
    // Touch began / moved: the face layer stops breathing; back hair and ears lean away.
    void fun_faceRotateInit();
    void fun_faceRotateStart();
    // Touch ended: back hair and ears glide home in 2.5 s.
    void fun_faceRotateStop();
    // Both layers breathe: 1 s up by 0.01 in y, 2 s back, forever.
    void fun_Character_Breathing();
    // Restarts the idle blink on both eyelids from the kept frame lists.
    void fun_eyeResume();
    // One tick of the random cycle: a random expression, then neutral and the blink again.
    void RandomExpression();
    // Schedules the random cycle (every 7 s) on the owner, when the settings ask for it.
    void startRandomExpressionCycle();

    // --- reading ---------------------------------------------------------------------------
    // The part's sprite (null before fun_setCharacter).
    stagekit::Sprite* part(PatientPart p) const { return parts_[index(p)]; }
    // The part's home position, design points in its layer (zero before the layout step).
    stagekit::Vec2 home(PatientPart p) const { return home_[index(p)]; }
    stagekit::Node* bodyLayer() const { return bodyLayer_; }
    stagekit::Node* faceLayer() const { return faceLayer_; }
    // The still layers in the two layers (null before fun_setCharacter, and in the close-up
    // layout): the body's, the one under the eyelids and the one over them.
    const std::array<stagekit::MovingStillLayer*, 3>& stillLayers() const { return stills_; }
    const PatientRigSettings& settings() const { return settings_; }

private:
    static constexpr std::size_t index(PatientPart p) { return static_cast<std::size_t>(p); }

    void startIdleBlink(PatientPart lid, const NUVArray* frames);
    void leanAway(PatientPart p, float share);

    PatientRigOwner& owner_;
    // Not owning: the scene's layers own the rig's parts and outlive the rig.
    stagekit::Node* bodyLayer_;
    stagekit::Node* faceLayer_;
    PatientRigSettings settings_;
    // Not owning: each sprite is a child of one of the two layers or of a still layer in
    // them, and each still layer a child of one of the two layers.
    std::array<stagekit::Sprite*, kPatientPartCount> parts_{};
    std::array<stagekit::MovingStillLayer*, 3> stills_{};
    std::array<stagekit::Vec2, kPatientPartCount> home_{};
    // The idle-blink frame lists, kept for the blink's restarts.
    stagekit::Ref<NUVArray> blinkL_;
    stagekit::Ref<NUVArray> blinkR_;
};
