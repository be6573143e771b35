#pragma once
// The fixture of the design studio's tests: the scene fixture of the shell tests (fresh engine
// with GL, a fresh writable directory, recorded sounds and Java calls) with the generated
// pictures as the asset directory, so strips, brushes and stickers have their real sizes.

#include "../shell/TitleFixture.hpp"
#include "kit/NUVScrollview.hpp"
#include "studio/Design.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/RenderTexture.hpp"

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

// A fixture whose studio is open from the start (no snapshot: the drawing board).
class OpenStudio : public StudioFixture {
protected:
    void SetUp() override {
        StudioFixture::SetUp();
        studio = openStudio();
        ASSERT_NE(studio, nullptr);
    }

    // Taps the item with the tag in a menu (a strip's row or the category row).
    void tapItem(stagekit::Node* menu, int tag) {
        stagekit::Node* item = menu->getChildByTag(tag);
        ASSERT_NE(item, nullptr) << "no item " << tag;
        tap(onScreen(item));
        step();
    }
    void tapPalette(int entry) {
        tapItem(Paint2_Button_Panel_Menu->getMenu(), Design::kPaletteTagBase + entry);
    }
    void tapBrush(int shape) {
        tapItem(Brush_Button_Panel_Menu->getMenu(), Design::kBrushTagBase + shape);
    }
    void tapCategory(int tag) { tapItem(studio->categoryMenu(), tag); }

    // Down at from, one move to to, up there.
    void stroke(stagekit::Vec2 from, stagekit::Vec2 to) {
        touchDown(from);
        step();
        touchMove(to);
        step();
        touchUp(to);
        step();
    }

    // The canvas texel at a design point.
    stagekit::Color4B paintAt(stagekit::Vec2 p) const {
        return texturePixel(studio->drawingCanvas(), static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // True when nothing at all is painted.
    bool canvasEmpty() const {
        for (std::uint8_t v : studio->drawingCanvas()->readStoredPixels())
            if (v != 0) return false;
        return true;
    }

    Design* studio = nullptr; // held by the running scene
};

} // namespace studio_test
