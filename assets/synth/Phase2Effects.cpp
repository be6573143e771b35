// The second treatment scene's tool sounds: the cream's squeeze and the knife's cut, and the
// first scene's tool sounds this scene plays too (the loops start and end in silence so that
// they loop cleanly).
#include "EffectGroup.hpp"

using mendora::synth::EffectGroup;
using mendora::synth::Sound;

namespace {

// A soft squelch: a low breathy push with a sliding bubble.
Sound cream() {
    Sound s(0.8);
    s.breath(0.0, 0.6, 0.25, 0.3);
    s.glide(0.05, 220, 140, 0.5, 0.4);
    s.glide(0.45, 300, 500, 0.2, 0.25);
    return s;
}

// A quick bright swish.
Sound knife() {
    Sound s(0.35);
    s.breath(0.0, 0.25, 0.4, 1.0);
    s.glide(0.0, 2600, 1400, 0.2, 0.15);
    return s;
}

Sound rub() {
    Sound s(0.8);
    for (int i = 0; i < 4; ++i) s.breath(0.05 + i * 0.18, 0.12, 0.3, 0.5);
    return s;
}

Sound ice() {
    Sound s(0.9);
    for (int i = 0; i < 6; ++i) s.bell(0.05 + i * 0.13, 2400 + 300 * (i % 3), 0.1, 0.25, 0.2);
    return s;
}

Sound snip() {
    Sound s(0.3);
    s.breath(0.0, 0.06, 0.5, 1.0);
    s.bell(0.03, 3200, 0.08, 0.3, 0.1);
    return s;
}

Sound water() {
    Sound s(1.2);
    s.breath(0.05, 1.1, 0.35, 0.8);
    return s;
}

Sound spray() {
    Sound s(0.4);
    s.breath(0.0, 0.3, 0.45, 1.0);
    return s;
}

Sound vacuum() {
    Sound s(1.0);
    s.breath(0.05, 0.9, 0.3, 0.4);
    s.glide(0.05, 180, 190, 0.9, 0.2);
    return s;
}

Sound stick() {
    Sound s(0.3);
    s.glide(0.0, 600, 300, 0.15, 0.4);
    return s;
}

Sound tick() {
    Sound s(1.0);
    s.bell(0.1, 2000, 0.05, 0.4, 0);
    s.bell(0.6, 1700, 0.05, 0.4, 0);
    return s;
}

Sound pop() {
    Sound s(0.4);
    s.glide(0.0, 900, 200, 0.2, 0.5);
    s.breath(0.0, 0.15, 0.2, 0.8);
    return s;
}

Sound fizz() {
    Sound s(1.0);
    s.breath(0.05, 0.9, 0.3, 0.9);
    return s;
}

Sound prick() {
    Sound s(0.3);
    s.bell(0.0, 2800, 0.1, 0.35, 0.1);
    return s;
}

Sound chime() {
    Sound s(0.6);
    s.bell(0.0, 1319, 0.3, 0.4, 0.3);
    s.bell(0.12, 1568, 0.4, 0.4, 0.3);
    return s;
}

} // namespace

static const EffectGroup kPhase2Effects({
    {"Cream-2", cream},
    {"knife", knife},
    {"Cotton", rub},
    {"Ice", ice},
    {"Scissor", snip},
    {"Shower", water},
    {"Spray", spray},
    {"Vaccume", vacuum},
    {"bandage", stick},
    {"clock", tick},
    {"germ cleaner", pop},
    {"germ remover", fizz},
    {"injection", prick},
    {"palce back all tools sound", chime},
});
