/*
 * Collects effect functions by name as static groups are constructed, then answers lookups.
 */
#include "EffectGroup.hpp"

#include <map>
#include <string>

namespace mendora::synth {

namespace {
struct Recipes {
    std::map<std::string, EffectFn> byName;
    std::string duplicate;
};
Recipes& recipes() {
    // Built on first use, so groups in other files can register in whatever order their statics
    // are initialised.
    static Recipes all;
    return all;
}
} // namespace

EffectGroup::EffectGroup(std::initializer_list<std::pair<const char*, EffectFn>> effects) {
    for (const auto& [name, fn] : effects) {
        // A repeated name keeps its first recipe; the latest clash is remembered.
        if (!recipes().byName.emplace(name, fn).second) recipes().duplicate = name;
    }
}

EffectFn findEffect(const char* name) {
    const auto it = recipes().byName.find(name);
    return it == recipes().byName.end() ? nullptr : it->second;
}

const char* duplicateEffect() {
    return recipes().duplicate.empty() ? nullptr : recipes().duplicate.c_str();
}

} // namespace mendora::synth
