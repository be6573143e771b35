#pragma once
// SceneCatalog: every scene of the game by its class name, so the launcher, the random-input
// run and the frame benchmark can start on any one of them without playing the ones before,
// and so the scenes can go to one another by name (common/SceneNavigation.hpp). It is the
// top floor of the game library: the one file that includes every scene (docs/rooms.md). A new
// scene adds its row to the table in SceneCatalog.cpp the day it exists.

#include "common/SceneNavigation.hpp"

#include <span>
#include <string_view>

// Every scene, in the order the game reaches them.
std::span<const SceneEntry> sceneCatalog();
// The entry called name, or nullptr.
const SceneEntry* findScene(std::string_view name);
// Puts the catalog in use for the scenes' switches by name; every host calls it before its
// first scene (calling it again changes nothing).
void useSceneCatalog();
