/*
 * Finds scenes by name in a fixed table of function pointers, so no scene is built until a caller
 * runs an entry's make.
 */
#include "shell/SceneCatalog.hpp"

#include "phase1/Limbwick_Phase1.hpp"
#include "phase2/Limbwick_Phase2.hpp"
#include "shell/HelloWorldScene.hpp"
#include "shell/Lvel_screen.hpp"
#include "studio/Design.hpp"

namespace {
const SceneEntry kScenes[] = {
    {"HelloWorld", &HelloWorld::scene},
    {"Lvel_screen", &Lvel_screen::scene},
    {"Limbwick_Phase1", &Limbwick_Phase1::scene},
    {"Limbwick_Phase2", &Limbwick_Phase2::scene}, // the stand-in until the scene is built
    {"Design", &Design::scene},
};
} // namespace

std::span<const SceneEntry> sceneCatalog() {
    return kScenes;
}

const SceneEntry* findScene(std::string_view name) {
    for (const SceneEntry& entry : kScenes) {
        // Compares the characters, not the pointers, and upper and lower case differ.
        if (name == entry.name) return &entry;
    }
    return nullptr;
}
