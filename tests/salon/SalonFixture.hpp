#pragma once
// The fixture of the nail salon's tests: the scene fixture of the shell tests (fresh engine
// with GL, a fresh writable directory, recorded sounds and Java calls) with the generated
// pictures as the asset directory, so the hand, the nails, the tools and the choosers' items
// have their real sizes and places. The salon's and the pickers' process-wide state starts as
// at launch.

#include "../shell/TitleFixture.hpp"
#include "common/PickerReport.hpp"
#include "kit/Canvas.hpp"
#include "salon/NailPolish.hpp"
#include "salon/NailPolishSelection.hpp"
#include "salon/NailTatooSelection.hpp"
#include "salon/SalonState.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace salon_test {

constexpr float sx = canvas::sx;
constexpr float sy = canvas::sy;
constexpr float s = canvas::s;

// A canvas point in design space.
inline stagekit::Vec2 at(float x, float y) {
    return canvas::toDesign(x, y);
}

class SalonFixture : public title_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        const std::filesystem::path assets = MENDORA_ASSET_DIR;
        ASSERT_TRUE(std::filesystem::exists(assets / "NailPolish_New-Hand.png"))
            << "the generated pictures are missing from " << assets;
        stagekit::FileUtils::setAssetDirectory(assets.string() + "/");
        REMOVE_FLAG1 = false;
        NailPolish_Clean = false;
        Bandaid_Color_Tag = 0;
        bandaidSelectionCheck = false;
    }

    // Opens a new salon as the running scene and returns it after its first frame.
    NailPolish* openSalon() {
        runScene(NailPolish::scene());
        step();
        return runningLayer<NailPolish>();
    }

    // Where a node's position lies in the window (design points).
    static stagekit::Vec2 onScreen(const stagekit::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // Writes the last frame as name.png into the folder MENDORA_SALON_SNAPSHOTS names, for a
    // look by eye; nothing without it.
    void saveFrame(const std::string& name) {
        const char* dir = std::getenv("MENDORA_SALON_SNAPSHOTS");
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        stagekit::Image* frame =
            stagekit::Image::createWithRGBA(320, 480, context()->readFrame(), true);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->saveToFile((std::filesystem::path(dir) / (name + ".png")).string(),
                                    stagekit::Image::Format::RGB),
                  "")
            << name;
    }
};

// A fixture whose salon is open from the start, its tools in place.
class OpenSalon : public SalonFixture {
protected:
    void SetUp() override {
        SalonFixture::SetUp();
        salon = openSalon();
        ASSERT_NE(salon, nullptr);
        advance(0.8f);
    }

    // The middle of a node's box, in the window.
    static stagekit::Vec2 centreOf(const stagekit::Node* node) {
        const stagekit::Rect box = node->boundingBox();
        return node->getParent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    }
    // Taps a tool: its chooser opens at touch-began; the chooser's items have grown 0.3 s later.
    NailPolishSelection* openPolishChooser() {
        tap(centreOf(salon->getPolishTool()));
        advance(0.3f);
        return NailPolishSelectionView;
    }
    NailTatooSelection* openTattooChooser() {
        tap(centreOf(salon->getTattooTool()));
        advance(0.3f);
        return NailTatooSelectionView;
    }
    // Taps item n of an open chooser.
    void tapItem(PickerPopup* chooser, int n) { tap(onScreen(chooser->item(n))); }
    // The close (1.3 s), the hide and the salon's apply in the frame after it.
    void finishClose() { advance(1.4f); }
    void choosePolish(int n) {
        NailPolishSelection* chooser = openPolishChooser();
        ASSERT_NE(chooser, nullptr);
        tapItem(chooser, n);
        finishClose();
    }
    void chooseTattoo(int n) {
        NailTatooSelection* chooser = openTattooChooser();
        ASSERT_NE(chooser, nullptr);
        tapItem(chooser, n);
        finishClose();
    }

    // Where the finger must be for the brush's tip to stand at the canvas point.
    static stagekit::Vec2 fingerForTip(float x, float y) { return at(x + 38, y + 50); }
    // Down on the shown brush, then a move to each point (a frame after each), up at the last.
    void strokeFromBrush(std::initializer_list<stagekit::Vec2> points) {
        touchDown(onScreen(salon->getHeldBrush()));
        step();
        for (stagekit::Vec2 p : points) {
            touchMove(p);
            step();
        }
        touchUp(*(points.end() - 1));
        step();
    }
    // The paint canvas's texel under a window point.
    stagekit::Color4B paintAt(stagekit::Vec2 p) const {
        return texturePixel(salon->getPaintCanvas(), static_cast<int>(p.x), static_cast<int>(p.y));
    }
    bool canvasEmpty() const {
        for (std::uint8_t v : salon->getPaintCanvas()->readStoredPixels())
            if (v != 0) return false;
        return true;
    }
    // The last frame's pixel at a window point.
    stagekit::Color4B shown(stagekit::Vec2 p) const {
        return framePixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    NailPolish* salon = nullptr; // held by the running scene
};

// True when two colours are within tolerance on each of red, green and blue.
inline bool near(stagekit::Color4B a, stagekit::Color3B b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
inline bool near(stagekit::Color4B a, stagekit::Color4B b, int tolerance = 24) {
    return near(a, stagekit::Color3B{b.r, b.g, b.b}, tolerance);
}

} // namespace salon_test
