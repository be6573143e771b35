// The generated asset folder: which pictures, sounds and particle files it holds.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace mendora::assets {

// Names of the .png, .m4a, .mp3 and .plist files directly in dir (the folder also holds the
// build system's own files, which are not assets).
std::set<std::string> listAssets(const std::string& dir);

// The names (sorted, each once) that are not in present.
std::vector<std::string> missingNames(const std::vector<std::string>& names,
                                      const std::set<std::string>& present);

} // namespace mendora::assets
