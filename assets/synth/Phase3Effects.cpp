// The third treatment scene's own sound effect: the cream squeezed from the tube. Its other
// tool sounds are the first scene's.
#include "EffectGroup.hpp"

using mendora::synth::EffectGroup;
using mendora::synth::Sound;

namespace {

// The cream squeezed out: a soft, rising squish.
Sound cream() {
    Sound s(0.9);
    s.glide(0.0, 180, 320, 0.6, 0.5);
    s.breath(0.05, 0.7, 0.3, 0.4);
    return s;
}

} // namespace

static const EffectGroup kPhase3Effects({
    {"Cream-2", cream},
});
