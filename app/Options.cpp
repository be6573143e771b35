/*
 * Turns the launcher's arguments into an Options value or one line of error text, and builds the
 * help text. parseOptions walks the arguments once from left to right; an option that takes a
 * value also consumes the next argument, and a repeated option overwrites the earlier one.
 * Combinations are checked after the walk, so the order of the options does not matter to them.
 * The first problem found ends the parse. The checks, the messages and the help all take the
 * limit's number from kMaxRunSeconds.
 */
#include "Options.hpp"

#include <cmath>
#include <cstdlib>

namespace mendora::launcher {

namespace {
// The whole text must be one finite number. strtod leaves end at the first character it cannot
// use, so "5s" stops at the s and is refused; "inf", "nan" and the overflowing "1e999" are read
// but fail isfinite. out is written even when the result is false.
bool parseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // Empty text needs its own test: end then points at the terminating null, which would pass for
    // a complete parse.
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

// "86400": the limit as the --help text writes it.
std::string limitText() {
    // The cast drops the decimals: to_string on the double itself would give "86400.000000".
    return std::to_string(static_cast<long>(kMaxRunSeconds));
}
} // namespace

// Only the number follows kMaxRunSeconds; the words "a day", here and in the error messages, are
// fixed text to change by hand with it.
std::string usage() {
    const std::string limit = limitText();
    return "usage: mendora [options]\n"
           "  (no options)          open the game in a window: 640 x 960, or the largest 2:3\n"
           "                        size that fits the screen; resizable, F11 toggles full\n"
           "                        screen, closing the window quits\n"
           "  --fullscreen          start the window full screen\n"
           "  --headless            draw without a display (EGL, surfaceless)\n"
           "  --seconds N           headless: run N seconds of frames (fixed 1/60 s steps);\n"
           "                        0 (the default) runs one frame; at most " +
           limit +
           " (a day)\n"
           "  --screenshot FILE     headless: save the last frame as PNG\n"
           "  --frames-dir DIR      headless: save a frame every S seconds into DIR\n"
           "  --every S             the interval for --frames-dir (default 1, at most " +
           limit +
           ")\n"
           "  --draw-every-frame    headless: draw every frame, not only those saved\n"
           "  --input FILE          headless: play timed input from FILE, one event a line\n"
           "                        (seconds from the start; # starts a comment):\n"
           "                          seconds down ID X Y     a finger touches at X, Y\n"
           "                          seconds move ID X Y     (design points, 320 x 480,\n"
           "                          seconds up ID X Y       y up), moves, and lifts\n"
           "                          seconds cancel ID       the finger is cancelled\n"
           "                          seconds back            the back key\n"
           "                          seconds message NAME    a platform message\n"
           "                          seconds background      the app leaves the screen\n"
           "                          seconds foreground      the app comes back\n"
           "                          seconds banner \"TEXT\"   the banner native's text\n"
           "                                                  (\\\", \\\\, \\xHH escapes;\n"
           "                                                  # written \\x23)\n"
           "  --size WxH            the frame size in pixels (default 640x960); the window\n"
           "                        opens at exactly this size\n"
           "  --assets DIR          read pictures, sounds and particle files from DIR\n"
           "  --data DIR            keep settings and the saved picture in DIR\n"
           "  --scene NAME          developer start: begin on the scene NAME (its class name,\n"
           "                        e.g. Lvel_screen) instead of the title\n"
           "  --girl 1|2            developer start: the girl chosen before the first scene\n"
           "  --demo                run the demo scene\n"
           "  --help                this text\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error) {
    Options o;
    // error may be null. The partly filled o is dropped, so a caller gets either complete options
    // or none.
    auto fail = [&](const std::string& message) -> std::optional<Options> {
        if (error) *error = message;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like: "--seconds -1" reaches the range check,
        // and "--input --demo" names a file called --demo. Stepping i keeps the loop from reading
        // the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (a == "--help" || a == "-h") {
            // Only a flag: parsing goes on, so a wrong option after --help still fails the whole
            // line.
            o.help = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--seconds") {
            if (!value(v) || !parseNumber(v, o.seconds) || o.seconds < 0)
                return fail("--seconds needs a number of seconds (0 or more)");
            // The limit itself passes: 86400 is accepted, 86400.5 is not.
            if (o.seconds > kMaxRunSeconds)
                return fail("--seconds " + v + " is longer than a run can be (at most " +
                            limitText() + " seconds, a day)");
        } else if (a == "--every") {
            if (!value(v) || !parseNumber(v, o.every) || o.every <= 0)
                return fail("--every needs a number of seconds above 0");
            if (o.every > kMaxRunSeconds)
                return fail("--every " + v + " is longer than a run can be (at most " +
                            limitText() + " seconds, a day)");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return fail("--screenshot needs a file name");
        } else if (a == "--frames-dir") {
            if (!value(o.framesDir)) return fail("--frames-dir needs a directory");
        } else if (a == "--input") {
            if (!value(o.input)) return fail("--input needs a file name");
        } else if (a == "--assets") {
            if (!value(o.assets) || o.assets.empty()) return fail("--assets needs a directory");
        } else if (a == "--data") {
            if (!value(o.data) || o.data.empty()) return fail("--data needs a directory");
        } else if (a == "--scene") {
            // Empty is refused because an empty scene means "not given" to the check against
            // --demo below.
            if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene's name");
        } else if (a == "--girl") {
            if (!value(v) || (v != "1" && v != "2")) return fail("--girl needs 1 or 2");
            // The text is compared as it stands, so "01" is refused; 0 stays free to mean that no
            // girl was chosen.
            o.girl = v == "1" ? 1 : 2;
        } else if (a == "--size") {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // Exactly three conversions must succeed: "640x960" gives 3, "640x" gives 2, and
            // "640x960p" gives 4 because extra catches the p. Each side must lie in 1 to 8192.
            if (!value(v) || std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 ||
                x != 'x' || w < 1 || h < 1 || w > 8192 || h > 8192)
                return fail("--size needs WIDTHxHEIGHT in pixels, e.g. 640x960");
            o.width = w;
            o.height = h;
            // Kept apart from the numbers, since "--size 640x960" equals the defaults and could
            // not be told from no --size at all.
            o.sizeGiven = true;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Waits until the loop is done, so "--seconds 5 --headless" is as good as the other order.
    if (!o.headless && (!o.screenshot.empty() || !o.framesDir.empty() || o.seconds > 0 ||
                        !o.input.empty() || o.drawEveryFrame))
        return fail("--seconds, --screenshot, --frames-dir, --input and --draw-every-frame go "
                    "with --headless");
    if (o.headless && o.fullscreen) return fail("--fullscreen is for the window, not --headless");
    if (o.demo && (!o.scene.empty() || o.girl != 0))
        return fail("--scene and --girl start the game, not the demo");
    return o;
}

} // namespace mendora::launcher
