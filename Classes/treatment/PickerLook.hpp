#pragma once
// PickerLook: what one popup of the picker pattern shows and plays. The band-aid picker has
// one; every popup built on PickerPopup fills one as a static table beside its class.

#include "stagekit/Geometry.hpp"

#include <span>

struct PickerLook {
    // The full-window inert item that swallows every touch while the popup is shown; drawn for
    // the 768 x 1024 canvas and shown at (sx, sy).
    const char* backdropPicture;
    // The inert plate behind the choices, at the window centre, scale s.
    const char* platePicture;
    // The choices' pictures, a "%d" pattern numbered from 1; item n gets tag 1000 + n.
    const char* itemPattern;
    // Where each choice's menu stands (canvas units); one entry per choice.
    std::span<const stagekit::Vec2> itemPlaces;
    // The choices' rotation (degrees, clockwise; negative turns them counter-clockwise).
    float itemRotation;
    // The close button and where its menu stands (canvas units); scale s.
    const char* closePicture;
    stagekit::Vec2 closePlace;
    // Played, in order, at a pick and again at every close.
    std::span<const char* const> sounds;
};
