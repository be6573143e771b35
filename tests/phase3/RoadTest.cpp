// The road through the three treatment scenes, headless through the launcher with the input
// script beside this file: the first scene by name, then Next, Next and Next. The frames show
// the first scene (no mirror), the second (the mirror; the menu button at its home), the third
// (the mirror; the menu button still at its set-up place) and the nail salon (the mirror
// again, and its orange paint button).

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

// The mirror frame's honey wood at the left bar near the top, canvas (435, 958).
bool mirrorFrameAt(const fs::path& frame) {
    const Rgb c = canvasPixel(frame, 435, 958);
    return c.r > 200 && c.g > 140 && c.g < 200 && c.b < 140;
}
// The pink menu disc reaches canvas (55, 850) only while it is at its set-up place (100, 850).
bool menuAtSetUpPlace(const fs::path& frame) {
    const Rgb c = canvasPixel(frame, 55, 850);
    return c.r > 230 && c.g < 160;
}
// The salon's orange paint button, canvas (72, 750); the treatment scenes show their mint wall.
bool paintButtonAt(const fs::path& frame) {
    const Rgb c = canvasPixel(frame, 72, 750);
    return c.r > 230 && c.g > 120 && c.g < 200 && c.b < 90;
}

using RoadThroughTheTreatmentScenes = launcher_test::LauncherFixture;

TEST_F(RoadThroughTheTreatmentScenes, NextNextNext) {
    const fs::path script =
        fs::path(MENDORA_SOURCE_DIR) / "tests/phase3/road-through-the-treatment-scenes.txt";
    ASSERT_EQ(run("--scene Limbwick_Phase1 --seconds 7 --input \"" + script.string() +
                  "\" --frames-dir \"" + (dir / "frames").string() + "\" --every 0.5"),
              0);
    const std::string log = launcher_test::readFile(dir / "log.txt");
    EXPECT_EQ(log.find("could not be loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot load"), std::string::npos) << log;

    struct Stop {
        const char* file; // the frame (60 frames a second)
        const char* scene;
        bool mirror, menuAtSetUp, salon;
    };
    const Stop stops[] = {
        {"frame-000060.png", "first scene, 1 s", false, false, false},
        {"frame-000210.png", "second scene, 3.5 s", true, false, false},
        {"frame-000300.png", "third scene, 5 s", true, true, false},
        {"frame-000420.png", "nail salon, 7 s", true, false, true},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.scene);
        const fs::path frame = dir / "frames" / s.file;
        ASSERT_TRUE(fs::exists(frame));
        EXPECT_EQ(mirrorFrameAt(frame), s.mirror);
        EXPECT_EQ(menuAtSetUpPlace(frame), s.menuAtSetUp);
        EXPECT_EQ(paintButtonAt(frame), s.salon);
    }
}

} // namespace
