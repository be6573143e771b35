#pragma once
// What the launcher checks before the first frame, so that a run that could not keep its
// results stops at once with one line instead of failing after the whole run: the data
// directory can take the settings, the screenshot's file and the frames' directory can be
// written.

#include "Options.hpp"

#include <string>

namespace mendora::launcher {

// Empty when the run can keep what it writes; otherwise the one line to print (no prefix, no
// newline). Creates the data and frames directories on the way, as the run would.
std::string checkBeforeRun(const Options& options);

} // namespace mendora::launcher
