// The sound effects the third treatment scene's tools make on the thumb: the germ blast, the
// injection's push, the knife's cut, the thorn coming out, the ice and the cotton rubbing
// (both loops, which start and end in silence so that they repeat cleanly).
#include "EffectGroup.hpp"

using mendora::synth::EffectGroup;
using mendora::synth::Sound;

namespace {

// A germ bursting: a quick pop and a falling fizz.
Sound germCleaner() {
    Sound s(0.6);
    s.glide(0.0, 520, 140, 0.12, 0.6);
    s.breath(0.05, 0.5, 0.4, 0.8);
    return s;
}

// The syringe emptied: a short, rising squeeze.
Sound injection() {
    Sound s(0.5);
    s.glide(0.0, 240, 520, 0.35, 0.45);
    s.breath(0.02, 0.4, 0.2, 0.6);
    return s;
}

// The knife's quick slice.
Sound knife() {
    Sound s(0.4);
    s.breath(0.0, 0.18, 0.7, 1.0);
    s.bell(0.05, 2600, 0.2, 0.25, 0.2);
    return s;
}

// The thorn popping out.
Sound thorn() {
    Sound s(0.4);
    s.glide(0.0, 700, 1400, 0.08, 0.6);
    s.bell(0.08, 1760, 0.25, 0.3, 0.3);
    return s;
}

// Ice rubbed on the skin: a cold, crisp hiss.
Sound ice() {
    Sound s(1.0);
    s.breath(0.02, 0.96, 0.35, 1.0);
    for (int i = 0; i < 5; ++i) s.bell(0.1 + i * 0.18, 3000 + 200 * (i % 2), 0.05, 0.1, 0);
    return s;
}

// Cotton dabbed: a soft, dull rub.
Sound cotton() {
    Sound s(0.8);
    s.breath(0.02, 0.76, 0.4, 0.15);
    return s;
}

} // namespace

static const EffectGroup kPhase3TouchEffects({
    {"germ cleaner", germCleaner},
    {"injection", injection},
    {"knife", knife},
    {"Throan", thorn},
    {"Ice", ice},
    {"Cotton", cotton},
});
