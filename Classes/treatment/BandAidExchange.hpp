#pragma once
// BandAidExchange: a treatment scene's side of the band-aid picker, the same in all three
// scenes. Once the band-aid lies on the cut the scene opens the picker over itself and polls
// for its report every frame; when it comes, the band-aid on the cut takes the chosen print, a
// clock ticks once round, and the band-aid is taken off into the dish, leaving a clean cut.
// What differs between the scenes (their sprites, the dish's path, the timers on the scene)
// is the Pieces given here and the scene's own four steps (BandagesClassCall, the poll,
// BandageClock_Sound, the take-off), which call these.

#include "stagekit/Geometry.hpp"

namespace stagekit {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace stagekit

class BandAidGlobalView;

class BandAidExchange {
public:
    // A scene's sprites of the exchange (not owning: children of the scene or its leg layer).
    struct Pieces {
        stagekit::Sprite* onCut = nullptr;
        stagekit::Sprite* clockOverlay = nullptr;
        stagekit::Sprite* clockFace = nullptr;
        stagekit::Sprite* clockHand = nullptr;
        stagekit::Sprite* dish = nullptr;
        stagekit::Sprite* cut = nullptr;
    };
    // Where the band-aid and the dish go when it is taken off (canvas), and how far the clean
    // cut moves right.
    struct Path {
        stagekit::Vec2 dishIn{110, 300};
        stagekit::Vec2 bandAidToDish{148, 302};
        stagekit::Vec2 out{-240, 0};
        float cleanShift = 10;
    };

    // From the report being taken to the take-off, and from the take-off to the end.
    static constexpr float kTakeOffDelay = 3.1f;
    static constexpr float kFreeDelay = 2.5f;
    static constexpr int kPickerZ = 700;

    // Opens a new picker over scene. A report left waiting by an earlier picker is dropped
    // first: it belongs to nobody now.
    BandAidGlobalView* open(stagekit::Node* scene);
    // The picker opened last (a child of the scene, which keeps it until the scene goes).
    BandAidGlobalView* picker() const { return picker_; }
    // Closes the picker (the back key while it is open); nothing when none was opened.
    void closePicker();

    // A report waits to be taken.
    static bool reportWaiting();
    // Takes it: the chosen tag (1001 for the first band-aid); nothing waits any more.
    static int takeReport();

    // The band-aid on the cut takes the print of tag ("Bandages%d_Thumb.png" with tag - 1000).
    static void dress(stagekit::Sprite* onCut, int tag);
    // The clock: shown 0.5 s on, the hand turns once in 2 s between tickOn and tickOff, and
    // all three shrink away by 3 s.
    static void runClock(const Pieces& pieces, stagekit::FiniteTimeAction* tickOn,
                         stagekit::FiniteTimeAction* tickOff);
    // The ticking: the first call starts it, every later one stops it.
    void clockSound();
    // The band-aid shakes and goes off to the left with the dish; the cut is clean.
    static void takeOff(const Pieces& pieces, const Path& path);

private:
    BandAidGlobalView* picker_ = nullptr;
    bool clockPlaying_ = false;
    unsigned clockSoundId_ = 0;
};
