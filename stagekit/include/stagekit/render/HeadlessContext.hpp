#pragma once
// An OpenGL ES 2.0 context without any display: EGL on Mesa's surfaceless platform, frames
// drawn into an offscreen pbuffer of the frame size (or, where the driver offers no pbuffer,
// a framebuffer object). Works as root with no GPU.

#include "stagekit/render/GLContext.hpp"

#include <memory>
#include <string>

namespace stagekit {

class HeadlessContext : public GLContext {
public:
    // A current context whose frames are width x height pixels, or null with the reason in
    // *error (when given).
    static std::unique_ptr<HeadlessContext> create(int width, int height,
                                                   std::string* error = nullptr);
    ~HeadlessContext() override;

    bool makeCurrent() override;
    GLuint defaultFramebuffer() const override { return fbo_; }
    Size pixelSize() const override { return {float(width_), float(height_)}; }
    // Ends the frame as a window's swap does: the driver may work at most one frame ahead
    // (it waits for the frame before this one), so long runs stay flat in memory and each
    // frame's drawing is really done within the run.
    void present() override;
    // Resizes the offscreen frame (its content becomes undefined).
    bool resize(int width, int height);
    // Loses the GL context the way a phone does when the app goes to the background: the
    // context and its frame are destroyed, with every GL object in them, and a brand-new
    // context with a frame of the same size is made current. False (with the reason in
    // *error) when the new one cannot be made.
    bool replaceContext(std::string* error = nullptr);

private:
    HeadlessContext() = default;
    bool makeContext(std::string* error);
    bool makeFramebuffer(int width, int height);
    // Waits for the frame in flight, if any.
    void waitForFrame();
    void* display_ = nullptr; // EGLDisplay
    void* context_ = nullptr; // EGLContext
    void* config_ = nullptr;  // EGLConfig of the pbuffer, null without one
    void* surface_ = nullptr; // EGLSurface: the pbuffer, or none
    GLuint fbo_ = 0;          // the framebuffer object when there is no pbuffer
    GLuint colour_ = 0;
    // The fence after the last presented frame (EGLSyncKHR); null when none is in flight or
    // the driver has no fences (then present() finishes each frame).
    void* frameFence_ = nullptr;
    bool fences_ = false; // EGL_KHR_fence_sync is there
    int width_ = 0;
    int height_ = 0;
};

} // namespace stagekit
