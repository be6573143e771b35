#pragma once
// A current OpenGL ES 2.0 context with a default framebuffer to draw frames into: headless
// (EGL, surfaceless, an offscreen framebuffer) or a desktop window (SDL2).

#include "stagekit/core/Geometry.hpp"

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace stagekit {

class GLContext {
public:
    virtual ~GLContext() = default;
    // Makes the context current on the calling thread; false on failure.
    virtual bool makeCurrent() = 0;
    // The framebuffer that frames are drawn into (0 for a window).
    virtual GLuint defaultFramebuffer() const = 0;
    // The default framebuffer's size in pixels.
    virtual Size pixelSize() const = 0;
    // Shows the frame just drawn (a window swaps; headless does nothing).
    virtual void present() = 0;
    // The default framebuffer's pixels: RGBA, rows top-down, as stored (premultiplied). When
    // the renderer draws into this context on demand, a frame that is due is drawn first.
    std::vector<std::uint8_t> readFrame();
};

} // namespace stagekit
