/*
 * Formats a message and hands it to the installed sink or, when there is none, prints it to stderr
 * behind the tag.
 */
#include "stagekit/Log.hpp"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace stagekit {

namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
std::string& tag() {
    static std::string t = "mendora";
    return t;
}
} // namespace

void Log::line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up an argument list, so the first pass reads a copy and the second pass the
    // original.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        // One extra char for the terminator that vsnprintf writes; the second resize drops it. For
        // "ab", n is 2 and the buffer 3.
        text.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<std::size_t>(n));
    }
    va_end(args);
    write(text);
}

void Log::write(std::string_view text) {
    if (sink()) {
        sink()(text);
        return;
    }
    std::fprintf(stderr, "%s: %.*s\n", tag().c_str(), static_cast<int>(text.size()), text.data());
}

void Log::setSink(Sink s) {
    sink() = std::move(s);
}

void Log::setTag(std::string t) {
    tag() = std::move(t);
}

} // namespace stagekit
