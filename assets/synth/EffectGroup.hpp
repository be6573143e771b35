// The synthesiser's recipes by effect name. Each file of recipes adds its effects with a
// static object, so a new file needs no change anywhere else:
//   static const EffectGroup kPhase1Effects({{"Ice", ice}, {"Vaccum", vacuum}});
#pragma once

#include "Sound.hpp"

#include <initializer_list>
#include <utility>

namespace mendora::synth {

using EffectFn = Sound (*)();

struct EffectGroup {
    // Adds each (file name without extension, recipe) pair.
    EffectGroup(std::initializer_list<std::pair<const char*, EffectFn>> effects);
};

// The recipe for a name, or nullptr.
EffectFn findEffect(const char* name);
// A name that two recipes claim, or nullptr.
const char* duplicateEffect();

} // namespace mendora::synth
