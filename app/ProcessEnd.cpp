#include "ProcessEnd.hpp"

#include "stagekit/services/AudioEngine.hpp"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace mendora::launcher {

void endProcess(int status) {
    if (!stagekit::AudioEngine::startInFlight()) std::exit(status);
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The exit handlers that _exit skips include the leak check, which must not scan the
    // process while the start loads libraries: a sanitizer build waits for it after all.
    stagekit::AudioEngine::waitForStarts();
    __lsan_do_leak_check();
#endif
    _exit(status);
}

} // namespace mendora::launcher
