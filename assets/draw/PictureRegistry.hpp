// Maps a picture's file name to the function that draws it. Names with numbers in them
// ("char%d_lips_%d.png") are registered once as a pattern; the numbers reach the function.
#pragma once

#include "Painter.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mendora::art {

struct Picture {
    std::string name;
    int width = 0, height = 0;
    std::vector<int> numbers; // the values of the pattern's %d, in order
    // The first number: the girl for every "char..." picture.
    int girl() const { return numbers.empty() ? 1 : numbers[0]; }
    int number(std::size_t i) const { return i < numbers.size() ? numbers[i] : 0; }
};

using DrawFn = std::function<void(Painter&, const Picture&)>;

class PictureRegistry {
public:
    // Registers a drawing function under a name or %d pattern.
    void add(std::string pattern, DrawFn fn);
    // The function for a name and the numbers the pattern matched; nullopt when none fits.
    std::optional<std::pair<DrawFn, std::vector<int>>> find(const std::string& name) const;

private:
    struct Entry {
        std::string pattern;
        DrawFn fn;
    };
    std::vector<Entry> entries_;
};

// Matches a name against a pattern whose %d stand for unsigned decimal numbers.
std::optional<std::vector<int>> matchPattern(const std::string& pattern, const std::string& name);

// A group of pictures (one drawing file) adds itself with a static object of this type:
//   static const PictureGroup kGroup(registerTitlePictures);
// so a new file needs no change anywhere else. main() registers every group.
using GroupFn = void (*)(PictureRegistry&);
struct PictureGroup {
    explicit PictureGroup(GroupFn fn);
};
// Every group added so far, in static-initialisation order (which the lookup does not rely
// on: one name fits one pattern).
const std::vector<GroupFn>& pictureGroups();

} // namespace mendora::art
