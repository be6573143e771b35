#include "stagekit/core/Log.hpp"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace stagekit {

namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
// Lines come from any thread (the picture writer's, the decoding pool's): the sink is set,
// read and called under this lock, so a test's sink sees one line at a time.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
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
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        if (sink()) {
            sink()(text);
            return;
        }
    }
    // A text of several lines keeps its words, and every line of it carries the tag, so that
    // each line on the terminal can be told from another program's. A final newline ends the
    // last line; it does not start an empty one.
    const std::string prefix = tag() + ": ";
    std::string out;
    for (;;) {
        const std::size_t end = text.find('\n');
        out += prefix;
        out += text.substr(0, end);
        out += '\n';
        if (end == std::string_view::npos || end + 1 == text.size()) break;
        text.remove_prefix(end + 1);
    }
    // One write: the lines of one text stay together even when another thread logs too.
    std::fwrite(out.data(), 1, out.size(), stderr);
}

void Log::setSink(Sink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

void Log::setTag(std::string t) {
    tag() = std::move(t);
}

} // namespace stagekit
