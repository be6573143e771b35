#pragma once
// The fixture of the tests that play a road through the real launcher: `mendora` (built with
// the tests that run it) runs headless at 320 x 480 on the generated assets, with a fresh data
// directory, its log lines collected in a file. Tests read the log and the saved frames. A
// missing launcher fails the test: a road that is not played is not a road that passed.

#include "stagekit/render/Image.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace launcher_test {

namespace fs = std::filesystem;

// The game's launcher as the build made it (empty when the launcher runs the demo).
inline fs::path launcher() {
    return MENDORA_LAUNCHER_PATH;
}

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LauncherFixture : public stagekit::harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_FALSE(launcher().empty()) << "the launcher is built without the game "
                                            "(MENDORA_LAUNCHER_USES_GAME is OFF)";
        ASSERT_TRUE(fs::exists(launcher())) << "no launcher at " << launcher();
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

public:
    // The colour at a design point of a saved 320 x 480 picture (its first row is the top).
    static stagekit::Color4B pixel(const fs::path& frame, float x, float y) {
        stagekit::Image* image = stagekit::Image::createWithFile(frame.string());
        EXPECT_NE(image, nullptr) << frame;
        if (!image) return {};
        const std::uint8_t* p = image->pixel(static_cast<int>(x), 479 - static_cast<int>(y));
        return {p[0], p[1], p[2], p[3]};
    }
    // The same at a canvas point (768 x 1024 canvas units, y up).
    static stagekit::Color4B canvasPixel(const fs::path& frame, float x, float y) {
        return pixel(frame, x * 320 / 768, y * 0.46875f);
    }

protected:
    fs::path dir;
};

} // namespace launcher_test
