/*
 * Finds scenes by name in the table last given to use() and builds them through the entry's make
 * function; until then every lookup misses.
 */
#include "common/SceneNavigation.hpp"

#include "stagekit/core/Log.hpp"
#include "stagekit/core/Scene.hpp"

#include <string>

namespace {
// Constant-initialised (empty), so a host may put its table in use from a static initialiser.
std::span<const SceneEntry> tableInUse;
} // namespace

void SceneNavigation::use(std::span<const SceneEntry> scenes) {
    tableInUse = scenes;
}

std::span<const SceneEntry> SceneNavigation::scenes() {
    return tableInUse;
}

const SceneEntry* SceneNavigation::find(std::string_view name) {
    for (const SceneEntry& entry : tableInUse) {
        // Compares the text, case included; with duplicate names the first entry wins.
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

stagekit::Scene* SceneNavigation::scene(std::string_view name) {
    if (const SceneEntry* entry = find(name)) return entry->make();
    // A string_view need not end in a null character, which %s relies on, hence the copy.
    const std::string missing(name);
    SKLOG("no scene called %s in the scene table: an empty scene instead", missing.c_str());
    return stagekit::Scene::create();
}
