/*
 * Reads manifest text line by line into entries, collecting unreadable lines as problems so that
 * one bad line does not hide the rest.
 */
#include "AssetManifest.hpp"

#include <fstream>
#include <regex>
#include <sstream>

namespace mendora::assets {

const ManifestEntry* Manifest::find(const std::string& name) const {
    for (const ManifestEntry& e : entries) {
        // The first match wins. The pointer refers into entries, so changing that vector can
        // invalidate it.
        if (e.name == name) return &e;
    }
    return nullptr;
}

Manifest parseManifest(const std::string& text) {
    // In "picture 64x32 my star.png" the groups are the kind, 64, 32 and "my star.png"; a dash
    // replaces the size.
    static const std::regex kLine(
        R"(^(picture|voice|effect|particle)[ \t]+(?:([0-9]+)x([0-9]+)|-)[ \t]+(.*\S)[ \t]*$)");
    Manifest m;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines count too, so reported numbers match the file.
        ++number;
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::smatch match;
        // A picture must have a size and other kinds must not.
        if (!std::regex_match(line, match, kLine) || (match[1] == "picture") != match[2].matched) {
            m.problems.push_back("manifest line " + std::to_string(number) + ": " + line);
            continue;
        }
        ManifestEntry e;
        e.kind = match[1];
        if (match[2].matched) {
            e.width = std::stoi(match[2]);
            e.height = std::stoi(match[3]);
        }
        e.name = match[4];
        m.entries.push_back(e);
    }
    return m;
}

Manifest loadManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Manifest m;
        m.problems.push_back("cannot open " + path);
        return m;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseManifest(text.str());
}

} // namespace mendora::assets
