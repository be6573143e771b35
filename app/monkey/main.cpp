// mendora_monkey: seeded storms of random input over the game's scenes, with invariant checks
// after every frame and at every idle checkpoint. Every session runs in a child process; a
// failure prints the seed and writes the script that reproduces it, shortened when a few
// replays can shorten it. See docs/monkey.md.

#include "ChildRun.hpp"
#include "Minimiser.hpp"
#include "MonkeyOptions.hpp"
#include "SessionRuns.hpp"
#include "StormEvent.hpp"

#include "app/HeapSettings.hpp"
#include "app/SceneCatalog.hpp"

#include "stagekit/core/Clock.hpp"
#include "stagekit/core/FileUtils.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace mendora::monkey;

namespace {

// Each line gets its own newline, the last one too, so the text serves both as input for
// parseScript and as the body of a script file. No lines give an empty text.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + '\n';
    return text;
}

// The seconds of the last event of a script, or 0.
double lastSeconds(const std::vector<std::string>& lines) {
    // strtod stops at the first character that isn't part of a number, so "0.0292 up 0 1 2" gives
    // 0.0292. This relies on the seconds standing first in a line and on the last line being the
    // latest.
    return lines.empty() ? 0 : std::strtod(lines.back().c_str(), nullptr);
}

// A failed open leaves the stream in its failed state and the writes after it do nothing, so the
// one test at the end covers the open as well. An older script of the same name is replaced.
bool writeScript(const std::string& path, const std::vector<std::string>& header,
                 const std::vector<std::string>& lines) {
    std::ofstream file(path, std::ios::trunc);
    for (const std::string& h : header) file << "# " << h << '\n';
    file << joined(lines);
    return bool(file);
}

// Plays lines again in a child of their own, so a crash ends that child and the caller can go on
// to the next attempt. Lines that don't parse start no child: the parse error comes back as the
// outcome's failure.
ChildOutcome replay(const SceneEntry& scene, const std::vector<std::string>& lines,
                    const MonkeyOptions& o) {
    std::string error;
    auto events = parseScript(joined(lines), &error);
    if (!events) {
        ChildOutcome bad;
        bad.failure = error;
        return bad;
    }
    return runInChild(
        [&](Journal& journal) {
            // The setup has to exist before the session starts and outlive it, hence a named
            // local. The false stands where the other runs pass o.verbose, so these repeated
            // replays don't follow that option.
            ChildSetup setup(journal, false);
            return runReplay(scene, *events, {float(o.width), float(o.height)}, journal,
                             o.keepScene);
        },
        true);
}

// Reports a failed storm: the seed, the script of every event up to the failure and, when
// the replays allow, a shorter one.
void reportFailure(const SceneEntry& scene, std::uint64_t seed, const ChildOutcome& outcome,
                   const MonkeyOptions& o) {
    // Whether the scene is kept changes what the same events do, so the flag goes into the rerun
    // command and the replay command alike.
    const std::string keep = o.keepScene ? " --keep-scene" : "";
    const std::string run = "mendora_monkey --scene " + std::string(scene.name) + keep +
                            " --seed " + std::to_string(seed) + " --events " +
                            std::to_string(o.events);
    std::printf("%s: FAILED after %zu events: %s\n", scene.name, outcome.events.size(),
                outcome.describe().c_str());
    if (!outcome.log.empty()) {
        std::printf("  the game's last log lines:\n");
        for (const std::string& line : outcome.log) std::printf("    %s\n", line.c_str());
    }
    std::printf("  rerun: %s\n", run.c_str());
    // With an error code, a directory that can't be made doesn't throw. writeScript then fails and
    // its "script:" line is left out, while the replays below still take place, since they work
    // from the lines in memory.
    std::error_code ec;
    std::filesystem::create_directories(o.out, ec);
    const std::string base = (std::filesystem::path(o.out) /
                              ("monkey-" + std::string(scene.name) + "-" + std::to_string(seed)))
                                 .string();
    const std::vector<std::string> header = {run + ": " + outcome.describe(),
                                             "replay: mendora_monkey --scene " +
                                                 std::string(scene.name) + keep + " --replay FILE"};
    if (writeScript(base + ".txt", header, outcome.events))
        std::printf("  script: %s.txt (%zu events)\n", base.c_str(), outcome.events.size());
    // The verdict on growth needs the whole session; crashes and other failures can shrink.
    if (outcome.signature() == "growth" || o.minimiseTries == 0) return;
    // The signature names the kind of failure, without its details: for "stuck: tray disabled" it
    // is "stuck". A shorter script may therefore differ in the details, but one that fails in
    // another way is turned down.
    const std::string signature = outcome.signature();
    // The full script must fail alone before any shortening: if it doesn't, no part of it can be
    // judged against the signature.
    const ChildOutcome again = replay(scene, outcome.events, o);
    if (!again.failed() || again.signature() != signature) {
        std::printf("  the script alone does not fail the same way (%s); the rerun above does\n",
                    again.describe().c_str());
        return;
    }
    // The replay above has used one of the allowed tries, so the minimiser gets one fewer, and the
    // reports add it back. With 40 allowed it may use 39; if it uses 12, the text says 13.
    const Minimised shorter = minimise(
        outcome.events,
        [&](const std::vector<std::string>& lines) {
            const ChildOutcome tried = replay(scene, lines, o);
            return tried.failed() && tried.signature() == signature;
        },
        o.minimiseTries - 1);
    std::vector<std::string> minHeader = header;
    minHeader.push_back("shortened from " + std::to_string(outcome.events.size()) + " events in " +
                        std::to_string(shorter.tries + 1) + " replays" +
                        (shorter.minimal ? "" : " (not minimal: the replays ran out)"));
    // The launcher is given four seconds beyond the last event for the failure to show, rounded to
    // a whole number: a last event at 12.3 gives 16.3, printed as 16. An empty script gives 4.
    if (writeScript(base + "-min.txt", minHeader, shorter.lines))
        std::printf("  shortened: %s-min.txt (%zu events, %d replays%s); with the launcher%s:\n"
                    "    mendora --headless --scene %s --input %s-min.txt --seconds %.0f\n",
                    base.c_str(), shorter.lines.size(), shorter.tries + 1,
                    shorter.minimal ? "" : ", not minimal",
                    o.keepScene ? " (which does not make the scene again)" : "", scene.name,
                    base.c_str(), lastSeconds(shorter.lines) + 4);
}

} // namespace

// Exit codes: 0 when nothing failed or only help or the list was asked for, 1 when a session
// failed, 2 when the options, the scene name or the replay file can't be used.
int main(int argc, char** argv) {
    // As the launcher: freed memory, large blocks too, stays in the heap.
    mendora::launcher::keepLargeBlocksInTheHeap();
    std::string error;
    auto options = parseMonkeyOptions({argv + 1, argv + argc}, &error);
    if (!options) {
        std::fprintf(stderr, "mendora_monkey: %s\n\n%s", error.c_str(), monkeyUsage().c_str());
        return 2;
    }
    const MonkeyOptions& o = *options;
    if (o.help) {
        std::fputs(monkeyUsage().c_str(), stdout);
        return 0;
    }
    if (o.list) {
        for (const SceneEntry& entry : sceneCatalog()) std::printf("%s\n", entry.name);
        return 0;
    }
    if (!o.assets.empty()) stagekit::FileUtils::setAssetDirectory(o.assets);

    std::vector<const SceneEntry*> scenes;
    if (o.scene == "all") {
        // Deals the scenes out in turn: index counts from 0 and shard from 1, so shard 2 of 3
        // takes the scenes at 1, 4, 7 and so on. Each scene falls to exactly one shard. A scene
        // given by name ignores the shards.
        int index = 0;
        for (const SceneEntry& entry : sceneCatalog())
            if (index++ % o.shards == o.shard - 1) scenes.push_back(&entry);
    } else if (const SceneEntry* entry = findScene(o.scene)) {
        scenes.push_back(entry);
    } else {
        std::fprintf(stderr, "mendora_monkey: no scene '%s' (--list names them)\n",
                     o.scene.c_str());
        return 2;
    }
    const stagekit::Size frame{float(o.width), float(o.height)};

    if (!o.replay.empty()) {
        auto bytes = stagekit::FileUtils::readFile(o.replay, 64u << 20);
        auto events =
            bytes ? parseScript(std::string(bytes->begin(), bytes->end()), &error) : std::nullopt;
        if (!events) {
            // Two causes share this exit: without bytes the file was not read and error holds
            // nothing about it; otherwise error is the parser's message.
            std::fprintf(stderr, "mendora_monkey: %s: %s\n", o.replay.c_str(),
                         bytes ? error.c_str() : "cannot read it");
            return 2;
        }
        // A replay only reports its outcome: it writes no script and shortens nothing, as the
        // script is already at hand.
        const ChildOutcome outcome = runInChild(
            [&](Journal& journal) {
                ChildSetup setup(journal, o.verbose);
                return runReplay(*scenes.front(), *events, frame, journal, o.keepScene);
            },
            false);
        for (const std::string& s : outcome.summary)
            std::printf("%s: %s\n", o.scene.c_str(), s.c_str());
        std::printf("%s: %s\n", o.scene.c_str(), outcome.describe().c_str());
        return outcome.failed() ? 1 : 0;
    }

    // Any seed replays exactly; without one the clock picks it, and it is printed.
    const std::uint64_t seed =
        o.seedGiven ? o.seed : static_cast<std::uint64_t>(stagekit::Clock::nowMicros()) % 1000000;
    std::printf("mendora_monkey: seed %llu, %ld events per scene, %zu scene(s)\n",
                static_cast<unsigned long long>(seed), o.events, scenes.size());
    // Text still in the buffer when a child starts could be inherited by it and come out twice.
    std::fflush(stdout);
    int failures = 0;
    // Every scene gets the same seed, so a failure can be rerun with its scene alone. A failed
    // scene doesn't stop those after it.
    for (const SceneEntry* scene : scenes) {
        // A storm whose only failure is LeakSanitizer breaking down at its end runs once more.
        const ChildOutcome outcome = runRetryingLeakCheck(
            [&] {
                return runInChild(
                    [&](Journal& journal) {
                        ChildSetup setup(journal, o.verbose);
                        return runStorm(*scene, seed, o.events, frame, journal, o.keepScene);
                    },
                    false);
            },
            [&](const std::string& note) {
                std::printf("%s: %s\n", scene->name, note.c_str());
                std::fflush(stdout);
            });
        for (const std::string& s : outcome.summary)
            std::printf("%s: %s\n", scene->name, s.c_str());
        if (outcome.failed()) {
            ++failures;
            reportFailure(*scene, seed, outcome, o);
        } else {
            std::printf("%s: no failure\n", scene->name);
        }
        std::fflush(stdout);
    }
    std::printf("mendora_monkey: %zu scene(s), %d failed\n", scenes.size(), failures);
    // The count is reduced to 0 or 1, because an exit status keeps only its low eight bits: 256
    // failures would read as success.
    return failures ? 1 : 0;
}
