/*
 * Turns the launcher's options into a factory that builds the game application later. A scene name
 * is looked up at once, so an unknown one fails here and not when the factory runs.
 */
#include "GameStart.hpp"

#include "app/SceneCatalog.hpp"
#include "shell/GameApp.hpp"

namespace mendora::launcher {

std::optional<AppFactory> gameFactory(const Options& options, std::string* error) {
    // The scenes go to one another by name through the catalog.
    useSceneCatalog();
    GameApp::SceneFactory start = nullptr;
    if (!options.scene.empty()) {
        const SceneEntry* entry = findScene(options.scene);
        if (!entry) {
            if (error) {
                *error = "unknown scene '" + options.scene + "'; the scenes are:";
                for (const SceneEntry& known : sceneCatalog())
                    *error += std::string(" ") + known.name;
            }
            return std::nullopt;
        }
        start = entry->make;
    }
    // Copied, so that the factory does not depend on the options still existing when it is called.
    const int girl = options.girl;
    return AppFactory([start, girl]() -> std::unique_ptr<stagekit::Application> {
        return std::make_unique<GameApp>(start, girl);
    });
}

} // namespace mendora::launcher
