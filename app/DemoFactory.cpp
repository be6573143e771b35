// Built only when the launcher does not link the game: the demo is the application.

#include "AppFactory.hpp"
#include "DemoApp.hpp"

std::unique_ptr<stagekit::Application> makeApplication() {
    return mendora::makeDemoApplication();
}

void bannerNative(const std::string&) {}
