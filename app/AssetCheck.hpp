#pragma once
// Before the first frame the launcher makes sure the asset directory was built: a missing
// directory, or one without the build's list of assets ("assets.txt") or with fewer than half
// of the files it lists, stops the launch with one line saying where and how to build them,
// instead of a black game. A few missing or broken files keep the run going (each gives its
// own log line and an empty sprite, as on any install).

#include <string>

namespace mendora::launcher {

// The list the build writes into the asset directory, one file name a line.
inline constexpr const char* kAssetListName = "assets.txt";

// Empty when dir (ending with '/') holds a built set of assets; otherwise the line to print.
std::string checkAssets(const std::string& dir);

} // namespace mendora::launcher
