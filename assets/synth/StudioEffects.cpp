// The design studio's effects: the snip of every strip and category tap, and the chime of the
// home button.
#include "EffectGroup.hpp"

using mendora::synth::EffectGroup;
using mendora::synth::Sound;

namespace {

// Two quick bright snips, like small scissors closing twice.
Sound snip() {
    Sound s(0.2);
    for (double t : {0.0, 0.08}) {
        s.breath(t, 0.035, 0.5, 1.0);
        s.glide(t, 3200, 2200, 0.03, 0.25);
    }
    return s;
}

// A rising two-note chime for leaving the studio.
Sound objectSelect() {
    Sound s(0.45);
    s.bell(0.0, 988, 0.25, 0.5, 0.3);
    s.bell(0.09, 1319, 0.32, 0.5, 0.3);
    return s;
}

} // namespace

static const EffectGroup kStudioEffects({
    {"S_Scissor", snip},
    {"S_Object Select", objectSelect},
});
