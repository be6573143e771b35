#pragma once
// The launcher's developer start of the game: --scene NAME begins on any scene of the game's
// scene catalog (whatever rows it holds), --girl 1|2 chooses the girl first.

#include "Loops.hpp"
#include "Options.hpp"

#include <optional>
#include <string>

namespace mendora::launcher {

// The game's application factory for the options; nothing and "unknown scene ..., the
// scenes are: ..." in *error when --scene names no scene of the catalog.
std::optional<AppFactory> gameFactory(const Options& options, std::string* error);

} // namespace mendora::launcher
