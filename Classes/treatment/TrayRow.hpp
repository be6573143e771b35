#pragma once
// One row of a treatment scene's tool tray, as the scene lists it in a static table: the
// button's picture, where it sits on which page, how its item is scaled, its opacity at the
// start and the scene's pick-up callback. TreatmentScene::addTray builds the buttons from the
// rows in table order, which is also their draw order (all tray buttons share one z).

#include "kit/Canvas.hpp"

#include "stagekit/core/Geometry.hpp"

namespace stagekit {
class Object;
}

// A button's place on one tray page: the page (1 to 3; 0 for none) and the slot (canvas). Off
// its page the button waits straight below the slot, at (x, -y), where no part of it shows (a
// button serving two pages: below the slot it left, then below its slot on the other page).
struct TraySlot {
    int page = 0;
    float x = 0;
    float y = 0;
};

// An item scale: a factor of the per-axis factors (sx, sy), or of their mean s.
struct TrayScale {
    float factor = 1;
    bool uniform = false;

    static constexpr TrayScale axes(float f) { return {f, false}; }
    static constexpr TrayScale mean(float f) { return {f, true}; }
    constexpr float x() const { return factor * (uniform ? canvas::s : canvas::sx); }
    constexpr float y() const { return factor * (uniform ? canvas::s : canvas::sy); }
};

// The tray tables' shorthands for the two kinds of item scale: axes(0.9f), mean(0.9f).
namespace tray_scale {
constexpr TrayScale axes(float f) {
    return TrayScale::axes(f);
}
constexpr TrayScale mean(float f) {
    return TrayScale::mean(f);
}
} // namespace tray_scale

// Where a button is created: below its first slot (most buttons), on it (a tray that is in
// place from the first frame), or at a point of its own (canvas).
enum class TrayStart { BelowSlot, AtSlot, At };

template <class Scene>
struct TrayRow {
    const char* picture;
    TraySlot slot;
    TrayScale scale;
    // 255 lit, 100 dim: a dim button still fires and its pick-up decides what happens.
    int opacity;
    void (Scene::*callback)(stagekit::Object*);
    // A second page the same button serves, with its slot there (page 0: none).
    TraySlot alsoOn{};
    TrayStart start = TrayStart::BelowSlot;
    stagekit::Vec2 startAt{};
};
