/*
 * Expands name patterns such as "a%d.png" into full lists of names. Range text is parsed into
 * numbers, and each %d in a pattern is then filled from its own range, in order.
 */
#include "AssetRange.hpp"

#include <cctype>
#include <charconv>

namespace mendora::assets {

namespace {
std::optional<int> number(std::string_view s) {
    int v = 0;
    if (s.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up, so "12a" is refused.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}
} // namespace

std::optional<std::vector<int>> parseRange(std::string_view text) {
    std::vector<int> out;
    // "1-3,7" gives 1, 2, 3, 7. A trailing comma leaves an empty item, which fails the whole text.
    while (true) {
        const auto comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const auto dash = item.find('-');
        if (dash == std::string_view::npos) {
            auto n = number(item);
            if (!n) return std::nullopt;
            out.push_back(*n);
        } else {
            // The split is at the first dash, so "-5" has an empty left side and is refused.
            auto a = number(item.substr(0, dash));
            auto b = number(item.substr(dash + 1));
            // A reversed or huge range is a typing mistake, not a list of names.
            if (!a || !b || *b < *a || *b - *a > 10000) return std::nullopt;
            for (int i = *a; i <= *b; ++i) out.push_back(i);
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

int countConversions(std::string_view pattern) {
    int n = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        if (i + 1 < pattern.size() && pattern[i + 1] == 'd') {
            ++n;
            ++i;
        } else {
            // Anything but %d after a percent sign, or nothing at all, makes the pattern invalid.
            return -1;
        }
    }
    return n;
}

std::vector<std::string> expandPattern(const std::string& pattern,
                                       const std::vector<std::vector<int>>& ranges) {
    // Starts with one empty name to extend; an empty list would stay empty.
    std::vector<std::string> names{""};
    std::size_t which = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "%d") == 0 && which < ranges.size()) {
            std::vector<std::string> next;
            // Later ranges vary fastest: {1,2} and {3,4} in "%d_%d" give 1_3, 1_4, 2_3, 2_4.
            for (const std::string& prefix : names) {
                for (int v : ranges[which]) next.push_back(prefix + std::to_string(v));
            }
            names = std::move(next);
            ++which;
            ++i;
        } else {
            for (std::string& n : names) n += pattern[i];
        }
    }
    return names;
}

} // namespace mendora::assets
