/*
 * Holds the fixed table of scene names and entry functions, which is listed whole, searched by
 * name or handed to SceneNavigation.
 */
#include "app/SceneCatalog.hpp"

#include "phase1/Limbwick_Phase1.hpp"
#include "phase2/Limbwick_Phase2.hpp"
#include "phase3/Limbwick_Phase3.hpp"
#include "salon/NailPolish.hpp"
#include "shell/HelloWorldScene.hpp"
#include "shell/Lvel_screen.hpp"
#include "studio/Design.hpp"

namespace {
const SceneEntry kScenes[] = {
    {"HelloWorld", &HelloWorld::scene},
    {"Lvel_screen", &Lvel_screen::scene},
    {"Limbwick_Phase1", &Limbwick_Phase1::scene},
    {"Limbwick_Phase2", &Limbwick_Phase2::scene},
    {"Limbwick_Phase3", &Limbwick_Phase3::scene},
    {"NailPolish", &NailPolish::scene},
    {"Design", &Design::scene},
};
} // namespace

// The span views the static table, so it stays valid and needs no freeing.
std::span<const SceneEntry> sceneCatalog() {
    return kScenes;
}

const SceneEntry* findScene(std::string_view name) {
    // Compares the characters, case included: "design" does not find "Design".
    for (const SceneEntry& entry : kScenes) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

void useSceneCatalog() {
    SceneNavigation::use(kScenes);
}
