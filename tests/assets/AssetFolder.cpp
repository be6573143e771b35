/*
 * Lists the asset files in a folder by extension and reports which wanted names are absent from
 * such a list.
 */
#include "AssetFolder.hpp"

#include <filesystem>

namespace mendora::assets {

std::set<std::string> listAssets(const std::string& dir) {
    namespace fs = std::filesystem;
    std::set<std::string> out;
    // A missing folder gives an empty set; iterating over it would throw.
    if (!fs::is_directory(dir)) return out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() &&
            (ext == ".png" || ext == ".m4a" || ext == ".mp3" || ext == ".plist")) {
            out.insert(entry.path().filename().string());
        }
    }
    return out;
}

std::vector<std::string> missingNames(const std::vector<std::string>& names,
                                      const std::set<std::string>& present) {
    // The set sorts the names and merges repeats.
    std::set<std::string> missing;
    for (const std::string& n : names) {
        if (present.count(n) == 0) missing.insert(n);
    }
    return {missing.begin(), missing.end()};
}

} // namespace mendora::assets
