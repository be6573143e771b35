#include "stagekit/Application.hpp"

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
    return applicationDidFinishLaunching();
}

} // namespace stagekit
