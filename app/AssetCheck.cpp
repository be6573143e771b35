/*
 * Judges whether an asset directory is complete enough to launch with by counting how many of the
 * files named in its list exist there, and ends each refusal with a hint on how to build them.
 */
#include "AssetCheck.hpp"

#include <filesystem>
#include <fstream>

namespace mendora::launcher {

namespace fs = std::filesystem;

namespace {

// How to build the assets: through the build directory the directory lies in when it is the
// build's own (build/assets beside build/CMakeCache.txt), else in general words.
std::string howToBuild(const fs::path& dir) {
    const fs::path build = dir.parent_path();
    std::error_code ec;
    if (dir.filename() == "assets" && fs::exists(build / "CMakeCache.txt", ec))
        return "build them with: cmake --build " + build.string() + " --target mendora_assets";
    return "build them with: cmake --build <build directory> --target mendora_assets, or give "
           "the built directory with --assets DIR";
}

} // namespace

std::string checkAssets(const std::string& dirText) {
    fs::path dir = fs::path(dirText).lexically_normal();
    if (dir.filename().empty()) dir = dir.parent_path(); // "…/assets/" names "…/assets"
    // Handed to the filesystem checks so that an error does not throw: a path that cannot be
    // examined counts as absent.
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return "no assets: " + dir.string() + " does not exist; " + howToBuild(dir);
    std::ifstream list(dir / kAssetListName);
    if (!list)
        return "no assets: " + dir.string() + " holds no built assets (no " + kAssetListName +
               "); " + howToBuild(dir);
    int listed = 0;
    int present = 0;
    for (std::string name; std::getline(list, name);) {
        if (name.empty()) continue;
        ++listed;
        if (fs::is_regular_file(dir / name, ec)) ++present;
    }
    // Exactly half is enough: 5 of 10 compares 10 < 10 and passes, 4 of 10 compares 8 < 10 and is
    // refused. An empty list needs its own test, as 0 < 0 would let it through.
    if (listed == 0 || present * 2 < listed)
        return "no assets: " + dir.string() + " holds only " + std::to_string(present) +
               " of the " + std::to_string(listed) + " files its " + kAssetListName + " lists; " +
               howToBuild(dir);
    return {};
}

} // namespace mendora::launcher
