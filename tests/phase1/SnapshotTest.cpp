// The first treatment scene drawn headless with the generated pictures, in each of its three
// layouts under scripted random numbers, at 0.5 s (the tray still rising, no heads-up row) and
// at 2 s (free: the menu and Next buttons up, the next arrow dim). The frames are checked at a
// few points and written as PNG files for a look by eye when MENDORA_PHASE1_SNAPSHOTS names a
// folder:
//
//   MENDORA_PHASE1_SNAPSHOTS=/tmp/phase1 build/bin/mendora_phase1_tests --gtest_filter='Snapshot*'

#include "Phase1Fixture.hpp"

#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Sprite.hpp"

using namespace stagekit;

namespace phase1_test {
namespace {

class Snapshot : public Phase1Fixture, public ::testing::WithParamInterface<int> {
protected:
    void save(const std::string& name) {
        const char* dir = std::getenv("MENDORA_PHASE1_SNAPSHOTS");
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        Image* frame = Image::createWithRGBA(320, 480, context()->readFrame(), true);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->saveToFile((std::filesystem::path(dir) / (name + ".png")).string(),
                                    Image::Format::RGB),
                  "")
            << name;
    }
    Color4B at(float canvasX, float canvasY) const {
        const Vec2 p = canvas::toDesign(canvasX, canvasY);
        return framePixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    static bool pink(Color4B c) { return c.r > 200 && c.g < 190 && c.b > 100; }
};

TEST_P(Snapshot, EachLayoutAtHalfASecondAndAtTwo) {
    const int layout = GetParam();
    start({0, 0, static_cast<std::uint32_t>(layout - 1)});
    ASSERT_EQ(phase->board.layoutVariant, layout);
    const std::string stem = "phase1_layout" + std::to_string(layout);

    // The menu button's disc, left of the white bars at its middle.
    const float menuDisc = 130 - 40;
    until(0.5);
    EXPECT_FALSE(pink(at(menuDisc, 850))) << "no menu button yet";
    save(stem + "_0.5s");

    until(2.0);
    EXPECT_TRUE(pink(at(menuDisc, 850))) << "the menu button is up";
    // The swelling is drawn where the layout puts it: bluer than the skin and dirt around it.
    const Vec2 swelling = canvasOf(phase->board.swelling);
    const Color4B bruise = at(swelling.x, swelling.y);
    EXPECT_GT(bruise.b, bruise.g + 15) << "layout " << layout;
    save(stem + "_2s");
}

INSTANTIATE_TEST_SUITE_P(Layouts, Snapshot, ::testing::Values(1, 2, 3));

} // namespace
} // namespace phase1_test
