// The second treatment scene played headless through the launcher from its name, driven by
// input scripts beside this file: road.txt uses every tool (the x-ray viewer and the plaster
// roll included) and ends on the Next button; cast.txt plays the same road, then colours the
// thumb plaster with two bottles and bakes it. The frames show the x-ray window with the bone,
// the scene's end, the third scene after Next, and the baked cast on the girl.

#include "../shell/LauncherFixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using launcher_test::readFile;

fs::path script(const char* name) {
    return fs::path(MENDORA_SOURCE_DIR) / "tests" / "phase2" / name;
}

class Phase2RoadTest : public launcher_test::LauncherFixture {
protected:
    // Plays the scene headless at 320 x 480 from its name with an input script, saving a frame
    // every half second; returns the launcher's status.
    int play(const fs::path& input, const std::string& extra = {}) {
        return run("--scene Limbwick_Phase2 --seconds 96 --input \"" + input.string() +
                   "\" --frames-dir \"" + (dir / "frames").string() + "\" --every 0.5 " + extra);
    }
    // The frame saved at t seconds (one every half second).
    fs::path frameAt(double t) const {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06ld.png", std::lround(t * 60));
        return dir / "frames" / name;
    }
    // Points of a design-point box whose colour lies within tolerance of c.
    static int countNear(const fs::path& frame, float x0, float y0, float x1, float y1,
                         stagekit::Color4B c, int tolerance) {
        stagekit::Image* image = stagekit::Image::createWithFile(frame.string());
        EXPECT_NE(image, nullptr) << frame;
        if (!image) return 0;
        int n = 0;
        for (int y = int(y0); y <= int(y1); ++y)
            for (int x = int(x0); x <= int(x1); ++x) {
                const std::uint8_t* p = image->pixel(x, 479 - y);
                n += std::abs(p[0] - c.r) <= tolerance && std::abs(p[1] - c.g) <= tolerance &&
                     std::abs(p[2] - c.b) <= tolerance;
            }
        return n;
    }
    void expectCleanLog(const std::string& log) {
        for (const char* fault :
             {"could not be loaded", "cannot play effect", "cannot load", "cannot read"})
            EXPECT_EQ(log.find(fault), std::string::npos) << fault << "\n" << log;
    }
};

TEST_F(Phase2RoadTest, EveryToolThenNext) {
    ASSERT_EQ(play(script("road.txt")), 0);
    const std::string log = readFile(dir / "log.txt");
    expectCleanLog(log);
    // The three band-aids chosen (the second, third and fourth of the picker).
    for (const char* choice : {"Test --> 1002", "Test --> 1003", "Test --> 1004"})
        EXPECT_NE(log.find(choice), std::string::npos) << choice;
    // The vacuum's last drop.
    EXPECT_NE(log.find("mendora: 0\n"), std::string::npos);

    // 87 s in the x-ray viewer is up: through its window at the x-ray spot the leg shows the
    // bone picture's grey, where a second before the viewer it was skin; the leg's skin beside
    // the plate stays.
    const fs::path xray = frameAt(87);
    ASSERT_TRUE(fs::exists(xray));
    const float wx = 100, wy = 160;
    const stagekit::Color4B before = pixel(frameAt(86), wx, wy);
    const stagekit::Color4B window = pixel(xray, wx, wy);
    EXPECT_GT(before.r - before.b, 40) << int(before.r) << "," << int(before.b);
    EXPECT_LT(std::abs(window.r - window.b), 30) << int(window.r) << "," << int(window.b);
    EXPECT_LT(window.r, before.r - 60);
    const stagekit::Color4B skin = pixel(xray, 160, 300);
    EXPECT_GT(skin.r - skin.b, 40) << int(skin.r) << "," << int(skin.g) << "," << int(skin.b);

    // 90.5 s in, before Next: both plasters are on, the leg's over the leg (a light paper).
    const stagekit::Color4B plaster = pixel(frameAt(90.5), 100, 250);
    EXPECT_GT(plaster.r, 220);
    EXPECT_GT(plaster.b, 220);
    // 96 s in, the third scene: its pink menu disc still at its set-up place, canvas
    // (100, 850), reaching canvas (55, 850) where the second scene's never is.
    const stagekit::Color4B after = pixel(frameAt(96), 55 * 320 / 768.0f, 850 * 0.46875f);
    EXPECT_GT(after.r, 230) << "the third scene's menu disc";
    EXPECT_LT(after.g, 160);
}

TEST_F(Phase2RoadTest, ThumbPlasterColouredWithTwoBottlesAndBaked) {
    ASSERT_EQ(play(script("cast.txt"), "--screenshot \"" + (dir / "shot.png").string() + "\""), 0);
    const std::string log = readFile(dir / "log.txt");
    expectCleanLog(log);
    EXPECT_NE(log.find("color : 0"), std::string::npos);
    EXPECT_NE(log.find("color : 4"), std::string::npos);
    // The baked cast on the thumb carries both bottles' colours: the green stroke above the
    // purple one, as drawn on the board.
    const fs::path shot = dir / "shot.png";
    const float left = 344 * 320 / 768.0f - 40, right = 344 * 320 / 768.0f + 40;
    const float middle = 855 * 0.46875f;
    const int greenAbove = countNear(shot, left, middle, right, middle + 45, {117, 170, 71}, 40);
    const int greenBelow = countNear(shot, left, middle - 45, right, middle, {117, 170, 71}, 40);
    const int purpleBelow = countNear(shot, left, middle - 45, right, middle, {106, 68, 167}, 40);
    EXPECT_GT(greenAbove, 40);
    EXPECT_GT(purpleBelow, 20);
    EXPECT_LT(greenBelow, greenAbove / 4);
}

} // namespace
