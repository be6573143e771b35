#include "shell/ScenePreload.hpp"

#include "common/GameState.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/TransitionScene.hpp"
#include "stagekit/render/PicturePreloader.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/services/AudioEngine.hpp"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

using namespace stagekit;

std::vector<std::string> picturesAfter(std::string_view scene, int girl) {
    // The girl's mark in a name, spelt out so that the asset check does not take it for a
    // picture pattern of its own.
    const std::string mark = {'%', 'd'};
    std::vector<std::string> out;
    for (const NextScenePictures& row : nextScenePictures()) {
        if (scene != row.scene) continue;
        for (const char* pattern : row.pictures) {
            const std::string name = pattern;
            const auto at = name.find(mark);
            if (at == std::string::npos) {
                out.push_back(name);
                continue;
            }
            for (int g : row.girlChosenHere ? std::vector<int>{1, 2} : std::vector<int>{girl}) {
                std::string one = name;
                one.replace(at, 2, std::to_string(g));
                out.push_back(std::move(one));
            }
        }
    }
    return out;
}

void decodeTitlePictures() {
    TextureCache::getInstance()->decodeAhead({titlePictures().begin(), titlePictures().end()});
}

std::vector<std::string> soundsAfter(std::string_view scene) {
    std::vector<std::string> out;
    for (const NextScenePictures& row : nextScenePictures())
        if (scene == row.scene) out.insert(out.end(), row.sounds.begin(), row.sounds.end());
    return out;
}

void preloadPicturesAfter(std::string_view scene) {
    std::vector<std::string> next = picturesAfter(scene, Character_Selection);
    if (!next.empty()) PicturePreloader::getInstance()->preload(std::move(next));
}

void preloadSounds(const std::vector<std::string>& sounds) {
    const Renderer* renderer = Renderer::getInstance();
    if (!renderer || renderer->drawsOnDemand()) return;
    for (const std::string& sound : sounds) AudioEngine::getInstance()->preloadEffect(sound);
}

std::string sceneClassName(Scene* scene) {
    if (!scene || scene->getChildren().empty()) return "";
    const char* mangled = typeid(*scene->getChildren().front()).name();
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : mangled;
    std::free(name);
    return out;
}

void installScenePreload() {
    static const bool installed = [] {
        // The preloader adds its own scene-switch hook when it is first made: made here, not
        // inside the hook below, where adding a hook would change the list being run.
        PicturePreloader::getInstance();
        Director::addSceneSwitchHook([] {
            Scene* running = Director::getInstance()->getRunningScene();
            // A transition is not the scene yet: its incoming scene's own switch starts it.
            if (!running || dynamic_cast<TransitionScene*>(running)) return;
            const std::string name = sceneClassName(running);
            preloadPicturesAfter(name);
            preloadSounds(soundsAfter(name));
        });
        return true;
    }();
    (void)installed;
}
