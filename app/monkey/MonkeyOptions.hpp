#pragma once
// The command line of mendora_monkey.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mendora::monkey {

struct MonkeyOptions {
    std::string scene = "all"; // a catalog name, or all
    std::uint64_t seed = 0;
    bool seedGiven = false; // otherwise a seed is drawn from the clock (and printed)
    long events = 20000;    // per scene
    int shard = 1;          // with --shard K/N: every N-th scene from the K-th
    int shards = 1;
    int width = 320; // the frame in pixels; one pixel a point draws fastest
    int height = 480;
    std::string out = "."; // where failing scripts go
    int minimiseTries = 40;
    std::string replay; // a script to play instead of a storm
    std::string assets;
    // The session makes its scene again whenever the storm leaves it (its exits still run).
    bool keepScene = false;
    bool list = false;
    bool verbose = false; // the game's log on standard error
    bool help = false;
};

// Parses argv; nothing and a message in *error when the line is wrong.
std::optional<MonkeyOptions> parseMonkeyOptions(const std::vector<std::string>& args,
                                                std::string* error);
std::string monkeyUsage();

} // namespace mendora::monkey
