/*
 * Turns manifest text into entries and a list of problems: a malformed line is reported and
 * skipped while the others are still read. The folder reader parses the files one by one and
 * merges the results in sorted path order, adding the file name to each problem, since line
 * numbers restart per file.
 */
#include "AssetManifest.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace mendora::assets {

// Gives the first of several equal names. The pointer leads into entries, so changing that vector
// can invalidate it.
const ManifestEntry* Manifest::find(const std::string& name) const {
    for (const ManifestEntry& e : entries) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

Manifest parseManifest(const std::string& text) {
    // The name must end in a non-blank, so inner spaces stay and trailing blanks drop off.
    static const std::regex kLine(
        R"(^(picture|voice|effect|particle)[ \t]+(?:([0-9]+)x([0-9]+)|-)[ \t]+(.*\S)[ \t]*$)");
    Manifest m;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::smatch match;
        // A size must be present exactly when the kind is picture: "effect 10x10 Button.m4a" fits
        // the pattern but is refused here.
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
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
            if (entry.path().extension() == ".txt") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
    } else {
        files.emplace_back(path);
    }
    Manifest all;
    for (const auto& file : files) {
        std::ifstream in(file);
        if (!in) {
            all.problems.push_back("cannot open " + file.string());
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        Manifest part = parseManifest(text.str());
        for (std::string& problem : part.problems)
            problem = file.filename().string() + ": " + problem;
        all.entries.insert(all.entries.end(), part.entries.begin(), part.entries.end());
        all.problems.insert(all.problems.end(), part.problems.begin(), part.problems.end());
    }
    // Only a folder without .txt files gets here with an empty list; a plain path is added above
    // even if it does not exist.
    if (files.empty()) all.problems.push_back("no manifest files in " + path);
    return all;
}

} // namespace mendora::assets
