#pragma once
// The pictures the title and the character choice load, written once per build as small
// solid PNGs of known sizes and colours into an asset directory of their own. The sizes are
// the ones the hit tests depend on; the colours let the share test tell the pictures apart in
// the saved file. Sounds and particle files are left out: the recording audio back end records
// every play, and a missing particle file gives an empty system.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/render/Image.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace title_test {

struct FixturePicture {
    std::string name;
    int width;
    int height;
    stagekit::Color4B colour;
};

// Full-canvas pictures are 768 x 1024 so that (sx, sy) fits them to the window.
inline const std::vector<FixturePicture>& fixturePictures() {
    static const std::vector<FixturePicture> pictures = [] {
        std::vector<FixturePicture> p = {
            {"MainScreenBg.png", 768, 1024, {0, 0, 255, 255}},
            {"MainScreen_Title.png", 600, 200, {255, 255, 255, 255}},
            {"Play_BTN.png", 200, 100, {255, 0, 0, 255}},
            {"BTN_Setting.png", 100, 100, {0, 255, 0, 255}},
            {"BTN_Soundon.png", 100, 100, {255, 255, 0, 255}},
            {"BTN_Soundoff.png", 100, 100, {128, 128, 0, 255}},
            {"BTN_Share.png", 100, 100, {255, 0, 255, 255}},
            // The rest of the title only needs to exist; small, so it hides nothing.
            {"MainScreen_Sun.png", 8, 8, {10, 10, 10, 255}},
            {"MainScreen_Clowd.png", 8, 8, {20, 20, 20, 255}},
            {"MainScreen_Hospital.png", 8, 8, {30, 30, 30, 255}},
            {"MainScreen_Img2.png", 8, 8, {40, 40, 40, 255}},
            {"playarea_fork_skin.png", 8, 8, {50, 50, 50, 255}},
            {"MainScreen_Injection.png", 8, 8, {60, 60, 60, 255}},
            {"MainScreen_Shower.png", 8, 8, {70, 70, 70, 255}},
            {"MainScreen_Dryer.png", 8, 8, {80, 80, 80, 255}},
            {"MainScreen_Ice.png", 8, 8, {90, 90, 90, 255}},
            {"MainScreen_Bandage.png", 8, 8, {100, 100, 100, 255}},
            // The character choice.
            {"level_bg.png", 768, 1024, {0, 128, 0, 255}},
            {"Level_Screen_Back.png", 120, 120, {200, 0, 0, 255}},
        };
        for (int girl = 1; girl <= 2; ++girl)
            for (int frame = 1; frame <= 11; ++frame)
                p.push_back({"char_" + std::to_string(girl) + "_" + std::to_string(frame) + ".png",
                             300,
                             500,
                             {static_cast<std::uint8_t>(girl * 100), 0, 0, 255}});
        return p;
    }();
    return pictures;
}

// The directory holding the fixture pictures. Made once per build beside the generated
// assets and shared by every test process: each process writing them took longer than most
// of its tests. Its name carries a hash of the list, so a changed list gets a directory of
// its own; it is written aside and renamed into place, so that a directory under that name
// is always whole, whichever of the processes started side by side comes first.
inline const std::string& fixtureAssetDirectory() {
    static const std::string dir = [] {
        namespace fs = std::filesystem;
        std::string key;
        for (const FixturePicture& p : fixturePictures())
            key += p.name + " " + std::to_string(p.width) + "x" + std::to_string(p.height) + " " +
                   std::to_string(p.colour.r) + "," + std::to_string(p.colour.g) + "," +
                   std::to_string(p.colour.b) + "," + std::to_string(p.colour.a) + "\n";
        const fs::path root = fs::path(MENDORA_ASSET_DIR).parent_path() / "test-fixtures";
        const fs::path made = root / ("title-" + std::to_string(std::hash<std::string>{}(key)));
        if (fs::exists(made)) return made.string() + "/";
        fs::create_directories(root);
        std::string pattern = (root / "title-XXXXXX").string();
        const fs::path aside = mkdtemp(pattern.data());
        for (const FixturePicture& p : fixturePictures()) {
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(p.width * p.height) * 4);
            for (std::size_t i = 0; i < pixels.size(); i += 4) {
                pixels[i] = p.colour.r;
                pixels[i + 1] = p.colour.g;
                pixels[i + 2] = p.colour.b;
                pixels[i + 3] = p.colour.a;
            }
            auto* image =
                stagekit::Image::createWithRGBA(p.width, p.height, std::move(pixels), false);
            EXPECT_EQ(image->saveToFile((aside / p.name).string(), stagekit::Image::Format::RGBA),
                      "")
                << p.name;
        }
        std::error_code ec;
        fs::rename(aside, made, ec);
        if (ec) fs::remove_all(aside); // another process was first: its directory is the same
        return made.string() + "/";
    }();
    return dir;
}

} // namespace title_test
