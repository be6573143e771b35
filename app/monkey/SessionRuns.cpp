#include "SessionRuns.hpp"

#include "Loops.hpp"
#include "Session.hpp"
#include "StormGenerator.hpp"
#include "TapTargets.hpp"

#include "app/SceneCatalog.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Scene.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace mendora::monkey {

namespace {
// Idle frames after the last event: enough for the session's last checkpoint.
constexpr int kTailFrames = Session::kCheckpointFrames + 2;

int fail(Journal& journal, const std::string& problem) {
    journal.failure(problem);
    return Journal::kFailureExit;
}

// Plays out the idle tail, then the growth verdict and the summary.
int finish(Session& session, std::string problem, Journal& journal) {
    for (int i = 0; problem.empty() && i < kTailFrames; ++i) problem = session.frame({});
    if (problem.empty()) problem = session.finish();
    journal.summary(std::to_string(session.events()) + " events, " + session.summary());
    return problem.empty() ? 0 : fail(journal, problem);
}
} // namespace

ChildSetup::ChildSetup(Journal& journal, bool verbose) {
    // Sounds are decoded and mixed as always, into SDL's silent device: no sound card, and
    // no driver complaining about the missing one.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    stagekit::Log::setSink([&journal, verbose](std::string_view line) {
        journal.log(line);
        if (verbose) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    });
    char dir[] = "/tmp/mendora-monkey-XXXXXX";
    if (mkdtemp(dir)) {
        dir_ = dir;
        stagekit::FileUtils::setWritablePath(dir_);
    }
}

ChildSetup::~ChildSetup() {
    stagekit::Log::setSink({});
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

int runStorm(const SceneEntry& scene, std::uint64_t seed, long events, stagekit::Size frame,
             Journal& journal, bool keepScene) {
    std::string error;
    auto session = Session::start(scene, frame, &error, keepScene);
    if (!session) return fail(journal, "start: " + error);
    // Each scene its own storm for the same seed: the name is mixed in.
    std::uint64_t mixed = seed;
    for (const char* c = scene.name; *c; ++c)
        mixed = (mixed ^ static_cast<unsigned char>(*c)) * 0x100000001B3ull;
    StormGenerator storm(mixed, events);
    const StormGenerator::TargetSource targets = [] {
        return findTapTargets(stagekit::Director::getInstance()->getRunningScene());
    };
    // The first frame switches to the scene; the storm begins on it.
    std::string problem = session->frame({});
    std::vector<StormEvent> batch;
    while (problem.empty() && !storm.done()) {
        batch.clear();
        storm.frame(session->nextEventTime(), targets, batch);
        for (const StormEvent& e : batch) journal.event(formatLine(e));
        journal.flush();
        problem = session->frame(batch);
    }
    return finish(*session, problem, journal);
}

int runReplay(const SceneEntry& scene, const std::vector<StormEvent>& events, stagekit::Size frame,
              Journal& journal, bool keepScene) {
    std::string error;
    auto session = Session::start(scene, frame, &error, keepScene);
    if (!session) return fail(journal, "start: " + error);
    std::string problem;
    std::vector<StormEvent> batch;
    std::size_t next = 0;
    while (problem.empty() && next < events.size()) {
        // As the launcher plays a script: before frame n what is due at (n - 1) frames.
        const double due = double(session->frames()) * launcher::kHeadlessFrame;
        batch.clear();
        while (next < events.size() && events[next].seconds() <= due) {
            journal.event(formatLine(events[next]));
            batch.push_back(events[next++]);
        }
        journal.flush();
        problem = session->frame(batch);
    }
    return finish(*session, problem, journal);
}

} // namespace mendora::monkey
