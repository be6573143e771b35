#pragma once
// Minimiser: shortens a failing event script by delta debugging: it drops ever smaller chunks
// of events and keeps every drop after which the script still fails the same way. Each try
// replays the whole script, so the number of tries is bounded; what it returns fails for sure
// (it was tried), even when the budget ran out before the script was minimal.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace mendora::monkey {

struct Minimised {
    std::vector<std::string> lines;
    int tries = 0;
    bool minimal = false; // no single chunk could be dropped at the finest step
};

// lines must fail (stillFails(lines) would be true); stillFails is called at most maxTries
// times.
Minimised minimise(const std::vector<std::string>& lines,
                   const std::function<bool(const std::vector<std::string>&)>& stillFails,
                   int maxTries);

} // namespace mendora::monkey
