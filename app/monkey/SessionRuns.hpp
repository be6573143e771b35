#pragma once
// The two things a session child does: a seeded storm, or the replay of a script. Both
// journal every event before delivering it and end with the session's last checkpoint and
// growth verdict. They return the child's exit code (0, or Journal::kFailureExit with the
// failure journaled).

#include "Journal.hpp"
#include "StormEvent.hpp"

#include "stagekit/core/Geometry.hpp"

#include <cstdint>
#include <string>
#include <vector>

struct SceneEntry;

namespace mendora::monkey {

// What every session child sets up first: the game's log lines go to the journal (and to
// standard error when verbose), sounds to SDL's silent device, and settings and the shared
// picture to a writable directory of the child's own, removed again when this ends.
class ChildSetup {
public:
    ChildSetup(Journal& journal, bool verbose);
    ~ChildSetup();
    ChildSetup(const ChildSetup&) = delete;
    ChildSetup& operator=(const ChildSetup&) = delete;

private:
    std::string dir_;
};

// keepScene: the session makes its scene again whenever play has left it (Session).
int runStorm(const SceneEntry& scene, std::uint64_t seed, long events, stagekit::Size frame,
             Journal& journal, bool keepScene = false);
int runReplay(const SceneEntry& scene, const std::vector<StormEvent>& events, stagekit::Size frame,
              Journal& journal, bool keepScene = false);

} // namespace mendora::monkey
