#pragma once
// The GL context that the platform made current on its drawing thread (the phone's surface):
// frames go to its default framebuffer 0 and the platform shows them. The engine neither makes
// nor switches it; the platform tells it the surface's size.

#include "stagekit/render/GLContext.hpp"

namespace stagekit {

class PlatformGLContext : public GLContext {
public:
    // The platform keeps it current; nothing to do.
    bool makeCurrent() override { return true; }
    GLuint defaultFramebuffer() const override { return 0; }
    Size pixelSize() const override { return size_; }
    // The platform swaps the surface after each frame.
    void present() override {}
    // The drawing surface's size in pixels.
    void setPixelSize(Size size) { size_ = size; }

private:
    Size size_;
};

} // namespace stagekit
