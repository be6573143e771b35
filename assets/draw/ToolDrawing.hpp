// How the treatment scenes' tools are drawn: each tool once, upright in its own units, then
// placed small on its tray button (with a soft light behind it) or large as the sprite that
// follows the finger. Shared by the drawing files of the three scenes' tools.
#pragma once

#include "PictureRegistry.hpp"

#include <functional>

namespace mendora::art {

// A tool drawn around its origin in its own units, upright, within half-extents (hw, hh).
struct Tool {
    std::function<void(Painter&)> draw;
    double hw, hh;
};

// Draws the tool centred at (cx, cy), turned by degrees (clockwise) and scaled by k.
void place(Painter& p, const Tool& tool, double cx, double cy, double k, double degrees = 0);
// The scale that fits the upright tool into the picture, with a little margin.
double fit(const Picture& pic, const Tool& tool, double margin = 0.88);
// The width of a 4 px line at the scale the tool is being drawn at.
double line(Painter& p);
// Fills the current path and outlines it (about 5 px whatever the scale).
void outlined(Painter& p, Rgb fill);
// The syringe, needle up (its tip at (0, -150)), holding medicine of this colour; half-extents
// (38, 152).
void syringe(Painter& p, Rgb medicine);
// A tray button: a soft light on the plate and the tool on it, turned by degrees.
void trayButton(Painter& p, const Picture& pic, const Tool& tool, double degrees = 0);
// The drawing function of a tray button showing the tool (which must outlive the registry).
DrawFn button(const Tool& tool, double degrees = 0);

} // namespace mendora::art
