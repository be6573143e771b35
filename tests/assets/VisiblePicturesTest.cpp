// Every generated picture shows something: a picture without a visible pixel is a tool the
// finger holds without seeing, a germ that is not there. The few pictures that are empty on
// purpose are listed with the reason.
#include "AssetManifest.hpp"

#include "stagekit/render/Image.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace mendora::assets;
using ::testing::IsEmpty;

namespace {

// A pixel counts as visible from a tenth of full opacity (the faintest picture the game shows
// on purpose, the blast's remnant, is drawn at about a fifth).
constexpr int kVisibleAlpha = 26;
// A few stray antialiased pixels are not a picture.
constexpr int kMinVisiblePixels = 16;

// Pictures that are empty on purpose.
const std::map<std::string, std::string> kEmptyOnPurpose = {
    {"Tube_Ani0.png", "the cream's first frame: nothing has come out of the tube yet"},
};

int visiblePixels(const stagekit::Image& image) {
    int n = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.pixel(x, y)[3] >= kVisibleAlpha) ++n;
    return n;
}

using VisiblePictures = stagekit::harness::EngineFixture;

TEST_F(VisiblePictures, EveryPictureButTheListedOnesHasVisiblePixels) {
    const Manifest manifest = loadManifest(std::string(MENDORA_SOURCE_DIR) + "/assets/manifest");
    ASSERT_THAT(manifest.problems, IsEmpty());
    std::vector<std::string> empty, notEmpty;
    int checked = 0;
    for (const ManifestEntry& e : manifest.entries) {
        if (e.kind != "picture") continue;
        stagekit::Image* image =
            stagekit::Image::createWithFile(std::string(MENDORA_ASSET_DIR) + "/" + e.name);
        ASSERT_NE(image, nullptr) << e.name;
        ++checked;
        const int visible = visiblePixels(*image);
        const bool listed = kEmptyOnPurpose.count(e.name) > 0;
        if (!listed && visible < kMinVisiblePixels)
            empty.push_back(e.name + " (" + std::to_string(visible) + " visible pixels)");
        if (listed && visible > 0) notEmpty.push_back(e.name + " is listed as empty but is not");
    }
    EXPECT_GT(checked, 300);
    EXPECT_THAT(empty, IsEmpty());
    EXPECT_THAT(notEmpty, IsEmpty());
}

} // namespace
