// The first treatment scene's effects: the put-back chime, the tools' sounds and the loops that
// play while a tool works. Every loop holds a whole number of its own cycles and fades in and
// out at its edges (main's soft edges), so it repeats without a click.
#include "EffectGroup.hpp"

using mendora::synth::EffectGroup;
using mendora::synth::Sound;

namespace {

// A soft falling two-note chime: a tool is back in its place.
Sound placeBack() {
    Sound s(0.45);
    s.bell(0.0, 1319, 0.25, 0.45, 0.25);
    s.bell(0.1, 988, 0.32, 0.45, 0.25);
    return s;
}

// Running water: steady bright noise with a slow ripple of droplets.
Sound shower() {
    Sound s(2.0);
    for (int i = 0; i < 20; ++i) s.breath(i * 0.1, 0.14, 0.35, 0.9);
    for (int i = 0; i < 16; ++i) s.bell(0.05 + i * 0.12, 1800 + (i * 337) % 900, 0.05, 0.08, 0);
    return s;
}

// The hand vacuum's hum: a low tone with a breathy whoosh, one second repeated.
Sound vacuum() {
    Sound s(1.0);
    for (int i = 0; i < 10; ++i) {
        s.glide(i * 0.1, 180, 180, 0.12, 0.18);
        s.breath(i * 0.1, 0.12, 0.25, 0.5);
    }
    return s;
}

// Rubbing with the foot stone: rough scrapes back and forth.
Sound stone() {
    Sound s(1.2);
    for (int i = 0; i < 4; ++i) s.breath(i * 0.3, 0.26, 0.55, 0.35);
    return s;
}

// Ice on the skin: crisp little crackles over a cool hiss.
Sound ice() {
    Sound s(1.5);
    for (int i = 0; i < 6; ++i) s.breath(i * 0.25, 0.24, 0.12, 0.95);
    for (int i = 0; i < 12; ++i) s.bell(0.04 + i * 0.12, 2600 + (i * 523) % 1400, 0.04, 0.2, 0);
    return s;
}

// One puff of the spray bottle.
Sound spray() {
    Sound s(0.35);
    s.breath(0.0, 0.3, 0.8, 0.95);
    return s;
}

// A thorn comes out: a quick rising pop.
Sound thornOut() {
    Sound s(0.3);
    s.glide(0.0, 300, 1200, 0.12, 0.7);
    s.bell(0.1, 1600, 0.15, 0.3, 0);
    return s;
}

// The injection is given: a short soft squirt.
Sound injection() {
    Sound s(0.4);
    s.breath(0.0, 0.2, 0.4, 0.7);
    s.glide(0.05, 900, 500, 0.2, 0.3);
    return s;
}

// A germ is blasted: a fizzing burst with a falling pop.
Sound germCleaner() {
    Sound s(0.5);
    s.breath(0.0, 0.35, 0.7, 0.8);
    s.glide(0.0, 700, 200, 0.25, 0.5);
    return s;
}

// The germ killer's spray while it is held: a steady hiss with a gentle pulse.
Sound germRemover() {
    Sound s(1.0);
    for (int i = 0; i < 5; ++i) s.breath(i * 0.2, 0.22, 0.4, 0.85);
    return s;
}

// Cotton dabbing: soft muffled pats.
Sound cotton() {
    Sound s(1.0);
    for (int i = 0; i < 4; ++i) s.breath(i * 0.25, 0.12, 0.4, 0.2);
    return s;
}

// The band-aid pressed on: a light stick.
Sound bandage() {
    Sound s(0.35);
    s.breath(0.0, 0.1, 0.5, 0.6);
    s.bell(0.05, 660, 0.2, 0.4, 0.2);
    return s;
}

// The scissors while held: snips at an even pace.
Sound scissor() {
    Sound s(0.6);
    for (double t : {0.0, 0.3}) {
        s.breath(t, 0.04, 0.5, 1.0);
        s.glide(t, 3000, 2100, 0.035, 0.25);
    }
    return s;
}

// The clock's ticking: tick and tock, one second.
Sound clock() {
    Sound s(1.0);
    s.bell(0.0, 2000, 0.04, 0.5, 0);
    s.bell(0.5, 1500, 0.04, 0.5, 0);
    return s;
}

} // namespace

static const EffectGroup kPhase1Effects({
    {"palce back all tools sound", placeBack},
    {"Shower", shower},
    {"Vaccume", vacuum},
    {"stone", stone},
    {"Ice", ice},
    {"Spray", spray},
    {"Throan", thornOut},
    {"injection", injection},
    {"germ cleaner", germCleaner},
    {"germ remover", germRemover},
    {"Cotton", cotton},
    {"bandage", bandage},
    {"Scissor", scissor},
    {"clock", clock},
});
