// Loading times add up per kind; a scope counts as one load.

#include "stagekit/core/LoadStats.hpp"

#include <gtest/gtest.h>

namespace stagekit {
namespace {

// Adds known times to the static totals and reads them back by kind. It resets first because the
// totals are shared by the whole process, and last to show that times and counts both return to
// zero.
TEST(LoadStatsTest, AddsUpPerKindUntilReset) {
    LoadStats::reset();
    LoadStats::add(LoadStats::Kind::Picture, 40);
    LoadStats::add(LoadStats::Kind::Picture, 2);
    { LoadStats::Scope sound(LoadStats::Kind::Sound); }
    EXPECT_EQ(LoadStats::micros(LoadStats::Kind::Picture), 42);
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::Picture), 2);
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::Sound), 1);
    // An empty scope may measure 0, so only the count proves it was recorded.
    EXPECT_GE(LoadStats::micros(LoadStats::Kind::Sound), 0);
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::AudioStart), 0);
    LoadStats::reset();
    EXPECT_EQ(LoadStats::micros(LoadStats::Kind::Picture), 0);
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::Sound), 0);
}

} // namespace
} // namespace stagekit
