// The two girls' colours: skin, hair, dress, eyes and lips. Every picture of a girl (the rig's
// parts and the full-body figures of the character choice) takes its colours from here, so the
// same girl looks the same in every scene.
#pragma once

#include "Painter.hpp"

namespace mendora::art {

struct GirlPalette {
    Rgb skin, skinShade, hair, hairShade, hairShine, dress, dressLight, dressTrim, iris, irisDark,
        lips, blush, shirt, shoes;
};

// Palette of girl 1 (long auburn hair, pink dress) or girl 2 (dark curly puffs, sky-blue dress).
const GirlPalette& girlPalette(int girl);

} // namespace mendora::art
