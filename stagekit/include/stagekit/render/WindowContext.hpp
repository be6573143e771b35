#pragma once
// A resizable desktop window (SDL2) with an OpenGL ES 2.0 context.

#include "stagekit/render/GLContext.hpp"

#include <memory>
#include <string>

struct SDL_Window;

namespace stagekit {

class WindowContext : public GLContext {
public:
    // Opens a window of width x height pixels, or null with the reason in *error. A machine
    // without a display (only SDL's offscreen or dummy video) counts as a failure unless
    // allowOffscreen.
    static std::unique_ptr<WindowContext> create(const std::string& title, int width, int height,
                                                 std::string* error = nullptr,
                                                 bool allowOffscreen = false);
    ~WindowContext() override;

    bool makeCurrent() override;
    GLuint defaultFramebuffer() const override { return 0; }
    Size pixelSize() const override;
    void present() override;
    SDL_Window* window() const { return window_; }

private:
    WindowContext() = default;
    SDL_Window* window_ = nullptr; // owned: destroyed with the context
    void* context_ = nullptr;      // SDL_GLContext
};

} // namespace stagekit
