// Finds the asset names that a source file uses: string literals ending in .png, .m4a, .mp3 or
// .plist, and patterns (literals with %d) expanded by the "asset-range:" comment that declares
// their number ranges in the same file. Comments are skipped, except for those declarations.
#pragma once

#include <string>
#include <vector>

namespace mendora::assets {

struct ScanResult {
    std::vector<std::string> names;    // every literal and every expanded pattern name
    std::vector<std::string> problems; // undeclared patterns, bad declarations, each with file:line
};

// Scans one source text; label names it in the problems.
ScanResult scanSource(const std::string& text, const std::string& label);

// Scans every *.cpp, *.hpp and *.h below dir (none when dir does not exist).
ScanResult scanTree(const std::string& dir);

} // namespace mendora::assets
