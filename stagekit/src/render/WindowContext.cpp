/*
 * Opens a resizable SDL window with an OpenGL ES 2.0 context and owns both, along with one hold on
 * SDL's video subsystem. create either returns a complete object or returns null with the reason
 * in error, if the caller passed one. After that the owner makes the context current, draws at
 * pixelSize and calls present to show the frame.
 */
#include "stagekit/render/WindowContext.hpp"

#include <SDL2/SDL.h>

#include <cstring>

namespace stagekit {

namespace {
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
} // namespace

std::unique_ptr<WindowContext> WindowContext::create(const std::string& title, int width,
                                                     int height, std::string* error,
                                                     bool allowOffscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        setError(error, std::string("no display: ") + SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Without a display SDL falls back to drivers that show nothing; a window there would be
    // a silent black hole, so it counts as "no display".
    if (!allowOffscreen && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        setError(error, "no display (SDL video driver '" + std::string(driver) + "')");
        // No object exists yet whose destructor would release the subsystem, so it is done by hand
        // here, after the message has copied the driver's name.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // No alpha: a window with an alpha channel picks a 32-bit visual, which compositors show
    // see-through wherever a blend left alpha below 1.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // From here on the destructor releases the video subsystem. The failure returns below must not
    // do it too, or another user's hold on it would be dropped.
    std::unique_ptr<WindowContext> self(new WindowContext());
    self->window_ = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!self->window_) {
        // The SDL error text is copied before self is destroyed, as the clean-up makes SDL calls
        // that could replace it.
        setError(error, std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    self->context_ = SDL_GL_CreateContext(self->window_);
    if (!self->context_) {
        setError(error, std::string("no OpenGL ES 2.0 context: ") + SDL_GetError());
        return nullptr;
    }
    // Asks for swaps in step with the display's refresh. The result is ignored, so a driver that
    // refuses still yields a usable window.
    SDL_GL_SetSwapInterval(1);
    return self;
}

// Also runs on a half-built object, hence the null checks. The context goes before its window, and
// the subsystem last.
WindowContext::~WindowContext() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowContext::makeCurrent() {
    return SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) == 0;
}

// Counts pixels, not window units: on a high-DPI display it can exceed the size given to create.
// It is asked anew each time because the window can be resized.
Size WindowContext::pixelSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

void WindowContext::present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace stagekit
