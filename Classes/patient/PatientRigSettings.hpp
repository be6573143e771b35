#pragma once
// PatientRigSettings: everything in which the patient girl behaves differently from one scene
// to the next. The scene builds one record (usually from its preset) and hands it to the rig
// at construction; the rig never asks the scene anything else except the laugh rule, which the
// scene supplies as a predicate because it reads the scene's tool flags at the moment of the
// smile.

#include "stagekit/core/Geometry.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where the girl is shown: the large close-up of the first treatment scene, or both layers
// shrunk into the mirror frame of the later scenes.
enum class PatientLayout { FullSize, Mirror };

// The four scenes that show the girl.
enum class PatientScene { Phase1, Phase2, Phase3, NailSalon };

struct PatientRigSettings {
    // Answers whether the happy face laughs out loud now (reads the scene's held/done flags).
    using LaughRule = std::function<bool()>;

    PatientLayout layout = PatientLayout::FullSize;
    // The sad face starts with "no.m4a".
    bool sadSound = true;
    // Played, in this order, when the laugh rule says yes; empty: the happy face is silent.
    std::vector<std::string> laughSounds;
    // The scene's laugh rule; empty counts as "no".
    LaughRule laughRule;
    // The right eyeball's first waypoint in the confused roll, canvas units from its home.
    stagekit::Vec2 confusedRightFirstWaypoint{-11, -18};
    // The layers' scale at rest while they breathe; none: the layers do not breathe.
    std::optional<float> breathingBaseScale = 1.0f;
    // The eyeballs follow the finger (the scene forwards its touches).
    bool eyeFollow = true;
    // The back hair and ears lean away from the finger and the face layer stops breathing.
    bool faceFollow = false;
    // The girl changes expression by herself every 7 s and blinks again after each.
    bool randomCycle = false;

    // The preset of one scene, with that scene's laugh rule.
    static PatientRigSettings forScene(PatientScene scene, LaughRule laughRule = {});
};
