// Number ranges of an asset-name pattern ("5,7-17") and the names a pattern expands to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mendora::assets {

// The numbers of a range list: comma-separated items, each N or N-M (M >= N); nullopt when the
// text is not such a list.
std::optional<std::vector<int>> parseRange(std::string_view text);

// Number of %d conversions in a pattern; -1 when it holds any other % conversion.
int countConversions(std::string_view pattern);

// Every name a pattern gives: each %d in turn takes every number of its range list.
std::vector<std::string> expandPattern(const std::string& pattern,
                                       const std::vector<std::vector<int>>& ranges);

} // namespace mendora::assets
