// The road through the three treatment scenes, headless through the launcher with the input
// script beside this file: the first scene by name, then Next, Next and Next. The frames show
// the first scene (no mirror), the second (the mirror; the menu button at its home), the third
// (the mirror; the menu button still at its set-up place) and the nail salon (the mirror
// again, and its orange paint button).

#include "stagekit/Image.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

// The colour at a canvas point of a saved 320 x 480 frame.
Rgb pixel(const fs::path& frame, float x, float y) {
    stagekit::Image* image = stagekit::Image::createWithFile(frame.string());
    EXPECT_NE(image, nullptr) << frame;
    if (!image) return {};
    const std::uint8_t* p =
        image->pixel(static_cast<int>(x * 320 / 768), 479 - static_cast<int>(y * 0.46875f));
    return {p[0], p[1], p[2]};
}

// The mirror frame's honey wood at the left bar near the top, canvas (435, 958).
bool mirrorFrameAt(const fs::path& frame) {
    const Rgb c = pixel(frame, 435, 958);
    return c.r > 200 && c.g > 140 && c.g < 200 && c.b < 140;
}
// The pink menu disc reaches canvas (55, 850) only while it is at its set-up place (100, 850).
bool menuAtSetUpPlace(const fs::path& frame) {
    const Rgb c = pixel(frame, 55, 850);
    return c.r > 230 && c.g < 160;
}
// The salon's orange paint button, canvas (72, 750); the treatment scenes show their mint wall.
bool paintButtonAt(const fs::path& frame) {
    const Rgb c = pixel(frame, 72, 750);
    return c.r > 230 && c.g > 120 && c.g < 200 && c.b < 90;
}

class RoadThroughTheTreatmentScenes : public stagekit::harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        launcher = fs::read_symlink("/proc/self/exe").parent_path() / "mendora";
        if (!fs::exists(launcher)) GTEST_SKIP() << "no launcher at " << launcher;
        char pattern[] = "/tmp/mendora-road3-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    fs::path launcher, dir;
};

TEST_F(RoadThroughTheTreatmentScenes, NextNextNext) {
    const fs::path script =
        fs::path(MENDORA_SOURCE_DIR) / "tests/phase3/road-through-the-treatment-scenes.txt";
    const std::string command = "\"" + launcher.string() + "\" --headless --size 320x480 " +
                                "--assets \"" + MENDORA_ASSET_DIR + "\" --data \"" +
                                (dir / "data").string() +
                                "\" --scene Limbwick_Phase1 --seconds 7 --input \"" +
                                script.string() + "\" --frames-dir \"" + (dir / "frames").string() +
                                "\" --every 0.5 2> \"" + (dir / "log.txt").string() + "\"";
    fs::create_directories(dir / "data");
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::stringstream log;
    log << std::ifstream(dir / "log.txt").rdbuf();
    EXPECT_EQ(log.str().find("could not be loaded"), std::string::npos) << log.str();
    EXPECT_EQ(log.str().find("cannot load"), std::string::npos) << log.str();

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
