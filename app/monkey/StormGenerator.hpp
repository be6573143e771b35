#pragma once
// StormGenerator: a seeded storm of the input a small child and a phone produce: taps and long
// drags that start on the scene's buttons and pictures, two to five fingers at once, palms,
// cancels, releases and moves of fingers that never went down, points far outside the
// window, the back key, the platform's message, background and foreground, and the banner
// native with odd texts. It plays in rounds: a burst of gestures, every finger up, then a
// few idle seconds in which the session checks that the game can go on.

#include "StormEvent.hpp"
#include "StormRandom.hpp"
#include "TapTargets.hpp"

#include <functional>
#include <vector>

namespace mendora::monkey {

class StormGenerator {
public:
    // Where the fingers may go: asked afresh whenever a gesture starts.
    using TargetSource = std::function<std::vector<TapTarget>()>;
    // Frames of nothing at the end of each round (more than the session needs for its
    // checkpoint, so that every round gets one).
    static constexpr int kIdleFrames = 150;

    // A storm of `events` events from seed.
    StormGenerator(std::uint64_t seed, long events);

    // Appends the events to deliver before the next frame, stamped with seconds.
    void frame(double seconds, const TargetSource& targets, std::vector<StormEvent>& out);
    // Every event given and every finger up.
    bool done() const;
    long emitted() const { return emitted_; }

private:
    // One finger from down to up (or cancel): a path from `from` to `to`, with a wobble.
    struct Stroke {
        int id;
        stagekit::Vec2 from, to;
        float wobble; // points of sideways sway
        int downAt;   // frame of the down, from the stroke's start
        int endAt;    // frame of the up or cancel
        bool cancel;  // ends with a cancel instead of an up
        bool down = false;
        int age = 0; // frames since the stroke was made
    };

    void startGesture(const TargetSource& targets, std::vector<StormEvent>& out);
    void addStroke(stagekit::Vec2 from, stagekit::Vec2 to, int downAt, int length, float wobble);
    void stepStrokes(std::vector<StormEvent>& out);
    // Ends every stroke now (budget spent).
    void endStrokes(std::vector<StormEvent>& out);
    void emit(std::vector<StormEvent>& out, StormEvent e);
    void emitTouch(std::vector<StormEvent>& out, launcher::InputEvent::Kind kind, int id,
                   stagekit::Vec2 p);
    int freeId();
    int fingersDown() const;
    // One event is kept back for the release of every stroke: true when there is more.
    bool spare() const { return budget_ > fingersDown(); }
    stagekit::Vec2 pointOn(const std::vector<TapTarget>& targets);
    stagekit::Vec2 anyPoint();
    stagekit::Vec2 farPoint();
    std::string bannerText();

    StormRandom rng_;
    long budget_; // events still to give
    long emitted_ = 0;
    long roundLeft_ = 0;     // events left in this round
    int idleLeft_ = 0;       // idle frames left after the round
    int backgroundLeft_ = 0; // frames until foreground; 0 when in the foreground
    double seconds_ = 0;
    std::vector<Stroke> strokes_;
};

} // namespace mendora::monkey
