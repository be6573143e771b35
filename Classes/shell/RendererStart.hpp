#pragma once
// RendererStart: what the renderer-start native does each time the platform's drawing surface
// is created, with the platform's GL context current. The first start sizes the frame,
// creates the renderer on that context, creates the application and runs it. A later start
// comes after the return from the background with a brand-new GL context: the renderer makes
// its buffers, programs and every texture again, "event_come_to_foreground" is posted, and
// nothing else of the game is touched (no second application, the running scene goes on).

#include "stagekit/render/PlatformGLContext.hpp"

#include <memory>

namespace stagekit {
class Application;
}

class RendererStart {
public:
    RendererStart();
    ~RendererStart();

    // The drawing surface was created, width x height pixels, its GL context current.
    void surfaceCreated(int width, int height);
    // The application the first start made, or null before it.
    stagekit::Application* application() const { return application_.get(); }

private:
    stagekit::PlatformGLContext context_;
    std::unique_ptr<stagekit::Application> application_;
};
