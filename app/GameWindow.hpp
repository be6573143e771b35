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

// SDL's video start, held while it lives (the window's own start then finds it done). SDL may
// fork a helper as it starts (D-Bus's autolaunch of a session bus); a fork while other threads
// run can leave the child waiting forever on a lock one of them held, and SDL waits on the
// child. The window mode therefore starts video before the launcher's first thread of its own
// (the title's pictures decoding ahead): one start in ten hung that way under the sanitizers.
class EarlyVideoStart {
public:
    EarlyVideoStart();
    ~EarlyVideoStart();
    EarlyVideoStart(const EarlyVideoStart&) = delete;
    EarlyVideoStart& operator=(const EarlyVideoStart&) = delete;

private:
    bool started_ = false;
};

} // namespace mendora::launcher
