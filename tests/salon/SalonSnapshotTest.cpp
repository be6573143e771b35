// The salon drawn headless with the generated pictures: open, each chooser, the brush, a
// painted nail, a sticker, and the studio on the saved snapshot (and the snapshot itself),
// for a look by eye when MENDORA_SALON_SNAPSHOTS names a folder.

#include "SalonFixture.hpp"
#include "studio/Design.hpp"

#include <cstdlib>
#include <filesystem>

using namespace stagekit;

namespace salon_test {
namespace {

class SalonSnapshot : public OpenSalon {};

TEST_F(SalonSnapshot, OpenChoosePaintAndPlace) {
    saveFrame("salon_open");
    NailPolishSelection* polish = openPolishChooser();
    ASSERT_NE(polish, nullptr);
    saveFrame("salon_polish_chooser");
    tapItem(polish, 2);
    finishClose();
    saveFrame("salon_brush");
    strokeFromBrush({fingerForTip(440, 680), fingerForTip(455, 700), fingerForTip(470, 720),
                     fingerForTip(450, 730), fingerForTip(462, 690)});
    advance(0.5f);
    saveFrame("salon_painted");
    NailTatooSelection* tattoo = openTattooChooser();
    ASSERT_NE(tattoo, nullptr);
    saveFrame("salon_tattoo_chooser");
    tapItem(tattoo, 3);
    finishClose();
    saveFrame("salon_sticker");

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
    if (const char* dir = std::getenv("MENDORA_SALON_SNAPSHOTS"); dir && *dir)
        std::filesystem::copy_file(Design::savedPicturePath(),
                                   std::filesystem::path(dir) / "Image_Save.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace
} // namespace salon_test
