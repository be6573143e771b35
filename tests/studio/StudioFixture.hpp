#pragma once
// The fixture of the design studio's tests: the scene fixture of the shell tests (fresh engine
// with GL, a fresh writable directory, recorded sounds and Java calls) with the generated
// pictures as the asset directory, so strips, brushes and stickers have their real sizes.

#include "../shell/TitleFixture.hpp"
#include "studio/Design.hpp"

#include "stagekit/FileUtils.hpp"
#include "stagekit/Image.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace studio_test {

class StudioFixture : public title_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        const std::filesystem::path assets = MENDORA_ASSET_DIR;
        ASSERT_TRUE(std::filesystem::exists(assets / "Background_Drawing.png"))
            << "the generated pictures are missing from " << assets;
        stagekit::FileUtils::setAssetDirectory(assets.string() + "/");
    }

    // Opens a new studio as the running scene and returns it after its first frame.
    Design* openStudio() {
        runScene(Design::scene());
        step();
        return runningLayer<Design>();
    }

    // Where a node's position lies in the window (design points).
    static stagekit::Vec2 onScreen(const stagekit::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // Writes a w x h picture of one opaque colour where the salon saves its snapshot.
    void saveSnapshot(stagekit::Color3B colour, int w = 320, int h = 480) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h) * 4);
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = colour.r;
            pixels[i + 1] = colour.g;
            pixels[i + 2] = colour.b;
            pixels[i + 3] = 255;
        }
        auto* image = stagekit::Image::createWithRGBA(w, h, std::move(pixels), false);
        ASSERT_EQ(image->saveToFile(Design::savedPicturePath(), stagekit::Image::Format::RGB), "");
    }
};

} // namespace studio_test
