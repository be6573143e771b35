#pragma once
// The application that the launcher starts: the game's when it is linked in, else the demo's.

#include "stagekit/Application.hpp"

#include <memory>

// A new application object (not launched yet).
std::unique_ptr<stagekit::Application> makeApplication();
