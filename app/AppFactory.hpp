#pragma once
// The application that the launcher starts: the game's when it is linked in, else the demo's.

#include "stagekit/core/Application.hpp"

#include <memory>
#include <string>

// A new application object (not launched yet).
std::unique_ptr<stagekit::Application> makeApplication();
// What the game starts before the drawing context exists, where every frame is drawn (it
// reads and decodes its title's pictures while the GL context starts); scene is the scene
// the launch begins on, empty for the game's own first one. The game provides it.
void loadBeforeGraphics(const std::string& scene);
// What the platform's banner native does in this build: the game squeezes its scene to the
// reported percentage; the demo has no banner.
void bannerNative(const std::string& percent);
