// The asset manifest (assets/manifest/*.txt): one line per generated file with its kind, its
// pixel size (pictures) and its name, which is the rest of the line and may hold spaces.
#pragma once

#include <string>
#include <vector>

namespace mendora::assets {

struct ManifestEntry {
    std::string kind; // picture, voice, effect or particle
    int width = 0, height = 0;
    std::string name;
};

struct Manifest {
    std::vector<ManifestEntry> entries;
    std::vector<std::string> problems; // lines that could not be read

    // The entry for a name, or nullptr.
    const ManifestEntry* find(const std::string& name) const;
};

// Reads a manifest text.
Manifest parseManifest(const std::string& text);
// Reads the manifest file at path, or every *.txt of the folder at path in name order (a
// problem when one cannot be opened).
Manifest loadManifest(const std::string& path);

} // namespace mendora::assets
