/*
 * Formats text in two passes, one to measure and one to write, and wraps the result in an
 * auto-released string object.
 */
#include "kit/NUVString.hpp"

#include <cstdarg>
#include <cstdio>

NUVString* NUVString::create(std::string text) {
    auto* string = new NUVString(std::move(text));
    string->autorelease();
    return string;
}

NUVString* NUVString::stringWithFormat(const char* format, ...) {
    if (!format) return create({});
    va_list args;
    va_start(args, format);
    va_list sizing;
    // vsnprintf uses up its argument list, so measuring works on a copy and args stays unread for
    // the writing pass.
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string text;
    if (length > 0) {
        // Formatted into a buffer of the measured size, so no pattern can overrun it.
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return create(std::move(text));
}
