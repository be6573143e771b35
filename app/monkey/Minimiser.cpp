/*
 * Tries the empty script first, then repeatedly cuts the current script into chunks and keeps the
 * first shorter version that still fails. The cuts get finer when no chunk can go, until they are
 * single lines or the tries run out.
 */
#include "Minimiser.hpp"

#include <algorithm>

namespace mendora::monkey {

Minimised minimise(const std::vector<std::string>& lines,
                   const std::function<bool(const std::vector<std::string>&)>& stillFails,
                   int maxTries) {
    Minimised result{lines, 0, false};
    // A failure that needs no input at all says the most.
    if (!lines.empty() && maxTries > 0) {
        ++result.tries;
        if (stillFails({})) return {{}, result.tries, true};
    }
    std::size_t chunks = 2;
    while (result.lines.size() >= 2) {
        const std::size_t size = result.lines.size();
        chunks = std::min(chunks, size);
        bool dropped = false;
        // Each chunk in turn, from the end: late events are the likeliest to be spare.
        for (std::size_t c = chunks; c-- > 0;) {
            if (result.tries >= maxTries) return result;
            // Integer bounds cover every line once, even when uneven: 5 lines in 2 chunks give 0-2
            // and 2-5.
            const std::size_t begin = size * c / chunks;
            const std::size_t end = size * (c + 1) / chunks;
            std::vector<std::string> rest(result.lines.begin(), result.lines.begin() + begin);
            rest.insert(rest.end(), result.lines.begin() + end, result.lines.end());
            ++result.tries;
            if (stillFails(rest)) {
                result.lines = std::move(rest);
                dropped = true;
                break;
            }
        }
        if (dropped) {
            // One chunk is gone, so one fewer keeps the chunk size about the same.
            chunks = std::max<std::size_t>(chunks - 1, 2);
        } else if (chunks >= size) {
            // Every chunk was a single line and none could be dropped.
            result.minimal = true;
            return result;
        } else {
            chunks = std::min(size, chunks * 2);
        }
    }
    result.minimal = true;
    return result;
}

} // namespace mendora::monkey
