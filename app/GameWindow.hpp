#pragma once
// The game's desktop window: sized to the screen (WindowFit), centred in the display's usable
// area, with the game's icon, full screen when asked; F11 toggles full screen.

#include "Options.hpp"

#include "stagekit/render/WindowContext.hpp"

#include <memory>
#include <string>

struct SDL_Window;

namespace mendora::launcher {

// The picture the asset build draws for the window's icon.
inline constexpr const char* kWindowIconFile = "Window_Icon.png";

// Opens the window for the options: --size as given, else the fitted size; null with the
// reason in *error when no window can be opened.
std::unique_ptr<stagekit::WindowContext> openGameWindow(const Options& options, std::string* error);
// Switches between the window and full screen (the desktop's resolution, no mode change).
void toggleFullscreen(SDL_Window* window);

} // namespace mendora::launcher
