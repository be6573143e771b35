#pragma once
// ScenePreload: while a scene runs, the pictures of the scene that the game goes to next are
// read, decoded and uploaded (stagekit's PicturePreloader), so the switch and the next
// scene's set-up and first frame do not wait for them. Which scene follows which, and the
// pictures each one shows, are the tables of NextScenePictures.cpp; scenes are known by their
// layer's class name, as in the scene catalog.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stagekit {
class Scene;
}

struct NextScenePictures {
    const char* scene;                     // the scene that runs ("HelloWorld", ...)
    const char* next;                      // the scene it leads to as the game is played forwards
    std::span<const char* const> pictures; // what next shows; "%d" is the chosen girl
    // The girl is chosen in this scene: next's pictures of both girls are preloaded.
    bool girlChosenHere = false;
    // The sounds next plays that no scene before it has played, in the order it first plays
    // them (decoded off the main thread while scene runs, so their first plays find them).
    std::span<const char* const> sounds = {};
};

// The table, in the order the game reaches the scenes.
std::span<const NextScenePictures> nextScenePictures();
// The title's own pictures, in the order its set-up asks for them.
std::span<const char* const> titlePictures();
// Hands the title's pictures to the texture cache to read and decode, before the GL context
// starts (the launch, where every frame is drawn): the title has no scene before it to
// preload them in.
void decodeTitlePictures();
// The picture names to preload while scene runs, with the chosen girl filled in (both girls,
// each name girl 1's first, where the girl is chosen in it); empty for a scene with nothing
// after it.
std::vector<std::string> picturesAfter(std::string_view scene, int girl);
// The sounds to decode while scene runs (next's first sounds); empty for a scene with nothing
// after it.
std::vector<std::string> soundsAfter(std::string_view scene);
// The sounds scene plays first: its row's (where it is next), the title's own for the title,
// which has no scene before it to be decoded in.
std::vector<std::string> soundsOf(std::string_view scene);
// Starts the preloading of the pictures that follow scene (the girl chosen so far).
void preloadPicturesAfter(std::string_view scene);
// Asks the audio engine to decode the sounds ahead of their plays, when every frame is drawn
// (as the pictures: runs that draw on demand decode only what they play).
void preloadSounds(const std::vector<std::string>& sounds);
// The class name of the scene's layer (its first child), or empty.
std::string sceneClassName(stagekit::Scene* scene);
// Installs the scene-switch hook that starts the preloading once a scene has come in (once
// per process; later calls do nothing). The first scene comes in without a switch (the
// director's runWithScene): its launch asks for what follows it itself.
void installScenePreload();
