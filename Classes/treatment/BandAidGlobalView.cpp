#include "treatment/BandAidGlobalView.hpp"

#include "common/PickerReport.hpp"

#include "stagekit/core/Object.hpp"

using namespace stagekit;

namespace {

// The band-aids' menus (canvas units): 1 to 5 up the right column, 6 to 10 in the left one
// in the order 8, 6, 7, 10, 9 from the bottom.
constexpr Vec2 kBandAidPlaces[BandAidGlobalView::kBandAidCount] = {
    {525, 300}, {525, 400}, {525, 500}, {525, 600}, {525, 700},
    {250, 400}, {250, 500}, {250, 300}, {250, 700}, {250, 600},
};
constexpr const char* kSounds[] = {"Button.m4a", "Band aid.m4a"};

// asset-range: "Bandages%d_Thumb.png" 1-10
const PickerLook kBandAidLook{
    .backdropPicture = "Black_Tranceprent_Bg.png",
    .platePicture = "Bandages_Plate.png",
    .itemPattern = "Bandages%d_Thumb.png",
    .itemPlaces = kBandAidPlaces,
    // The band-aids are drawn upright and lie across their cells a quarter turn
    // counter-clockwise.
    .itemRotation = -90,
    .closePicture = "Bandages_Close.png",
    .closePlace = {660, 810},
    .sounds = kSounds,
};

} // namespace

BandAidGlobalView::BandAidGlobalView() : PickerPopup(kBandAidLook) {}

BandAidGlobalView* BandAidGlobalView::create() {
    return createAutoreleased<BandAidGlobalView>();
}

void BandAidGlobalView::popupHidden() {
    bandaidSelectionCheck = true;
}
