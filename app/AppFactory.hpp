#pragma once
// The application that the launcher starts: the game's when it is linked in, else the demo's.

#include "stagekit/core/Application.hpp"

#include <memory>
#include <string>

// A new application object (not launched yet).
std::unique_ptr<stagekit::Application> makeApplication();
// What the platform's banner native does in this build: the game squeezes its scene to the
// reported percentage; the demo has no banner.
void bannerNative(const std::string& percent);
