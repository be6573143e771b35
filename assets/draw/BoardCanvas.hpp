// What the treatment boards' drawings share: drawing a board picture in canvas units, and the
// leg's skin (one leg picture serves both girls).
#pragma once

#include "GirlPalette.hpp"
#include "PictureRegistry.hpp"

namespace mendora::art {

// Canvas units (y up) for a picture the scene shows centred at (cx, cy) at scale (sx, sy).
inline void enterCanvas(Painter& p, const Picture& pic, double cx, double cy) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, 1, 0, 0, -1, pic.width / 2.0 - cx, cy + pic.height / 2.0);
    cairo_set_matrix(p.cr(), &m);
}

// The leg's skin and its shade.
inline Rgb skin() {
    return girlPalette(1).skin;
}
inline Rgb skinShade() {
    return girlPalette(1).skinShade;
}

} // namespace mendora::art
