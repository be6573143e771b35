#include "Options.hpp"

#include <cmath>
#include <cstdlib>

namespace mendora::launcher {

namespace {
bool parseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}
} // namespace

std::string usage() {
    return "usage: mendora [options]\n"
           "  (no options)          open the game in a window (640 x 960, resizable)\n"
           "  --headless            draw without a display (EGL, surfaceless)\n"
           "  --seconds N           headless: run N seconds of frames (fixed 1/60 s steps)\n"
           "  --screenshot FILE     headless: save the last frame as PNG\n"
           "  --frames-dir DIR      headless: save a frame every S seconds into DIR\n"
           "  --every S             the interval for --frames-dir (default 1)\n"
           "  --draw-every-frame    headless: draw every frame, not only those saved\n"
           "  --input FILE          headless: play timed input from FILE, one event a line:\n"
           "                        'seconds kind id x y' with kind down, move, up, cancel\n"
           "                        or back, x and y in design points, or\n"
           "                        'seconds message NAME' (a platform message); # comments\n"
           "  --size WxH            window or frame size in pixels (default 640x960)\n"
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
    auto fail = [&](const std::string& message) -> std::optional<Options> {
        if (error) *error = message;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            o.help = true;
        } else if (a == "--seconds") {
            if (!value(v) || !parseNumber(v, o.seconds) || o.seconds < 0)
                return fail("--seconds needs a number of seconds (0 or more)");
        } else if (a == "--every") {
            if (!value(v) || !parseNumber(v, o.every) || o.every <= 0)
                return fail("--every needs a number of seconds above 0");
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
            if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene's name");
        } else if (a == "--girl") {
            if (!value(v) || (v != "1" && v != "2")) return fail("--girl needs 1 or 2");
            o.girl = v == "1" ? 1 : 2;
        } else if (a == "--size") {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            if (!value(v) || std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 ||
                x != 'x' || w < 1 || h < 1 || w > 8192 || h > 8192)
                return fail("--size needs WIDTHxHEIGHT in pixels, e.g. 640x960");
            o.width = w;
            o.height = h;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    if (!o.headless && (!o.screenshot.empty() || !o.framesDir.empty() || o.seconds > 0 ||
                        !o.input.empty() || o.drawEveryFrame))
        return fail("--seconds, --screenshot, --frames-dir, --input and --draw-every-frame go "
                    "with --headless");
    if (o.demo && (!o.scene.empty() || o.girl != 0))
        return fail("--scene and --girl start the game, not the demo");
    return o;
}

} // namespace mendora::launcher
