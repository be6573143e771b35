// The salon played through the real launcher from `--scene NailPolish`: the polish tool, the
// red bottle, a stroke over the thumb nail, the tattoo tool, a tattoo, the paint button; the
// studio then shows the saved picture with the red nail and the tattoo under its own home
// button. Checked by the salon's log lines (the two picks), the saved "Image_Save.png" and the
// last frame.

#include "../shell/LauncherFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using launcher_test::readFile;
using SalonRoad = launcher_test::LauncherFixture;

// Canvas points in design space.
constexpr float kSx = 320 / 768.0f;
constexpr float kSy = 480 / 1024.0f;

// The script: design points, y up. The tools stand on the plate 0.7 s in; each chooser's
// items have grown 0.2 s after its tool; a pick hides the chooser 1.3 s later and the salon
// applies it at the next frame. The stroke moves the brush's tip (38 x 50 canvas units left
// of and below the finger) over the thumb nail at canvas (455, 700).
constexpr const char* kScript = R"(# polish tool, then the red bottle (polish 2)
1.00 down 0 100.4 45.5
1.05 up   0 100.4 45.5
1.50 down 0 128.8 269.5
1.55 up   0 128.8 269.5
# the brush in the middle of the hand, and a stroke over the thumb nail
3.20 down 0 160 240
3.30 move 0 201.3 346.9
3.40 move 0 206.7 353.9
3.50 move 0 209.6 342.2
3.60 move 0 203.3 360.9
3.70 move 0 208.3 363.3
3.80 move 0 202.5 338.4
3.90 up   0 202.5 338.4
# tattoo tool, then the rainbow (tattoo 5)
4.50 down 0 217.1 37.5
4.55 up   0 217.1 37.5
5.00 down 0 66.7 234.4
5.05 up   0 66.7 234.4
# the paint button
7.00 down 0 54.2 351.6
7.05 up   0 54.2 351.6
)";

bool red(stagekit::Color4B c) {
    return c.r > 150 && c.g < 110 && c.b < 100;
}

TEST_F(SalonRoad, PaintANailRedPlaceATattooAndOpenTheStudioOnThePicture) {
    std::ofstream(dir / "salon.txt") << kScript;
    ASSERT_EQ(run("--scene NailPolish --seconds 8 --input \"" + (dir / "salon.txt").string() +
                  "\" --screenshot \"" + (dir / "last.png").string() + "\""),
              0);
    const std::string log = readFile(dir / "log.txt");
    EXPECT_NE(log.find("Test --> 1002"), std::string::npos) << "the red bottle\n" << log;
    EXPECT_NE(log.find("Test --> 1005"), std::string::npos) << "the rainbow\n" << log;
    EXPECT_EQ(log.find("Image capture failed"), std::string::npos) << log;
    EXPECT_EQ(log.find("could not be loaded"), std::string::npos) << log;

    // The thumb nail is red in the saved picture and in the studio showing it; where the
    // mirror's frame stood, the studio shows the room.
    const fs::path saved = dir / "data" / "Image_Save.png";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_TRUE(red(pixel(saved, 455 * kSx, 700 * kSy)));
    EXPECT_TRUE(red(pixel(dir / "last.png", 455 * kSx, 700 * kSy)));
    EXPECT_GT(pixel(dir / "last.png", 470 * kSx, 850 * kSy).g, 195) << "no mirror frame";
    // The rainbow sticker lies in the middle of the hand, canvas (384, 512): a run up its
    // middle crosses its green and blue bands, colours neither the hand nor the room has.
    const auto rainbowAt = [this](const fs::path& picture) {
        bool green = false;
        bool blue = false;
        for (float y = 225; y <= 265; ++y) {
            const stagekit::Color4B c = pixel(picture, 384 * kSx, y);
            green = green || (c.g > 180 && c.r < 120 && c.b < 140);
            blue = blue || (c.b > 200 && c.r < 100 && c.g < 200);
        }
        return green && blue;
    };
    EXPECT_TRUE(rainbowAt(saved)) << "the tattoo in the saved picture";
    EXPECT_TRUE(rainbowAt(dir / "last.png")) << "the tattoo in the studio";
    // The studio's own home button (orange round a white house, canvas (630, 750)) stands
    // over the picture, where the saved picture has the room.
    const stagekit::Color4B home = pixel(dir / "last.png", 630 * kSx, 790 * kSy);
    EXPECT_TRUE(home.r > 200 && home.g < 200 && home.b < 140) << "the home button";
}

} // namespace
