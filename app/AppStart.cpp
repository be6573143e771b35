#include "Loops.hpp"

#include "stagekit/core/Application.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/render/DrawingWarmUp.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <cstdio>

namespace mendora::launcher {

std::unique_ptr<stagekit::Application>
startApplication(stagekit::GLContext* context, stagekit::Size frame, const AppFactory& makeApp) {
    stagekit::Director::getInstance()->setFrameSize(frame);
    if (!stagekit::Renderer::create(context)) {
        std::fprintf(stderr, "mendora: the renderer cannot start\n");
        return nullptr;
    }
    // The pictures decoded while the context started go up now, and are drawn once, before
    // the first frame.
    stagekit::warmUpDrawing(stagekit::TextureCache::getInstance()->uploadAhead());
    std::unique_ptr<stagekit::Application> app = makeApp();
    if (!app || !app->run()) {
        std::fprintf(stderr, "mendora: the application did not launch\n");
        return nullptr;
    }
    return app;
}

} // namespace mendora::launcher
