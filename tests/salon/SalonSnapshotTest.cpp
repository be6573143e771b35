// The salon drawn headless with the generated pictures, for a look by eye when
// MENDORA_SALON_SNAPSHOTS names a folder.

#include "SalonFixture.hpp"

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
}

} // namespace
} // namespace salon_test
