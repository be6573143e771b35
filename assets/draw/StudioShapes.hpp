// Shape paths the studio's pictures share: the brush stamps, the clip art and the category
// buttons draw their stars, hearts and flowers from these, so one shape looks the same
// everywhere. Each builds a path; the caller fills or strokes it.
#pragma once

#include "Painter.hpp"
#include "PictureRegistry.hpp"

#include <cstddef>

namespace mendora::art::studio {

// A five-pointed star centred on (cx, cy), outer radius r, point up.
void starPath(Painter& p, double cx, double cy, double r, double inner = 0.45);
// A heart centred on (cx, cy), about 2r wide.
void heartPath(Painter& p, double cx, double cy, double r);
// A flower of n round petals around (cx, cy); petal radius pr at distance d.
void petalsPath(Painter& p, double cx, double cy, double d, double pr, int n);
// A crescent moon in a circle of radius r, opening to the right.
void crescentPath(Painter& p, double cx, double cy, double r);

// A picture drawn about its centre c.
using CentredFn = void (*)(Painter& p, double c);
// Draws a numbered picture ("..._%d.png") with the table's function for its number (from 1);
// numbers outside the table draw nothing.
template <std::size_t N>
void drawNumbered(const CentredFn (&table)[N], Painter& p, const Picture& pic) {
    const int n = pic.number(0);
    if (n >= 1 && n <= static_cast<int>(N)) table[n - 1](p, pic.width / 2.0);
}

} // namespace mendora::art::studio
