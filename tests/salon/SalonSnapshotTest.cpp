// The salon drawn headless with the generated pictures, from the child's first look to the
// studio: open, each chooser over the hand, the brush, a painted nail, a sticker, and the studio
// on the saved snapshot. Each stage is checked by what the frame shows; with
// MENDORA_SALON_SNAPSHOTS naming a folder the frames (and the snapshot) are also written there
// for a look by eye.

#include "SalonFixture.hpp"
#include "studio/Design.hpp"

#include <cstdlib>
#include <filesystem>

using namespace stagekit;

namespace salon_test {
namespace {

class SalonSnapshot : public OpenSalon {
protected:
    static bool red(Color4B c) { return c.r > 150 && c.g < 110 && c.b < 100; }
    // How many points of a node's box show red in the last frame.
    int redPoints(const Node* node) const {
        const Rect box = node->boundingBox();
        const Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
        const Vec2 high = node->getParent()->convertToWorldSpace(
            {box.origin.x + box.size.width, box.origin.y + box.size.height});
        int n = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
                n += red(framePixel(x, y));
        return n;
    }
};

TEST_F(SalonSnapshot, OpenChoosePaintAndPlace) {
    // Canvas points: the palm, the thumb nail, the middle of the hand (where the brush and a
    // new sticker appear), the girl's hair in the mirror.
    const Vec2 palm = at(420, 300);
    const Vec2 thumbNail = at(455, 700);
    const Vec2 middle = at(384, 512);
    const Vec2 mirror = at(696, 597);

    saveFrame("salon_open");
    const Color4B palmOpen = shown(palm);
    const Color4B thumbOpen = shown(thumbNail);
    const Color4B middleOpen = shown(middle);
    const Color4B mirrorOpen = shown(mirror);
    EXPECT_FALSE(red(thumbOpen)) << "a bare nail";

    NailPolishSelection* polish = openPolishChooser();
    ASSERT_NE(polish, nullptr);
    saveFrame("salon_polish_chooser");
    EXPECT_FALSE(near(shown(palm), palmOpen, 10)) << "the chooser's plate over the hand";
    const int redBottle = redPoints(polish->item(2));
    EXPECT_GT(redBottle, 20) << "the red bottle";
    EXPECT_LT(redPoints(polish->item(5)) * 5, redBottle) << "against the blue one";
    tapItem(polish, 2);
    finishClose();
    saveFrame("salon_brush");
    EXPECT_TRUE(near(shown(palm), palmOpen, 4)) << "the chooser is gone";
    EXPECT_FALSE(near(shown(middle), middleOpen, 10)) << "the red brush on the hand";

    strokeFromBrush({fingerForTip(440, 680), fingerForTip(455, 700), fingerForTip(470, 720),
                     fingerForTip(450, 730), fingerForTip(462, 690)});
    advance(0.5f);
    saveFrame("salon_painted");
    const Color4B painted = shown(thumbNail);
    EXPECT_TRUE(red(painted)) << int(painted.r) << "," << int(painted.g) << "," << int(painted.b);
    EXPECT_TRUE(near(shown(middle), middleOpen, 4)) << "the brush went back to its tool";
    EXPECT_TRUE(near(shown(palm), palmOpen, 4)) << "no paint beside the nails";

    NailTatooSelection* tattoo = openTattooChooser();
    ASSERT_NE(tattoo, nullptr);
    saveFrame("salon_tattoo_chooser");
    EXPECT_FALSE(near(shown(palm), palmOpen, 10)) << "the chooser's plate over the hand";
    tapItem(tattoo, 3);
    finishClose();
    saveFrame("salon_sticker");
    EXPECT_FALSE(near(shown(middle), middleOpen, 10)) << "the sticker on the hand";
    EXPECT_TRUE(red(shown(thumbNail))) << "the painted nail stays";
    const Color4B sticker = shown(middle);

    // The paint button: the snapshot, then the studio on it.
    const Vec2 paint = onScreen(salon->getPaintButton());
    salon = nullptr;
    touchDown(paint);
    step();
    touchUp(paint);
    step();
    step();
    ASSERT_NE(runningLayer<Design>(), nullptr);
    saveFrame("studio_on_snapshot");
    EXPECT_TRUE(red(shown(thumbNail))) << "the studio paints over the painted hand";
    EXPECT_TRUE(near(shown(middle), sticker, 4)) << "and its sticker";
    EXPECT_FALSE(near(shown(mirror), mirrorOpen, 10)) << "without the girl in her mirror";
    if (const char* dir = std::getenv("MENDORA_SALON_SNAPSHOTS"); dir && *dir)
        std::filesystem::copy_file(Design::savedPicturePath(),
                                   std::filesystem::path(dir) / "Image_Save.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace
} // namespace salon_test
