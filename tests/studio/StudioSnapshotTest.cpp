// The studio drawn headless with the generated pictures: as it opens, after a session of
// painting (a colour stroke, a rainbow stroke, a star brush, the eraser through a stroke) with
// two stickers from the clip-art strips, and with the brush strip shown. Written as PNG files
// for a look by eye when MENDORA_STUDIO_SNAPSHOTS names a folder; the painted frame is also
// checked where the strokes went.

#include "StudioFixture.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVScrollview.hpp"

#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/RenderTexture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace stagekit;

namespace studio_test {
namespace {

class StudioSnapshot : public OpenStudio {
protected:
    void save(const std::string& name) {
        const char* dir = std::getenv("MENDORA_STUDIO_SNAPSHOTS");
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        Image* frame = Image::createWithRGBA(320, 480, context()->readFrame(), true);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->saveToFile((std::filesystem::path(dir) / (name + ".png")).string(),
                                    Image::Format::RGB),
                  "")
            << name;
    }
    // Down at the first point, through the others, up at the last.
    void path(std::initializer_list<Vec2> points) {
        auto it = points.begin();
        touchDown(*it);
        step();
        for (++it; it != points.end(); ++it) {
            touchMove(*it);
            step();
        }
        touchUp(*(points.end() - 1));
        step();
    }
};

TEST_F(StudioSnapshot, OpenAndAfterPainting) {
    save("studio_open");

    tapPalette(3); // red
    path({{40, 400}, {80, 380}, {120, 410}, {160, 380}, {200, 410}});
    tapPalette(5); // light blue
    path({{40, 330}, {100, 350}, {160, 320}, {220, 350}, {280, 330}});
    tapPalette(Design::kRainbowEntry);
    path({{30, 260}, {90, 290}, {150, 250}, {210, 290}, {290, 260}});

    tapCategory(Design::kCategoryBrushes);
    tapBrush(4); // star
    for (float x = 40; x <= 280; x += 40) {
        tap({x, 200});
        step();
    }
    tapCategory(Design::kCategoryPalette);
    tapPalette(Design::kEraserEntry);
    path({{100, 420}, {100, 300}});

    tapCategory(Design::kCategoryClipArt1);
    tapItem(Buttons_Button_Panel_Menu->getMenu(), 3001);
    advance(0.6f);
    tapCategory(Design::kCategoryClipArt2);
    tapItem(Stickers_Button_Panel_Menu->getMenu(), 4002);
    advance(0.6f);
    // The second sticker is dragged to the right, where it faces the way it went.
    const Vec2 rest = canvas::toDesign(370, 450);
    touchDown(rest);
    step();
    touchMove(rest + Vec2{30, 20});
    step();
    touchMove(rest + Vec2{80, 40});
    step();
    touchUp(rest + Vec2{80, 40});
    step();
    save("studio_painted");
    tapCategory(Design::kCategoryBrushes);
    save("studio_brushes");

    RenderTexture* paint = studio->drawingCanvas();
    const Color4B red = texturePixel(paint, 60, 390);
    EXPECT_GT(red.a, 200);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 40);
    EXPECT_EQ(texturePixel(paint, 100, 400).a, 0) << "the eraser went through the red stroke";
}

} // namespace
} // namespace studio_test
