// The sound effects of the third treatment scene's tools: the water, the vacuum, the spray's
// puff, the cream, the germ remover's hiss, the band-aid's press, the clock's tick and the
// put-back chime. The loops start and end in silence so that they repeat cleanly.
#include "EffectGroup.hpp"

using mendora::synth::EffectGroup;
using mendora::synth::Sound;

namespace {

// Running water: a bright hiss with little bubbles in it.
Sound shower() {
    Sound s(1.2);
    s.breath(0.02, 1.16, 0.5, 0.9);
    for (int i = 0; i < 8; ++i) s.bell(0.05 + i * 0.14, 900 + 130 * (i % 3), 0.05, 0.12, 0);
    return s;
}

// The vacuum's hum: a low, dull hiss.
Sound vacuum() {
    Sound s(1.0);
    s.breath(0.02, 0.96, 0.6, 0.2);
    s.glide(0.02, 120, 125, 0.96, 0.25);
    return s;
}

// One puff of the spray.
Sound spray() {
    Sound s(0.35);
    s.breath(0.0, 0.3, 0.8, 1.0);
    return s;
}

// The cream squeezed out: a soft, rising squish.
Sound cream() {
    Sound s(0.9);
    s.glide(0.0, 180, 320, 0.6, 0.5);
    s.breath(0.05, 0.7, 0.3, 0.4);
    return s;
}

// The germ remover's hiss.
Sound germRemover() {
    Sound s(1.0);
    s.breath(0.02, 0.96, 0.55, 0.75);
    return s;
}

// The band-aid pressed on: a little pat and a bright ding.
Sound bandage() {
    Sound s(0.5);
    s.glide(0.0, 300, 180, 0.08, 0.6);
    s.bell(0.08, 1319, 0.35, 0.4, 0.3);
    return s;
}

// The clock: tick, tock.
Sound clock() {
    Sound s(1.0);
    s.bell(0.02, 2200, 0.04, 0.5, 0);
    s.bell(0.52, 1600, 0.04, 0.5, 0);
    return s;
}

} // namespace

static const EffectGroup kPhase3Effects({
    {"Shower", shower},
    {"Vaccume", vacuum},
    {"Spray", spray},
    {"Cream-2", cream},
    {"germ remover", germRemover},
    {"bandage", bandage},
    {"clock", clock},
});
