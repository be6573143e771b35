// The nail salon's sound effects: the tool's shimmer, the chooser's tick and the sticker's
// press.
#include "EffectGroup.hpp"

using mendora::synth::EffectGroup;
using mendora::synth::Sound;

namespace {

// A tool opens its chooser: a quick glissando of soft bells, like a shake of glitter.
Sound selectionShimmer() {
    Sound s(0.7);
    const double notes[] = {1319, 1568, 1760, 2093, 2637};
    for (int i = 0; i < 5; ++i) s.bell(i * 0.05, notes[i], 0.3, 0.3, 0.3);
    s.breath(0.0, 0.35, 0.04, 0.95);
    return s;
}

// A bottle or a tattoo is tapped: a bright, short wooden tick.
Sound pointerTick() {
    Sound s(0.14);
    s.glide(0.0, 1800, 1100, 0.06, 0.7);
    s.bell(0.0, 2600, 0.08, 0.2, 0);
    return s;
}

// A sticker goes on the hand: a soft press and a little sparkle.
Sound stickerPress() {
    Sound s(0.6);
    s.breath(0.0, 0.08, 0.5, 0.4);
    s.glide(0.0, 300, 180, 0.1, 0.6);
    s.bell(0.12, 2093, 0.3, 0.3, 0.3);
    s.bell(0.2, 2637, 0.3, 0.25, 0.3);
    return s;
}

} // namespace

static const EffectGroup kSalonEffects({
    {"nail polish selection color", selectionShimmer},
    {"nail polish pointer", pointerTick},
    {"tattoo applying", stickerPress},
});
