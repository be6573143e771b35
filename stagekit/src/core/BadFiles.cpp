#include "stagekit/core/BadFiles.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Log.hpp"

#include <mutex>
#include <set>

namespace stagekit {

namespace {
struct Reported {
    // Loads run on the main thread; the lock keeps a load from another thread (a platform
    // job) from tearing the set.
    std::mutex mutex;
    std::set<std::string> paths;
};

Reported& reported() {
    static Reported r;
    static const bool hooked = [] {
        Director::addResetHook([] { BadFiles::reset(); });
        return true;
    }();
    (void)hooked;
    return r;
}
} // namespace

bool BadFiles::report(const std::string& path, std::string_view line) {
    Reported& r = reported();
    {
        std::lock_guard lock(r.mutex);
        if (!r.paths.insert(path).second) return false;
    }
    Log::write(line);
    return true;
}

void BadFiles::loaded(const std::string& path) {
    Reported& r = reported();
    std::lock_guard lock(r.mutex);
    r.paths.erase(path);
}

void BadFiles::reset() {
    Reported& r = reported();
    std::lock_guard lock(r.mutex);
    r.paths.clear();
}

} // namespace stagekit
