/*
 * Parses the storm runner's command line into a MonkeyOptions and holds its help text.
 * parseMonkeyOptions goes through the arguments once, left to right, and stops at the first bad
 * one with a message; a repeated option keeps its last value. Numbers go through whole or an exact
 * sscanf match, so trailing characters are refused. Rules that join two options are checked after
 * the loop.
 */
#include "MonkeyOptions.hpp"

#include <charconv>
#include <cstdio>

namespace mendora::monkey {

namespace {
// Accepts text only if all of it is a number that fits T and is at least min: "12x" fails because
// parsing stops before the end, and "" or a leading space fails at once. out may already be
// overwritten when min rejects it, so a caller must give up on false.
template <class T>
bool whole(const std::string& text, T& out, T min) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= min;
}
} // namespace

std::string monkeyUsage() {
    return "usage: mendora_monkey [options]\n"
           "  --scene NAME|all    the scene to start on (a name of the scene catalog), or\n"
           "                      every scene in turn, each in a fresh process (default all)\n"
           "  --seed S            the storm's seed (default: from the clock, printed)\n"
           "  --events N          events per scene (default 20000)\n"
           "  --shard K/N         with all: only every N-th scene, from the K-th\n"
           "  --size WxH          frame size in pixels (default 320x480)\n"
           "  --out DIR           where failing scripts are written (default .)\n"
           "  --minimise-tries N  replays spent shortening a failing script (default 40)\n"
           "  --replay FILE       play FILE (the launcher's --input format) on --scene\n"
           "                      with every check, instead of a storm\n"
           "  --keep-scene        stay on the scene: it is made again whenever play has\n"
           "                      left it (by back, the platform's message, a button)\n"
           "  --assets DIR        read pictures, sounds and particle files from DIR\n"
           "  --verbose           the game's log on standard error\n"
           "  --list              the scene names\n"
           "  --help              this text\n";
}

std::optional<MonkeyOptions> parseMonkeyOptions(const std::vector<std::string>& args,
                                                std::string* error) {
    MonkeyOptions o;
    // Sets the message, if the caller wants one, and returns the empty result, so each error can
    // be a single return statement.
    auto fail = [&](const std::string& message) -> std::optional<MonkeyOptions> {
        if (error) *error = message;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // It is taken whatever it looks like: "--out --list" names a directory "--list".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--list") {
            o.list = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--keep-scene") {
            o.keepScene = true;
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a name or all");
        } else if (a == "--seed") {
            if (!value(v) || !whole<std::uint64_t>(v, o.seed, 0))
                return fail("--seed needs a whole number");
            // Lets the caller tell a given seed, 0 included, from none.
            o.seedGiven = true;
        } else if (a == "--events") {
            if (!value(v) || !whole<long>(v, o.events, 1))
                return fail("--events needs a number above 0");
        } else if (a == "--minimise-tries") {
            if (!value(v) || !whole<int>(v, o.minimiseTries, 0))
                return fail("--minimise-tries needs a number (0 or more)");
        } else if (a == "--shard") {
            int k = 0, n = 0;
            char slash = 0, extra = 0;
            // The last %c is there to catch leftovers: "2/4" converts exactly 3 items, "2/4x"
            // converts 4 and "2" only 1, so anything but 3 is refused.
            if (!value(v) || std::sscanf(v.c_str(), "%d%c%d%c", &k, &slash, &n, &extra) != 3 ||
                slash != '/' || n < 1 || k < 1 || k > n)
                return fail("--shard needs K/N with 1 <= K <= N");
            o.shard = k;
            o.shards = n;
        } else if (a == "--size") {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // The same count of 3 rejects text after the height; each side must lie in 1 to 8192.
            if (!value(v) || std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 ||
                x != 'x' || w < 1 || h < 1 || w > 8192 || h > 8192)
                return fail("--size needs WIDTHxHEIGHT in pixels, e.g. 320x480");
            o.width = w;
            o.height = h;
        } else if (a == "--out") {
            if (!value(o.out) || o.out.empty()) return fail("--out needs a directory");
        } else if (a == "--replay") {
            if (!value(o.replay) || o.replay.empty()) return fail("--replay needs a file");
        } else if (a == "--assets") {
            if (!value(o.assets) || o.assets.empty()) return fail("--assets needs a directory");
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Waits until all arguments are read, since --scene may come after --replay. A script is
    // played on one scene, so "all" is refused.
    if (!o.replay.empty() && o.scene == "all") return fail("--replay needs --scene NAME");
    return o;
}

} // namespace mendora::monkey
