#include "salon/NailChooser.hpp"

#include "common/BridgeExit.hpp"
#include "common/SceneNavigation.hpp"
#include "common/demoClass.hpp"
#include "salon/NailPolish.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Log.hpp"

using namespace stagekit;

// What tells the two choosers apart.
struct NailChooserRow {
    PickerLook look;
    // The salon's flag that is 1 while this chooser is open.
    int NailPolish::*openFlag;
    // The salon's operation that applies this chooser's pick.
    void (NailPolish::*apply)(float);
};

namespace {

// The polish bottles hang in a pyramid of 1, 2, 3 and 4, each 75 canvas units to the side of
// the one above and 135 (second row) or 130 below it.
constexpr Vec2 kBottlePlaces[] = {
    {384, 710}, {309, 575}, {459, 575}, {234, 445}, {384, 445},
    {534, 445}, {159, 315}, {309, 315}, {459, 315}, {609, 315},
};
// The tattoos lie in three rows of four.
constexpr Vec2 kTattooPlaces[] = {
    {170, 700}, {300, 700}, {450, 700}, {600, 700}, {160, 500}, {300, 500},
    {450, 500}, {590, 500}, {180, 300}, {300, 300}, {450, 300}, {610, 300},
};
constexpr const char* kPolishSounds[] = {"nail polish pointer.m4a"};
constexpr const char* kTattooSounds[] = {"Button.m4a"};

// asset-range: "NailPolish_polishBrush%d.png" 1-10
// asset-range: "NailTatoo_thumb%d.png" 1-12
const NailChooserRow kRows[] = {
    {{.backdropPicture = "Btn_Color_Bg.png",
      .platePicture = "Nail_Polish_Board.png",
      .itemPattern = "NailPolish_polishBrush%d.png",
      .itemPlaces = kBottlePlaces,
      .itemRotation = -30,
      .closePicture = "Nail_Polish_Close.png",
      .closePlace = {640, 810},
      .sounds = kPolishSounds,
      .pickReports = true,
      .choicesStayEnabled = true,
      .logTagsWhileBuilding = true,
      .logTouchPoints = true},
     &NailPolish::polishChooserOpen,
     &NailPolish::fun_SelectedNailPolish},
    {{.backdropPicture = "Btn_Color_Bg.png",
      .platePicture = "Nail_Polish_Board.png",
      .itemPattern = "NailTatoo_thumb%d.png",
      .itemPlaces = kTattooPlaces,
      .itemRotation = 0,
      .closePicture = "Nail_Polish_Close.png",
      .closePlace = {670, 810},
      .sounds = kTattooSounds,
      .pickReports = true,
      .choicesStayEnabled = true,
      .logTagsWhileBuilding = false,
      .logTouchPoints = true},
     &NailPolish::tattooChooserOpen,
     &NailPolish::fun_SelectednailTatoo},
};

const NailChooserRow& rowFor(NailChooser::Kind kind) {
    return kRows[kind == NailChooser::Kind::Polish ? 0 : 1];
}

} // namespace

NailChooser::NailChooser(Kind kind)
    : PickerPopup(rowFor(kind).look), kind_(kind), row_(rowFor(kind)) {}

bool NailChooser::init() {
    if (!PickerPopup::init()) return false;
    setKeypadEnabled(true);
    bridge_exit::registerChangeLabel(this);
    demoClass::NUVPromotion_ShowHomeScreenPopup(false);
    return true;
}

void NailChooser::reopen() {
    PickerPopup::reopen();
    // The salon's back key may have given the registration back to the salon meanwhile.
    bridge_exit::registerChangeLabel(this);
    demoClass::NUVPromotion_ShowHomeScreenPopup(false);
}

void NailChooser::keyBackClicked() {}

void NailChooser::ChangeLabelSelector(Node*, const Value&) {
    Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kChoice));
    SKLOG("Tested OK");
}

void NailChooser::popupHidden() {
    auto* salon = dynamic_cast<NailPolish*>(getParent());
    if (!salon) return;
    salon->*row_.openFlag = 0;
    salon->scheduleOnce(row_.apply, 0);
}
