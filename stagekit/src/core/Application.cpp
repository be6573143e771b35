#include "stagekit/core/Application.hpp"

#include "stagekit/core/AtomicFile.hpp"
#include "stagekit/core/FileUtils.hpp"

namespace stagekit {

namespace {
// Not owning: whoever created the application owns it; the slot only finds it.
Application* current = nullptr;
} // namespace

Application::Application() {
    current = this;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::getInstance() {
    return current;
}

bool Application::run() {
    if (launched_) return true;
    launched_ = true;
    // A write killed before its rename (a power cut, the app killed while saving) left its
    // temporary beside the file; the file itself is whole, the temporary only takes space.
    AtomicFile::removeStaleTemporaries(FileUtils::getWritablePath());
    return applicationDidFinishLaunching();
}

} // namespace stagekit
