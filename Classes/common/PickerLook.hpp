#pragma once
// PickerLook: what one popup of the picker pattern shows, plays and reports. The band-aid
// picker has one, the nail salon's two choosers one each; every popup built on PickerPopup
// fills one as a static table beside its class. The rules default to the band-aid picker's.

#include "stagekit/core/Geometry.hpp"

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

    // A pick sets bandaidSelectionCheck at once (otherwise only the hide reports).
    bool pickReports = false;
    // The choices stay enabled while the popup shrinks: a second tap is a new pick. Otherwise
    // they are disabled at the close, so a report once made stands.
    bool choicesStayEnabled = false;
    // "%d" with each choice's tag is logged while the choices are built.
    bool logTagsWhileBuilding = false;
    // Touch began and moved log the point ("%f,%f").
    bool logTouchPoints = false;
};
