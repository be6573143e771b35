// Shape paths the studio's pictures share: the brush stamps, the clip art and the category
// buttons draw their stars, hearts and flowers from these, so one shape looks the same
// everywhere. Each builds a path; the caller fills or strokes it.
#pragma once

#include "Painter.hpp"

namespace mendora::art::studio {

// A five-pointed star centred on (cx, cy), outer radius r, point up.
void starPath(Painter& p, double cx, double cy, double r, double inner = 0.45);
// A heart centred on (cx, cy), about 2r wide.
void heartPath(Painter& p, double cx, double cy, double r);
// A flower of n round petals around (cx, cy); petal radius pr at distance d.
void petalsPath(Painter& p, double cx, double cy, double d, double pr, int n);
// A crescent moon in a circle of radius r, opening to the right.
void crescentPath(Painter& p, double cx, double cy, double r);

} // namespace mendora::art::studio
