// The second treatment scene's own tool sounds: the cream's squeeze (the third scene squeezes
// the same tube) and the knife's cut. Its other tool sounds are the first scene's.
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

} // namespace

static const EffectGroup kPhase2Effects({
    {"Cream-2", cream},
    {"knife", knife},
});
