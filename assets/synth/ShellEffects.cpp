// The sound effects of the game shell and the girl: buttons, sparkles, the title's jingle and
// the giggle.
#include "EffectGroup.hpp"

using mendora::synth::EffectGroup;
using mendora::synth::Sound;

namespace {

// A round, soft pop: a quick downward glide.
Sound button() {
    Sound s(0.16);
    s.glide(0.0, 1250, 420, 0.12, 0.8);
    s.bell(0.0, 1800, 0.05, 0.15, 0);
    return s;
}

// A lighter two-note blip for the menu and settings buttons.
Sound otherButton() {
    Sound s(0.22);
    s.bell(0.0, 784, 0.12, 0.6, 0.2);
    s.bell(0.07, 1175, 0.14, 0.6, 0.2);
    return s;
}

// Sparkles: a shower of high bell notes climbing a major pentatonic scale.
Sound sparkle() {
    Sound s(1.0);
    const double notes[] = {1047, 1175, 1319, 1568, 1760, 2093, 2349, 2637, 3136, 3520};
    for (int i = 0; i < 10; ++i) s.bell(0.02 + i * 0.06, notes[i], 0.35, 0.35, 0.4);
    s.breath(0.0, 0.7, 0.05, 0.9);
    return s;
}

// The title's jingle: a bright arpeggio that lands on a chord.
Sound titleJingle() {
    Sound s(1.5);
    const double notes[] = {523, 659, 784, 1047};
    for (int i = 0; i < 4; ++i) s.bell(i * 0.11, notes[i], 0.45, 0.5, 0.35);
    for (double f : {523.0, 659.0, 784.0, 1047.0}) s.bell(0.5, f, 0.95, 0.3, 0.35);
    s.bell(0.5, 2093, 0.6, 0.12, 0);
    return s;
}

// A child's giggle: "hee-hee-hee" bursts that fall in pitch; it starts and ends in silence so
// that it loops cleanly.
Sound laugh() {
    Sound s(1.05);
    for (int i = 0; i < 5; ++i) {
        const double t = 0.06 + i * 0.18;
        s.breath(t - 0.03, 0.05, 0.12, 0.6);
        s.vowel(t, 0.12, 520 - i * 25, 470 - i * 25, 420, 2500, 0.9);
    }
    return s;
}

} // namespace

static const EffectGroup kShellEffects({
    {"Button", button},
    {"other button", otherButton},
    {"Partical", sparkle},
    {"Title_Sound2", titleJingle},
    {"Laugh", laugh},
});
