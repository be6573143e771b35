// The sound effects the plaster designer plays besides the shared buttons and sparkles: the
// knife's snipping loop and the put-back chime when its button comes back.
#include "EffectGroup.hpp"

using mendora::synth::EffectGroup;
using mendora::synth::Sound;

namespace {

// Two quick metallic snips; silent at both ends so that it loops cleanly.
Sound snip() {
    Sound s(0.5);
    for (double t : {0.04, 0.26}) {
        s.breath(t, 0.05, 0.5, 1.0);
        s.bell(t, 3200, 0.06, 0.25, 0.5);
    }
    return s;
}

// A soft falling pair of notes: a tool is back in its place.
Sound putBack() {
    Sound s(0.4);
    s.bell(0.0, 988, 0.2, 0.5, 0.2);
    s.bell(0.1, 740, 0.25, 0.5, 0.2);
    return s;
}

} // namespace

static const EffectGroup kDesignerEffects({
    {"Scissor", snip},
    {"palce back all tools sound", putBack},
});
