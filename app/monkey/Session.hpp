#pragma once
// Session: the game running headless on one scene of the catalog, as the launcher runs it
// (the same start, fixed 1/60 s frames, the same clock), with the random-input program's
// checks around every frame:
// - after every frame: a scene is running and GL reports no error; the first frame and then
//   every kDrawnEvery-th is drawn (the others, like the launcher's unsaved headless frames,
//   only run their step) and must draw something;
// - at every checkpoint (no finger down, not in the background, two seconds without input):
//   the game runs (not paused), every node on the stage belongs to the running scene, no
//   node has a transform that is not finite, and no scene reports itself stuck
//   (SceneSelfCheck); the engine's live counts are sampled;
// - at the end: the live counts do not grow without bound (GrowthWatch).
// With keepScene the session stays on its scene: whenever play has left it (back, the
// platform's message, Next, a menu button) and the new scene has come up, the scene is made
// again, so a storm spends its events there and still takes its exits.

#include "GrowthWatch.hpp"
#include "StormEvent.hpp"

#include "stagekit/core/Geometry.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SceneEntry;

namespace stagekit {
class Application;
class HeadlessContext;
class Scene;
} // namespace stagekit

namespace mendora::monkey {

class Session {
public:
    // Frames without input and without a finger down before a checkpoint.
    static constexpr int kCheckpointFrames = 120;
    // One frame in this many (about four a second of play) is rasterised and checked for
    // drawing: drawing, with the pictures a scene shows decoded for it, is most of a frame's
    // cost, and it changes nothing that the other checks look at.
    static constexpr int kDrawnEvery = 16;

    // Starts the game at frame size and replaces the title with the scene; null with the
    // reason in *error when the context or the game does not start.
    static std::unique_ptr<Session> start(const SceneEntry& scene, stagekit::Size frame,
                                          std::string* error, bool keepScene = false);
    ~Session();

    // The time to stamp on the events delivered before the next frame: a quarter frame
    // before it, so a script played by the launcher delivers them before the same frame.
    double nextEventTime() const;
    // Delivers the events, runs one frame and checks it; the problem found, or empty.
    std::string frame(const std::vector<StormEvent>& events);
    // The end of the session: the growth verdict; empty when the counts stay bounded.
    std::string finish() const { return growth_.verdict(); }
    // A line about the session: frames, checkpoints, the scenes seen, the peak counts.
    std::string summary() const;

    long frames() const { return frames_; }
    long events() const { return events_; }
    // Events delivered while each scene class was running ("transition" between two).
    const std::map<std::string, long>& eventsByScene() const { return eventsIn_; }
    // How often the scene was made again after play had left it (keepScene).
    int remade() const { return remade_; }
    std::size_t checkpoints() const { return growth_.samples(); }

private:
    Session() = default;
    std::string checkFrame();
    std::string checkpoint();
    void noteScene();
    // The running scene's class (its first child's), "transition" while one runs, or "".
    static std::string runningSceneName();
    // keepScene: the scene made again once play has left it.
    void keepScene();

    std::unique_ptr<stagekit::HeadlessContext> context_;
    std::unique_ptr<stagekit::Application> app_;
    std::int64_t now_ = 0;
    long frames_ = 0;
    long events_ = 0;
    int quietFrames_ = 0;               // frames since the last input
    bool background_ = false;           // between a background and a foreground event
    stagekit::Scene* seen_ = nullptr;   // not owning: only compared, to count scene switches
    std::map<std::string, int> scenes_; // how often each scene class came up
    std::map<std::string, long> kinds_; // events delivered, by kind
    std::map<std::string, long> eventsIn_;
    // Not owning: an entry of the scene catalog (or a test's), which outlives the session.
    const SceneEntry* scene_ = nullptr;
    bool keep_ = false;
    int remade_ = 0;
    GrowthWatch growth_;
};

} // namespace mendora::monkey
