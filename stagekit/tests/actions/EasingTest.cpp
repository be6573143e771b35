/*
 * Checks the easing curves as plain functions of time from 0 to 1, with no node or action
 * involved. Each table row holds a curve, one input and the value expected there, and a single
 * parameterised test runs over all rows. Curves called with a second argument are wrapped in
 * lambdas to fit the one-argument signature.
 */
#include "stagekit/actions/Easing.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace stagekit::easing;

// Table cases print as their name in test failures.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the case type.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

struct EasingCase {
    std::string name;
    std::function<float(float)> curve;
    float t;
    float expected; // curve(t)
};

// Every curve pinned at both ends, and known points in between.
const EasingCase kEasings[] = {
    {"linear", linear, 0.5f, 0.5f},
    {"easeIn2", [](float t) { return easeIn(t, 2); }, 0.5f, 0.25f},
    {"easeIn3", [](float t) { return easeIn(t, 3); }, 0.5f, 0.125f},
    {"easeOut2", [](float t) { return easeOut(t, 2); }, 0.25f, 0.5f},
    {"easeInOut2FirstHalf", [](float t) { return easeInOut(t, 2); }, 0.25f, 0.125f},
    {"easeInOut2SecondHalf", [](float t) { return easeInOut(t, 2); }, 0.75f, 0.875f},
    {"backIn", backIn, 0.5f, -0.0876975f},
    {"backOut", backOut, 0.5f, 1.0876975f},
    {"backInOutMiddle", backInOut, 0.5f, 0.5f},
    {"backInOutQuarter", backInOut, 0.25f, -0.0996818f},
    {"bounceIn", bounceIn, 0.5f, 0.234375f},
    {"bounceOutFirstArc", bounceOut, 0.25f, 0.47265625f},
    {"bounceOut", bounceOut, 0.5f, 0.765625f},
    {"bounceInOutFirstHalf", bounceInOut, 0.25f, 0.1171875f},
    {"bounceInOutSecondHalf", bounceInOut, 0.75f, 0.8828125f},
    {"elasticIn", [](float t) { return elasticIn(t); }, 0.5f, -0.015625f},
    {"elasticOut", [](float t) { return elasticOut(t); }, 0.5f, 1.015625f},
    {"elasticInOut", [](float t) { return elasticInOut(t); }, 0.5f, 0.5f},
    {"sineIn", sineIn, 0.5f, 0.29289322f},
    {"sineOut", sineOut, 0.5f, 0.70710678f},
    {"sineInOutMiddle", sineInOut, 0.5f, 0.5f},
    {"sineInOutQuarter", sineInOut, 0.25f, 0.14644661f},
    {"exponentialIn", exponentialIn, 0.5f, 0.03125f},
    {"exponentialOut", exponentialOut, 0.5f, 0.96875f},
    {"exponentialInOutMiddle", exponentialInOut, 0.5f, 0.5f},
    {"exponentialInOutQuarter", exponentialInOut, 0.25f, 0.015625f},
};

class EasingTable : public ::testing::TestWithParam<EasingCase> {};

TEST_P(EasingTable, PinnedEndsAndKnownPoint) {
    const EasingCase& c = GetParam();
    // Exact: an eased action must reach its exact start and end states.
    EXPECT_EQ(c.curve(0), 0.0f);
    EXPECT_EQ(c.curve(1), 1.0f);
    // The expected values are rounded decimals, so this point gets a tolerance: sineIn at 0.5 is 1
    // - cos(pi/4), written as 0.29289322.
    EXPECT_NEAR(c.curve(c.t), c.expected, 1e-6f);
}

// Row names become test names, so each must be unique and made of letters, digits and underscores
// only.
INSTANTIATE_TEST_SUITE_P(Curves, EasingTable, ::testing::ValuesIn(kEasings),
                         [](const auto& info) { return info.param.name; });

} // namespace
