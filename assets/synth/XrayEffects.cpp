// The x-ray machine's sounds: its steady hum while the viewer is up, the zap of the shot.
#include "EffectGroup.hpp"

using mendora::synth::EffectGroup;
using mendora::synth::Sound;

namespace {

// A soft electric hum: a low tone with a buzz above it and a faint hiss, steady from start to
// end so that it loops without a bump.
Sound machineHum() {
    Sound s(2.0);
    for (int i = 0; i < 4; ++i) {
        s.glide(i * 0.5, 110, 110, 0.5, 0.35);
        s.glide(i * 0.5, 220, 220, 0.5, 0.15);
        s.glide(i * 0.5, 330, 332, 0.5, 0.06);
    }
    s.breath(0.0, 2.0, 0.05, 0.6);
    s.softEdges(8);
    s.normalise(0.5);
    return s;
}

// The shot: a bright falling sweep with a crackle of noise.
Sound zap() {
    Sound s(0.45);
    s.glide(0.0, 2400, 300, 0.35, 0.7);
    s.breath(0.0, 0.2, 0.3, 1.0);
    s.bell(0.05, 1568, 0.3, 0.3, 0.2);
    s.normalise(0.8);
    return s;
}

} // namespace

static const EffectGroup kXrayEffects({
    {"x ray machine", machineHum},
    {"x ray", zap},
});
