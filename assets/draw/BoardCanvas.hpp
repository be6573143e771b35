// What the treatment boards' drawings share: drawing a board picture in canvas units, and the
// leg's skin (one leg picture serves both girls).
#pragma once

#include "GirlPalette.hpp"
#include "PictureRegistry.hpp"

namespace mendora::art {

// Canvas units (y up) for a picture the scene shows centred at (cx, cy) at (kx sx, ky sy):
// one pixel is kx canvas units across and ky up (a negative kx: the sprite is flipped in x).
// A picture shown at scale 1 (in design points) has kx = 1 / sx and ky = 1 / sy.
inline void enterScaledCanvas(Painter& p, const Picture& pic, double cx, double cy, double kx,
                              double ky) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, 1 / kx, 0, 0, -1 / ky, pic.width / 2.0 - cx / kx,
                      pic.height / 2.0 + cy / ky);
    cairo_set_matrix(p.cr(), &m);
}

// Canvas units (y up) for a picture the scene shows centred at (cx, cy) at scale (sx, sy).
inline void enterCanvas(Painter& p, const Picture& pic, double cx, double cy) {
    enterScaledCanvas(p, pic, cx, cy, 1, 1);
}

// The leg's skin and its shade.
inline Rgb skin() {
    return girlPalette(1).skin;
}
inline Rgb skinShade() {
    return girlPalette(1).skinShade;
}

} // namespace mendora::art
