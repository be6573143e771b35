// The third treatment scene played through headless by the launcher with the input script
// beside this file: every tool of the three pages, both big germs, the thumb plaster coloured
// blue in its designer and baked, then Next to the nail salon. The log shows the belt on the
// nail (the end of the x-ray, tube and stitches chain), the germ turning as it is stretched
// and the bottle picked; frames show the bone through the locked x-ray plate, both big germs
// gone, the board up, the blue plaster baked on the thumb, and the salon at the end.

#include "../shell/LauncherFixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using Rgb = stagekit::Color4B;

// The colour at a canvas point of a saved 320 x 480 frame.
Rgb canvasPixel(const fs::path& frame, float x, float y) {
    return launcher_test::LauncherFixture::canvasPixel(frame, x, y);
}

std::string describe(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// The hand's skin: light, warm.
bool skin(Rgb c) {
    return c.r > 220 && c.g > 170 && c.b > 130 && c.r > c.b + 20;
}
// The x-ray bone seen through the window: grey, no hue.
bool bone(Rgb c) {
    return c.r < 200 && std::abs(c.r - c.g) < 25 && std::abs(c.g - c.b) < 25;
}
// Bottle 2's blue (114, 171, 216), painted on the plaster.
bool blue(Rgb c) {
    return c.b > 170 && c.b > c.r + 50 && c.g > c.r + 25;
}
// Big germ 1's purple.
bool purple(Rgb c) {
    return c.b > 120 && c.r > 90 && c.g < c.r - 30 && c.g < c.b - 30;
}
// The salon's orange paint button, canvas (72, 750).
bool paintButtonAt(const fs::path& frame) {
    const Rgb c = canvasPixel(frame, 72, 750);
    return c.r > 230 && c.g > 120 && c.g < 200 && c.b < 90;
}

using PlayTheThirdScene = launcher_test::LauncherFixture;

TEST_F(PlayTheThirdScene, EveryToolBothBigGermsTheBakedPlasterAndNext) {
    const fs::path script = fs::path(MENDORA_SOURCE_DIR) / "tests/phase3/play-the-third-scene.txt";
    ASSERT_EQ(run("--scene Limbwick_Phase3 --seconds 68 --input \"" + script.string() +
                  "\" --frames-dir \"" + (dir / "frames").string() + "\" --every 0.5"),
              0);
    const std::string log = launcher_test::readFile(dir / "log.txt");
    const auto frame = [this](const char* name) { return dir / "frames" / name; };
    EXPECT_EQ(log.find("could not be loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot load"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot play effect"), std::string::npos) << log;
    // The belt reached the nail: the x-ray, the tube and the stitches came before it.
    EXPECT_NE(log.find("Finger_No : 1"), std::string::npos);
    // Big germ 0 pulled to the left turns towards 140 - 180 degrees.
    EXPECT_NE(log.find(" Roation : -3"), std::string::npos);

    // The bottle picked on the plaster's board: its index.
    EXPECT_NE(log.find("color : 1"), std::string::npos);

    // The first frame, the locked x-ray (47 s), the germs gone (58 s), the board coloured
    // (62 s), the plaster baked on the thumb (63.5 s), the salon (67 s).
    const fs::path first = frame("frame-000060.png");
    const fs::path locked = frame("frame-002820.png");
    const fs::path gone = frame("frame-003480.png");
    const fs::path board = frame("frame-003720.png");
    const fs::path baked = frame("frame-003810.png");
    const fs::path salon = frame("frame-004020.png");
    for (const fs::path& f : {first, locked, gone, board, baked, salon})
        ASSERT_TRUE(fs::exists(f)) << f;
    // Through the window on the x-ray spot: the hand at first, the bone while locked.
    const Rgb spotFirst = canvasPixel(first, 407, 740);
    const Rgb spotLocked = canvasPixel(locked, 407, 740);
    EXPECT_TRUE(skin(spotFirst)) << describe(spotFirst);
    EXPECT_TRUE(bone(spotLocked)) << describe(spotLocked);
    // Big germ 1 on the thumb at first, gone before Next.
    const Rgb germFirst = canvasPixel(first, 350, 860);
    const Rgb germGone = canvasPixel(gone, 350, 860);
    EXPECT_TRUE(purple(germFirst)) << describe(germFirst);
    EXPECT_FALSE(purple(germGone)) << describe(germGone);
    // The plaster blue in the middle of its board, then on the thumb, which had no plaster
    // before the belt.
    const Rgb onBoard = canvasPixel(board, 464, 550);
    const Rgb onThumb = canvasPixel(baked, 388, 758);
    const Rgb thumbFirst = canvasPixel(first, 388, 758);
    EXPECT_TRUE(blue(onBoard)) << describe(onBoard);
    EXPECT_TRUE(blue(onThumb)) << describe(onThumb);
    EXPECT_FALSE(blue(thumbFirst)) << describe(thumbFirst);
    EXPECT_TRUE(paintButtonAt(salon));
}

} // namespace
