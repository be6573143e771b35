// Delta debugging of failing scripts: what is left still fails, the budget is kept.

#include "Minimiser.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace mendora::monkey {
namespace {

// Every line is different, so a test can tell exactly which ones were kept.
std::vector<std::string> numbered(int n) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back(std::to_string(i));
    return lines;
}

bool has(const std::vector<std::string>& lines, const char* line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The failure needs two lines far apart, so neither half of the script fails alone and the
// minimiser has to cut around both. The predicate counts its own calls to check the reported
// tries.
TEST(MinimiserTest, KeepsOnlyTheEventsTheFailureNeeds) {
    int tries = 0;
    const auto fails = [&](const std::vector<std::string>& lines) {
        ++tries;
        return has(lines, "17") && has(lines, "230");
    };
    const Minimised m = minimise(numbered(300), fails, 1000);
    EXPECT_EQ(m.lines, (std::vector<std::string>{"17", "230"}));
    EXPECT_TRUE(m.minimal);
    EXPECT_EQ(m.tries, tries);
    EXPECT_LT(tries, 120);
}

TEST(MinimiserTest, StopsAtTheBudgetWithAScriptThatStillFails) {
    const auto fails = [](const std::vector<std::string>& lines) {
        return has(lines, "3") && has(lines, "150") && has(lines, "299");
    };
    // Six tries are too few to get from 300 lines down to three. The result must still be a
    // failing script, shorter than the start, and marked as not minimal.
    const Minimised m = minimise(numbered(300), fails, 6);
    EXPECT_EQ(m.tries, 6);
    EXPECT_FALSE(m.minimal);
    EXPECT_TRUE(fails(m.lines));
    EXPECT_LT(m.lines.size(), 300u);
}

// The one try allowed here means the empty script is tested before any other cut.
TEST(MinimiserTest, AFailureWithoutInputNeedsNoEvents) {
    const Minimised m = minimise(
        numbered(50), [](const std::vector<std::string>&) { return true; }, 10);
    EXPECT_TRUE(m.lines.empty());
    EXPECT_EQ(m.tries, 1);
}

} // namespace
} // namespace mendora::monkey
