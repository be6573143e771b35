// mendora_synth OUT.wav NAME: synthesises the sound effect NAME (the file name without its
// extension) as a WAV file; the build then encodes it to the format the game names.
#include "EffectGroup.hpp"

#include <cstdio>

using namespace mendora::synth;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mendora_synth OUT.wav NAME\n");
        return 2;
    }
    if (const char* twice = duplicateEffect()) {
        std::fprintf(stderr, "mendora_synth: effect '%s' has two recipes\n", twice);
        return 1;
    }
    const EffectFn recipe = findEffect(argv[2]);
    if (!recipe) {
        std::fprintf(stderr, "mendora_synth: no effect named '%s'\n", argv[2]);
        return 1;
    }
    Sound s = recipe();
    s.softEdges(6);
    s.normalise(0.8);
    if (!s.writeWav(argv[1])) {
        std::fprintf(stderr, "mendora_synth: cannot write '%s'\n", argv[1]);
        return 1;
    }
    return 0;
}
