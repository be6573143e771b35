// The real road into the first treatment scene, headless through the launcher: the title's
// play button, the character choice, girl 1, and the scene itself, driven by an input script.
// The frames show the scene's heads-up row once it is free; the back key at the end is
// answered by the treatment scene ("in keybackclicked"); every picture, sound and particle
// file the road loads is there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "stagekit/Image.hpp"
#include "stagekit/testing/EngineFixture.hpp"

namespace {

namespace fs = std::filesystem;

fs::path launcher() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "mendora";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RoadTest : public stagekit::harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (!fs::exists(launcher())) GTEST_SKIP() << "no launcher at " << launcher();
        char pattern[] = "/tmp/mendora-road-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    // Runs the launcher headless at 320 x 480 with these extra arguments; returns its status.
    int run(const std::string& args) {
        const std::string command = "\"" + launcher().string() + "\" --headless --size 320x480 " +
                                    "--assets \"" + std::string(MENDORA_ASSET_DIR) +
                                    "\" --data \"" + (dir / "data").string() + "\" " + args +
                                    " 2> \"" + (dir / "log.txt").string() + "\"";
        fs::create_directories(dir / "data");
        return std::system(command.c_str());
    }
    // The colour at a design point of a saved 320 x 480 frame.
    static stagekit::Color4B pixel(const fs::path& frame, float x, float y) {
        stagekit::Image* image = stagekit::Image::createWithFile(frame.string());
        EXPECT_NE(image, nullptr) << frame;
        if (!image) return {};
        const std::uint8_t* p = image->pixel(static_cast<int>(x), 479 - static_cast<int>(y));
        return {p[0], p[1], p[2], p[3]};
    }
    fs::path dir;
};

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
