#pragma once
// Developer log lines. They go to standard error, every line with a tag ("mendora: "); tests
// capture them.

#include <functional>
#include <string>
#include <string_view>

namespace stagekit {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;
    // Writes one formatted line (printf-style).
    static void line(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Writes one text as it is; each of its lines gets the tag on standard error.
    static void write(std::string_view text);
    // Installs a sink that receives every line instead of standard error; empty restores it.
    static void setSink(Sink sink);
    // The tag written before each line on standard error.
    static void setTag(std::string tag);
};

} // namespace stagekit

// The developer log line of the game and the engine.
#define SKLOG(...) ::stagekit::Log::line(__VA_ARGS__)
