#pragma once
// BandAidExchange: a treatment scene's side of the band-aid picker, written once for the three
// scenes. A band-aid dropped on a cut opens the picker; the scene polls its report every frame;
// the choice dresses the cut's band-aid in the chosen print, a clock ticks round once, and the
// band-aid goes off to the dish, leaving the cut treated. The second scene runs it once per
// cut (three cuts), the others once. What differs between the scenes is the small table
// BandAidRules; the scene owns the exchange, implements BandAidHost and keeps the named entry
// points (BandagesClassCall, BandagesSelectCheck, Bandages1RemoveCounter, BandageClock_Sound)
// as one-line calls into it, so its timers stay the scene's (cancelling them all stops a poll).

#include "stagekit/core/Geometry.hpp"

#include <array>
#include <cstdint>

namespace stagekit {
class Node;
class ParticleSystem;
class Sprite;
} // namespace stagekit

class BandAidGlobalView;

// What a scene's exchange does differently.
struct BandAidRules {
    // When the pending mood becomes 10 (the neutral face at the next BTN_ENABLE).
    enum class Moment : std::uint8_t { AtChoice, AtRemoval };
    Moment neutralMood = Moment::AtRemoval;
    // "bandage i like it.m4a" plays as the print goes on, or last, once the clock and the
    // take-off are under way.
    enum class LikeIt : std::uint8_t { WithPrint, AfterClock };
    LikeIt likeIt = LikeIt::WithPrint;
    // Whether the girl looks sad as the band-aid comes off: first of all, or once the cut is
    // treated.
    enum class Sad : std::uint8_t { Never, First, AfterTheCut };
    Sad sadAtRemoval = Sad::AfterTheCut;
    // What becomes of the treated cut: a picture of its own (null: it keeps its picture), hidden
    // or not, and moved a few canvas units to the right (the burst then plays there).
    const char* treatedPicture = nullptr;
    bool hideTreated = true;
    float treatedShiftX = 10;
    // The clock's ticking: each call toggles it (a scene that waits several times), or the
    // first call starts it and every later one stops it (a scene that waits once).
    bool clockToggles = true;
    // The clock's pieces take their scales again as they show (a scene that waits several
    // times: each wait leaves them shrunk to nothing); a scene that waits once shows them as
    // they are.
    bool clockRescaled = true;
};

// The scene's side: the frame operations, its pending mood and its timers.
class BandAidHost {
public:
    virtual ~BandAidHost() = default;
    // BTN_DISBLE and BTN_ENABLE.
    virtual void bandAidFreeze() = 0;
    virtual void bandAidUnfreeze() = 0;
    // The band-aid tray button's menu on or off.
    virtual void bandAidButtonEnabled(bool enabled) = 0;
    // The picker is open (1) or has reported (0): the scene's popupOpen.
    virtual void bandAidPopupOpen(int open) = 0;
    // The new picker, which the scene keeps for its back key.
    virtual void bandAidPickerOpened(BandAidGlobalView* picker) = 0;
    // The per-frame poll on or off (the scene's own timer running BandagesSelectCheck).
    virtual void bandAidPoll(bool on) = 0;
    // Runs the scene's Bandages1RemoveCounter after delay seconds; runs the exchange's finish()
    // after delay seconds.
    virtual void bandAidRemoveAfter(float delay) = 0;
    virtual void bandAidFinishAfter(float delay) = 0;
    // The pending mood.
    virtual void bandAidMood(int mood) = 0;
    virtual void bandAidSadFace() = 0;
    // A cut is treated: the scene's gates and lights may now be met.
    virtual void bandAidCutTreated(int cut) = 0;
    // The finish burst was made.
    virtual void bandAidBurst(stagekit::ParticleSystem* burst) = 0;
    // The picker's choice is on the cut's band-aid (a scene that keeps its own "placed, not
    // answered yet" flag clears it here).
    virtual void bandAidChoiceTaken(int cut) = 0;
};

class BandAidExchange {
public:
    static constexpr int kMaxCuts = 3;
    // Stages of a cut: waiting (0, also while its chosen band-aid waits on the clock), dressed
    // (1, from the drop until the choice is applied), treated (9).
    static constexpr int kWaiting = 0;
    static constexpr int kDressed = 1;
    static constexpr int kTreated = 9;

    // The board's pieces the exchange moves (none owned).
    struct Pieces {
        stagekit::Node* scene = nullptr;
        stagekit::Node* legLayer = nullptr;
        stagekit::Sprite* dish = nullptr;
        stagekit::Sprite* clockOverlay = nullptr;
        stagekit::Sprite* clockFace = nullptr;
        stagekit::Sprite* clockHand = nullptr;
        int cuts = 1;
        std::array<stagekit::Sprite*, kMaxCuts> cut{};
        std::array<stagekit::Sprite*, kMaxCuts> bandAid{};
    };

    BandAidExchange(BandAidHost& host, BandAidRules rules) : host_(host), rules_(rules) {}
    void wire(const Pieces& pieces) { pieces_ = pieces; }

    // The band-aid lands on cut k: it is the cut worked on, dressed and pending.
    void dropOn(int k);
    // BandagesClassCall: the picker over the scene at z 700, and the poll. The new picker drops
    // a report left waiting by an earlier one (closed as its scene was left), so the poll waits
    // for this picker's own choice.
    void openPicker();
    // BandagesSelectCheck: takes a waiting report; a treated cut gets its burst.
    void poll();
    // Bandages1RemoveCounter: the band-aid off to the dish, the cut treated.
    void removeBandAid();
    // BandageClock_Sound: the ticking on or off.
    void clockSound();
    // The flow's last step: the poll once more (the burst at the treated cut), then the frame
    // free.
    void finish();
    // From a drop on a cut until its flow has ended (the frame is frozen on purpose).
    bool running() const { return running_; }

    // The cut worked on, and each cut's stage and pending flag.
    int cutIndex = 0;
    std::array<int, kMaxCuts> bandageStage{};
    std::array<std::uint8_t, kMaxCuts> cutPending{};
    // Some cut waits for the picker's choice.
    bool anyPending() const;
    // The ticking plays; its effect id.
    std::uint8_t clockPlaying = 0;
    unsigned clockSoundId = 0;

    // The clock's times after the choice: it appears, the hand waits, turns, and everything
    // shrinks away; the band-aid comes off, and the flow ends with the burst.
    static constexpr float kClockAppear = 0.5f;
    static constexpr float kClockShown = 2.2f;
    static constexpr float kHandWait = 0.2f;
    static constexpr float kHandTurn = 2;
    static constexpr float kShrink = 0.3f;
    static constexpr float kRemoveAfter = 3.1f;
    static constexpr float kFinishAfter = 2.5f;
    // The picker's z over the scene.
    static constexpr int kPickerZ = 700;

private:
    void runClock();

    BandAidHost& host_;
    BandAidRules rules_;
    Pieces pieces_;
    bool running_ = false;
};
