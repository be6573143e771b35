#pragma once
// phase3::BandAidExchange: what a treatment scene shows once the band-aid picker has answered
// and, a little later, when the band-aid comes off again: the clock over a dark veil whose hand
// goes once round while its tick plays (the scene's callback starts and stops the tick), and
// the band-aid sliding into the dish with the dish coming in and going out with it. Kept in
// this scene's folder behind this small interface until the treatment scenes share one
// exchange.

#include "stagekit/Geometry.hpp"

namespace stagekit {
class FiniteTimeAction;
class Node;
} // namespace stagekit

namespace phase3 {

class BandAidExchange {
public:
    // The clock: veil and face show after 0.5 s and shrink away after 2.2 s more; the hand
    // shows after 0.5 s with tick(), turns once in 2 s after 0.2 s, calls tock() and shrinks.
    static void runClock(stagekit::Node* veil, stagekit::Node* face, stagekit::Node* hand,
                         stagekit::FiniteTimeAction* tick, stagekit::FiniteTimeAction* tock);
    // The band-aid and the dish: after 0.5 s both go in 0.5 s to their points by the dish
    // (canvas) and then 240 units out to the left in 1 s.
    static void toDish(stagekit::Node* bandAid, stagekit::Vec2 bandAidAt, stagekit::Node* dish,
                       stagekit::Vec2 dishAt);

    // From the answer to the clock gone, and from the answer to the band-aid's removal.
    static constexpr float kClockTime = 3.0f;
    static constexpr float kRemoveAfter = 3.1f;
};

} // namespace phase3
