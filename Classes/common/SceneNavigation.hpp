#pragma once
// SceneNavigation: how the scenes go to one another. A scene names the one it goes to (the
// title's play button, the choice, each Next and Back) and gets a new one from the scene table
// in use; no scene includes another room's scene, so the scene rooms stand side by side. The
// host puts the game's table in use once, before the first scene switch: the launcher, the
// Java side's load hook, the random-input run, the benchmarks and the tests
// (app/SceneCatalog.hpp holds the table; docs/rooms.md).

#include <span>
#include <string_view>

namespace stagekit {
class Scene;
}

struct SceneEntry {
    const char* name;           // the scene's class name ("HelloWorld", "Lvel_screen", ...)
    stagekit::Scene* (*make)(); // its static scene(): a new scene holding a new layer
};

// The names the scenes ask for: their class names, as the table holds them.
namespace scene_names {
inline constexpr std::string_view kTitle = "HelloWorld";
inline constexpr std::string_view kChoice = "Lvel_screen";
inline constexpr std::string_view kFirstTreatment = "Limbwick_Phase1";
inline constexpr std::string_view kSecondTreatment = "Limbwick_Phase2";
inline constexpr std::string_view kThirdTreatment = "Limbwick_Phase3";
inline constexpr std::string_view kSalon = "NailPolish";
inline constexpr std::string_view kStudio = "Design";
} // namespace scene_names

class SceneNavigation {
public:
    // Puts a table in use; it is kept by reference, so it must outlive every switch (the
    // game's is a static table).
    static void use(std::span<const SceneEntry> scenes);
    // The table in use (empty until one is put in use).
    static std::span<const SceneEntry> scenes();
    // The entry of the table in use called name, or nullptr.
    static const SceneEntry* find(std::string_view name);
    // A new scene called name. A name the table lacks (a host that put no table in use) is
    // said in the log and gives an empty scene, so the switch still has a scene to go to.
    static stagekit::Scene* scene(std::string_view name);
};
