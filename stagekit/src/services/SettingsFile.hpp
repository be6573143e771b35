#pragma once
// The text form of the stored settings: a version line, then one line per key,
//   key <TAB> type letter <TAB> value
// with backslash escapes for backslash, tab, newline and carriage return in keys and values.

#include "stagekit/services/UserDefault.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace stagekit::settings {

// The first line of every settings file.
inline constexpr std::string_view kVersionLine = "mendora-settings 1";
// Files larger than this are not read (they are not ours).
inline constexpr std::size_t kMaxFileBytes = 1 << 20;

using Values = std::map<std::string, UserDefault::Entry>;

// The file's text for values.
std::string write(const Values& values);
// The values of a file's text, or nothing (and why, in error) when it is not a valid file.
std::optional<Values> parse(std::string_view text, std::string* error = nullptr);

} // namespace stagekit::settings
