// Log lines on standard error: every line of a text carries the tag, the words stay as the
// caller wrote them, and a sink receives the text untouched.

#include "stagekit/core/Log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stagekit;

namespace {

struct LineCase {
    const char* name;
    const char* text;
    const char* written;
};

class LogLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LogLinesTest, EveryLineCarriesTheTag) {
    ::testing::internal::CaptureStderr();
    Log::write(GetParam().text);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LogLinesTest,
    ::testing::Values(
        LineCase{"OneLine", "showMore_called..........", "mendora: showMore_called..........\n"},
        // The title's two-line text: both lines tagged, the spaces around the break kept.
        LineCase{"TwoLines", "Screen Width  :: 320 \n Screen Height :: 480",
                 "mendora: Screen Width  :: 320 \nmendora:  Screen Height :: 480\n"},
        LineCase{"FinalNewline", "done\n", "mendora: done\n"},
        LineCase{"EmptyLineInside", "a\n\nb", "mendora: a\nmendora: \nmendora: b\n"},
        LineCase{"Empty", "", "mendora: \n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogTest, FormattedLinesAreSplitTooAndASinkGetsTheTextAsItIs) {
    ::testing::internal::CaptureStderr();
    SKLOG("Screen Width  :: %d \n Screen Height :: %d", 320, 480);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "mendora: Screen Width  :: 320 \nmendora:  Screen Height :: 480\n");
    std::vector<std::string> seen;
    Log::setSink([&](std::string_view line) { seen.emplace_back(line); });
    SKLOG("Screen Width  :: %d \n Screen Height :: %d", 320, 480);
    Log::setSink({});
    EXPECT_EQ(seen, (std::vector<std::string>{"Screen Width  :: 320 \n Screen Height :: 480"}));
}

} // namespace
