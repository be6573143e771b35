// mendora_synth OUT.wav NAME: synthesises the sound effect NAME (the file name without its
// extension) as a WAV file; the build then encodes it to the format the game names.
#include "Sound.hpp"

#include <cstdio>
#include <functional>
#include <map>
#include <string>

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

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mendora_synth OUT.wav NAME\n");
        return 2;
    }
    static const std::map<std::string, std::function<Sound()>> kEffects = {
        {"Button", button},    {"other button", otherButton},
        {"Partical", sparkle}, {"Title_Sound2", titleJingle},
        {"Laugh", laugh},
    };
    const auto it = kEffects.find(argv[2]);
    if (it == kEffects.end()) {
        std::fprintf(stderr, "mendora_synth: no effect named '%s'\n", argv[2]);
        return 1;
    }
    Sound s = it->second();
    s.softEdges(6);
    s.normalise(0.8);
    if (!s.writeWav(argv[1])) {
        std::fprintf(stderr, "mendora_synth: cannot write '%s'\n", argv[1]);
        return 1;
    }
    return 0;
}
