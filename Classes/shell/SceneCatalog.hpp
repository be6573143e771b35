#pragma once
// SceneCatalog: every scene of the game by its class name, so the launcher, the random-input
// run and the frame benchmark can start on any one of them without playing the ones before.
// A new scene adds its row to the table in SceneCatalog.cpp the day it exists.

#include <span>
#include <string_view>

namespace stagekit {
class Scene;
}

struct SceneEntry {
    const char* name;           // the scene's class name ("HelloWorld", "Lvel_screen", ...)
    stagekit::Scene* (*make)(); // its static scene(): a new scene holding a new layer
};

// Every scene, in the order the game reaches them.
std::span<const SceneEntry> sceneCatalog();
// The entry called name, or nullptr.
const SceneEntry* findScene(std::string_view name);
