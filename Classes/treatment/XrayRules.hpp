#pragma once
// XrayRules: the ways the x-ray viewer differs between the scenes that show it. The second
// scene's plate pops up on the x-ray spot behind the belt's gate and is up at once; the third
// scene's plate starts beside the tray and is dragged until it locks on the spot.

#include "stagekit/core/Geometry.hpp"

struct XrayRules {
    // The plate starts at plateStart and follows the finger until it locks on the spot; when
    // false it pops up at plateStart (the spot) and its window can be tapped at once.
    bool dragged = false;
    // Where the plate and the window appear, and where they slide off to at the close
    // (canvas points).
    stagekit::Vec2 plateStart{204, 433};
    stagekit::Vec2 plateExit{700, 85};
    // The bone picture before the window tap, and after it (for good).
    const char* bonePicture = "Char_Xray.png";
    const char* tappedBonePicture = "Char_Xray2.png";
    // The hint pointer is drawn into the frozen picture (it then stands still in it); when
    // false it is not, and it is kept above the frozen picture so it can still be seen.
    bool hintInPicture = true;
    // The opening's tired face (with the timers cancelled) comes before the machine's sounds,
    // or after them.
    bool tiredAfterSounds = false;
    // The return 0.5 s after the close: the neutral face, the button, its sound and then the
    // frame free; or the button, the neutral face, the frame free and then the sound.
    enum class Return : unsigned char { FaceButtonSoundFree, ButtonFaceFreeSound };
    Return returnOrder = Return::FaceButtonSoundFree;

    // The second scene's viewer and the third scene's dragged plate.
    static XrayRules legViewer() { return {}; }
    static XrayRules draggedPlate(const char* bone, const char* tappedBone) {
        return {.dragged = true,
                .plateStart = {200, 85},
                .plateExit = {200, 85},
                .bonePicture = bone,
                .tappedBonePicture = tappedBone,
                .hintInPicture = false,
                .tiredAfterSounds = true,
                .returnOrder = Return::ButtonFaceFreeSound};
    }
};
