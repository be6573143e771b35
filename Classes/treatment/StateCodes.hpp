#pragma once
// The state codes of the treatment scenes, by name. The scenes keep them as plain ints, with
// the values their descriptions give, so that a code reads the same in a log, a test and the
// scene.

// moodState: the girl's pending reaction, settled later by a timer or by BTN_ENABLE.
namespace MoodState {
inline constexpr int kNone = 0;
// A thorn came out: the cry half a second later (first scene), or the neutral face and a still
// leg (third scene).
inline constexpr int kThornOut = 1;
// The syringe was picked before the injection was given: "go gently" follows (third scene).
inline constexpr int kInjectionFear = 2;
// The neutral face at the next BTN_ENABLE.
inline constexpr int kNeutral = 10;
// The neutral face and the leg's sway again at the next BTN_ENABLE (a popped big germ).
inline constexpr int kNeutralAndSway = 3333;
} // namespace MoodState

// thornState, per thorn.
namespace ThornState {
inline constexpr int kInSkin = 0;
inline constexpr int kGripped = 1;
inline constexpr int kOut = 2;
} // namespace ThornState

// pullState: the plucker's work on the thorn it grips.
namespace PullState {
inline constexpr int kIdle = 0;
inline constexpr int kGripping = 1;
// The gripped thorn came out (the leg keeps still until it is dealt with).
inline constexpr int kThornOut = 2;
} // namespace PullState

// dropState, per water drop.
namespace DropState {
// Hidden and dry: a shower pick-up dries every drop not showing.
inline constexpr int kDry = 0;
// Shown by the shower's water, or untouched since the start.
inline constexpr int kShown = 1;
// Sucked up by the vacuum (and hidden).
inline constexpr int kSucked = 2;
} // namespace DropState
