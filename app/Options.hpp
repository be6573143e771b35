#pragma once
// The launcher's command line.

#include <optional>
#include <string>
#include <vector>

namespace mendora::launcher {

// The longest run (and the longest --every) the launcher takes: a day of play, 5,184,000
// frames. The run turns seconds into a count of frames; far beyond a day (1e308 s) that count
// no longer fits, and no session is that long.
inline constexpr double kMaxRunSeconds = 24 * 60 * 60;

struct Options {
    bool headless = false;
    bool fullscreen = false; // the window starts full screen (F11 toggles it)
    bool demo = false;       // the demo scene even when the game is linked
    bool help = false;
    double seconds = 0;     // headless: how long to run (0: one frame)
    std::string screenshot; // headless: the last frame as PNG
    std::string framesDir;  // headless: a frame every `every` seconds into this directory
    double every = 1;
    // headless: rasterise every frame, as a window does; by default only the frames that are
    // saved are drawn (the others run the same step and nobody sees them)
    bool drawEveryFrame = false;
    std::string input; // a script of timed input events
    int width = 640;   // the frame size in pixels, and the largest window that fits the screen
    int height = 960;
    bool sizeGiven = false; // --size: the window opens at exactly this size, fitting or not
    std::string assets;     // the asset directory, instead of the one beside the executable
    std::string data;       // the writable directory, instead of the user's data directory
    std::string scene;      // developer start: the scene (its class name) to start on
    int girl = 0;           // developer start: the chosen girl (1 or 2; 0 leaves the default)
};

// Parses argv; nothing and a message in *error when the line is wrong.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error);
// The --help text.
std::string usage();

} // namespace mendora::launcher
