#include "Journal.hpp"

#include <cerrno>
#include <unistd.h>

namespace mendora::monkey {

void Journal::record(char kind, std::string_view text) {
    buffer_ += kind;
    buffer_ += ' ';
    // One record a line: a line break inside becomes a space.
    for (const char c : text) buffer_ += (c == '\n' || c == '\r') ? ' ' : c;
    buffer_ += '\n';
}

void Journal::flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // the supervisor is gone; nothing to tell
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

} // namespace mendora::monkey
