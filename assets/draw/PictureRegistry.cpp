/*
 * Collects the drawing groups that static objects hand in, and resolves a picture name to its
 * drawing function and the numbers in that name. Patterns are tried in the order they were added,
 * and the first full match wins.
 */
#include "PictureRegistry.hpp"

#include <cctype>

namespace mendora::art {

namespace {
std::vector<GroupFn>& groups() {
    // Built on first use, so a group in another source file can add itself whatever the
    // static-initialisation order.
    static std::vector<GroupFn> all;
    return all;
}
} // namespace

PictureGroup::PictureGroup(GroupFn fn) {
    groups().push_back(fn);
}

const std::vector<GroupFn>& pictureGroups() {
    return groups();
}

void PictureRegistry::add(std::string pattern, DrawFn fn) {
    entries_.push_back({std::move(pattern), std::move(fn)});
}

std::optional<std::pair<DrawFn, std::vector<int>>>
PictureRegistry::find(const std::string& name) const {
    for (const Entry& e : entries_) {
        if (auto nums = matchPattern(e.pattern, name)) return std::make_pair(e.fn, *nums);
    }
    return std::nullopt;
}

std::optional<std::vector<int>> matchPattern(const std::string& pattern, const std::string& name) {
    std::vector<int> nums;
    std::size_t p = 0, n = 0;
    while (p < pattern.size()) {
        if (pattern.compare(p, 2, "%d") == 0) {
            std::size_t start = n;
            int value = 0;
            while (n < name.size() && std::isdigit(static_cast<unsigned char>(name[n]))) {
                value = value * 10 + (name[n] - '0');
                ++n;
            }
            // A %d takes a whole run of digits, so "char12_face.png" gives 12; without a digit the
            // name does not match.
            if (n == start) return std::nullopt;
            nums.push_back(value);
            p += 2;
        } else {
            if (n >= name.size() || name[n] != pattern[p]) return std::nullopt;
            ++n;
            ++p;
        }
    }
    if (n != name.size()) return std::nullopt;
    return nums;
}

} // namespace mendora::art
