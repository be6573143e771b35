// Rules between generated pictures that no size in the manifest can state: the treatment
// tray's next arrow is the back arrow turned to face the other way, pixel for pixel.
#include "stagekit/render/Image.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using PictureRules = stagekit::harness::EngineFixture;

TEST_F(PictureRules, NextArrowIsTheBackArrowMirrored) {
    const std::string dir = std::string(MENDORA_ASSET_DIR) + "/";
    stagekit::Image* back = stagekit::Image::createWithFile(dir + "Level_Screen_Back.png");
    stagekit::Image* next = stagekit::Image::createWithFile(dir + "Level_Screen_Right.png");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(back->getWidth(), next->getWidth());
    ASSERT_EQ(back->getHeight(), next->getHeight());
    const int w = back->getWidth();
    int differing = 0;
    for (int y = 0; y < back->getHeight(); ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                if (std::abs(back->pixel(x, y)[c] - next->pixel(w - 1 - x, y)[c]) > 2) ++differing;
    EXPECT_EQ(differing, 0);
}

} // namespace
