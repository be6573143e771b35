// The growth verdict: counts that go up and down with the scenes are fine; a floor that keeps
// rising is a leak.

#include "GrowthWatch.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace mendora::monkey {
namespace {

struct GrowthCase {
    const char* name;
    std::size_t samples;
    std::function<LiveCounts(std::size_t)> at;
    const char* verdict; // part of it; empty: no growth
};

LiveCounts nodes(std::size_t n) {
    return {n * 4 + 100, n, 40, 40u << 20};
}

TEST(GrowthWatchTest, FlagsOnlyAFloorThatKeepsRising) {
    const GrowthCase cases[] = {
        {"flat", 40, [](std::size_t) { return nodes(300); }, ""},
        // Two scenes in turn, one much bigger: up and down, never a rising floor.
        {"scenes in turn", 40, [](std::size_t i) { return nodes(i % 2 ? 900 : 30); }, ""},
        // A big scene reached only late: the floor (the small scene) stays.
        {"deep scene late", 40, [](std::size_t i) { return nodes(i > 30 && i % 2 ? 2000 : 30); },
         ""},
        {"slow caches", 40, [](std::size_t i) { return nodes(300 + i); }, ""},
        {"nodes every round", 200, [](std::size_t i) { return nodes(100 + 5 * i); }, "nodes"},
        {"too few to tell", 7, [](std::size_t i) { return nodes(300 + 1000 * i); }, ""},
        {"texture bytes", 40,
         [](std::size_t i) {
             return LiveCounts{400, 100, 40, (40u << 20) + i * (4u << 20)};
         },
         "texture bytes"},
    };
    for (const GrowthCase& c : cases) {
        GrowthWatch watch;
        for (std::size_t i = 0; i < c.samples; ++i) watch.add(c.at(i));
        const std::string verdict = watch.verdict();
        if (*c.verdict == '\0')
            EXPECT_EQ(verdict, "") << c.name;
        else
            EXPECT_NE(verdict.find(c.verdict), std::string::npos) << c.name << ": " << verdict;
    }
}

TEST(GrowthWatchTest, PeakIsPerCount) {
    GrowthWatch watch;
    watch.add({10, 5, 2, 100});
    watch.add({8, 9, 1, 300});
    const LiveCounts peak = watch.peak();
    EXPECT_EQ(peak.objects, 10u);
    EXPECT_EQ(peak.nodes, 9u);
    EXPECT_EQ(peak.textures, 2u);
    EXPECT_EQ(peak.textureBytes, 300u);
}

} // namespace
} // namespace mendora::monkey
