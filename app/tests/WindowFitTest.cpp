// The window's size on displays of every kind: 640 x 960 when it fits with the window's frame,
// else the largest exact 2:3 size that does.

#include "WindowFit.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace mendora::launcher {

std::ostream& operator<<(std::ostream& out, const PixelSize& s) {
    return out << s.width << " x " << s.height;
}

namespace {

struct FitCase {
    const char* name;
    PixelSize area;
    FrameBorders borders;
    PixelSize expected;
};

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, LargestTwoByThreeThatFits) {
    const FitCase& c = GetParam();
    const PixelSize got = fitWindow({640, 960}, c.area, c.borders);
    EXPECT_EQ(got, c.expected);
    // Whatever the case: the frame fits the area, whenever the area has room inside a frame.
    if (c.area.width > c.borders.left + c.borders.right &&
        c.area.height > c.borders.top + c.borders.bottom) {
        EXPECT_LE(got.width + c.borders.left + c.borders.right, c.area.width);
        EXPECT_LE(got.height + c.borders.top + c.borders.bottom, c.area.height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowFitTest,
    ::testing::Values(
        // Tall enough: the start size itself, never larger.
        FitCase{"FullHd", {1920, 1080}, {}, {640, 960}},
        FitCase{"JustTallEnough", {640, 960}, {}, {640, 960}},
        FitCase{"PortraitMonitor", {1440, 2560}, {}, {640, 960}},
        // The laptop screen of the window test: the whole height, 2:3 exactly.
        FitCase{"Laptop", {1366, 768}, {}, {512, 768}},
        // Less a panel of 28 pixels and a title bar of 30: 710 rows, 236 whole steps of 2 x 3.
        FitCase{"LaptopWithPanelAndTitleBar", {1366, 740}, {30, 0, 0, 0}, {472, 708}},
        FitCase{"SideBordersToo", {1366, 768}, {24, 4, 4, 4}, {492, 738}},
        FitCase{"OneRowShort", {1920, 959}, {}, {638, 957}},
        // Narrow rather than short: the width decides.
        FitCase{"Narrow", {500, 2000}, {}, {500, 750}},
        FitCase{"OddWidth", {501, 2000}, {}, {500, 750}},
        // Nothing known about the display: the start size.
        FitCase{"UnknownArea", {0, 0}, {}, {640, 960}},
        // Smaller than one step of the shape: scaled down, never 0.
        FitCase{"Tiny", {1, 2}, {}, {1, 2}},
        FitCase{"FrameLargerThanTheArea", {100, 100}, {200, 0, 0, 0}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowFitTest, KeepsAnyExactShape) {
    // The same rule for another start size: 3:4 in whole steps of 3 x 4.
    EXPECT_EQ(fitWindow({600, 800}, {1024, 600}), (PixelSize{450, 600}));
}

} // namespace
} // namespace mendora::launcher
