// The real road into the first treatment scene, headless through the launcher: the title's
// play button, the character choice, girl 1, and the scene itself, driven by an input script.
// The frames show the scene's heads-up row once it is free; the back key at the end is
// answered by the treatment scene ("in keybackclicked"); every picture, sound and particle
// file the road loads is there.

#include "../shell/LauncherFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using launcher_test::readFile;
using RoadTest = launcher_test::LauncherFixture;

TEST_F(RoadTest, TitleChoiceGirlOneThenTheFirstTreatmentScene) {
    // The title's play button answers once its intro is over; the choice takes the girl on
    // release and opens the scene 1.6 s later; the scene is free one second after that.
    std::ofstream(dir / "road.txt") << "11.0 down 0 160 170\n"
                                       "11.1 up 0 160 170\n"
                                       "13.0 down 0 87 193\n"
                                       "13.1 up 0 87 193\n"
                                       "17.5 back\n";
    ASSERT_EQ(run("--seconds 18 --input \"" + (dir / "road.txt").string() + "\" --frames-dir \"" +
                  (dir / "frames").string() + "\" --every 0.5"),
              0);
    const std::string log = readFile(dir / "log.txt");
    EXPECT_NE(log.find("char1"), std::string::npos) << log;
    EXPECT_NE(log.find("in keybackclicked"), std::string::npos) << "the scene took the back key";
    EXPECT_EQ(log.find("could not be loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot play effect"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot load"), std::string::npos) << log;

    // 17 s in: the menu button (pink) at canvas (130, 850) and the Next button (green) at
    // (250, 850) are up.
    const fs::path frame = dir / "frames" / "frame-001020.png";
    ASSERT_TRUE(fs::exists(frame));
    // The discs beside the white symbols at their middles.
    const stagekit::Color4B menu = pixel(frame, 90 * 320 / 768.0f, 850 * 0.46875f);
    EXPECT_GT(menu.r, 200);
    EXPECT_LT(menu.g, 190);
    const stagekit::Color4B next = pixel(frame, 212 * 320 / 768.0f, 850 * 0.46875f);
    EXPECT_GT(next.g, 150);
    EXPECT_LT(next.r, 150);
}

TEST_F(RoadTest, EveryToolOfTheFirstSceneThenNext) {
    // The input script beside this test plays the first treatment scene from the title to the
    // Next button with every tool (make_road.py says how): the stitches and the band-aid's
    // choice show in the log, page 3 is reached only when pages 1 and 2 are done, and Next
    // leads to the second scene (its mirror), whose back key returns to the character choice.
    const fs::path script = fs::path(MENDORA_SOURCE_DIR) / "tests/phase1/road/phase1-road.txt";
    ASSERT_TRUE(fs::exists(script));
    ASSERT_EQ(run("--seconds 86 --input \"" + script.string() + "\" --frames-dir \"" +
                  (dir / "frames").string() + "\" --every 0.5"),
              0);
    const std::string log = readFile(dir / "log.txt");
    for (int n = 1; n <= 9; ++n)
        EXPECT_NE(log.find(" Tread_Num : " + std::to_string(n) + "\n"), std::string::npos) << n;
    EXPECT_NE(log.find("Test --> 1007"), std::string::npos) << "page 3's band-aid picker";
    // The character choice's line: once on the way in, once after the back key.
    std::size_t choices = 0;
    for (std::size_t at = log.find("i5 : 0"); at != std::string::npos;
         at = log.find("i5 : 0", at + 1))
        ++choices;
    EXPECT_EQ(choices, 2u);
    EXPECT_EQ(log.find("could not be loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot play effect"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot load"), std::string::npos) << log;

    // 83 s in, just before the Next button: the cut is clean (no red of the wound or its
    // stitches' blood at its middle), and the Next button is up.
    const fs::path done = dir / "frames" / "frame-004980.png";
    ASSERT_TRUE(fs::exists(done));
    const stagekit::Color4B cut = pixel(done, 296 * 320 / 768.0f, 441 * 0.46875f);
    EXPECT_GT(cut.g, 120) << "no red wound left";
    const stagekit::Color4B next = pixel(done, 212 * 320 / 768.0f, 850 * 0.46875f);
    EXPECT_GT(next.g, 150);
    EXPECT_LT(next.r, 150);

    // 84.5 s in, after Next: the second scene's mirror frame (honey wood) at canvas (435, 958).
    const fs::path second = dir / "frames" / "frame-005070.png";
    ASSERT_TRUE(fs::exists(second));
    const stagekit::Color4B wood = pixel(second, 435 * 320 / 768.0f, 958 * 0.46875f);
    EXPECT_GT(wood.r, 200);
    EXPECT_GT(wood.g, 140);
    EXPECT_LT(wood.g, 200);
    EXPECT_LT(wood.b, 140);
}

TEST_F(RoadTest, SceneByNameFromTheLauncher) {
    ASSERT_EQ(run("--scene Limbwick_Phase1 --seconds 3 --input /dev/null --screenshot \"" +
                  (dir / "shot.png").string() + "\""),
              0);
    const std::string log = readFile(dir / "log.txt");
    EXPECT_EQ(log.find("could not be loaded"), std::string::npos) << log;
    const stagekit::Color4B menu = pixel(dir / "shot.png", 90 * 320 / 768.0f, 850 * 0.46875f);
    EXPECT_GT(menu.r, 200);
    EXPECT_LT(menu.g, 190);
}

} // namespace
