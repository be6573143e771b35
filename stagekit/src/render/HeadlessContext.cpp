#include "stagekit/render/HeadlessContext.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
// Mesa's software driver loads LLVM, whose thread-local storage is allocated on first use.
// The address sanitizer's tracking of such blocks (its __tls_get_addr hook) guesses their
// bounds from the bytes before them when the block lands 16 bytes into a page, and the leak
// checker then faults at exit scanning the guessed range: which process it hits depends on
// where the heap put the block, so it moved from test to test. Without the hook the blocks are
// still found, as heap blocks that the thread's TLS points to.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace stagekit {

namespace {
// The fence functions of EGL_KHR_fence_sync, looked up once.
struct FenceApi {
    PFNEGLCREATESYNCKHRPROC create = nullptr;
    PFNEGLCLIENTWAITSYNCKHRPROC wait = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroy = nullptr;
};
const FenceApi& fenceApi() {
    static const FenceApi api{
        reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR")),
        reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR")),
        reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"))};
    return api;
}
bool hasExtension(EGLDisplay display, const char* name) {
    const char* list = eglQueryString(display, EGL_EXTENSIONS);
    if (!list) return false;
    const std::size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        const bool starts = p == list || p[-1] == ' ';
        const bool ends = p[length] == '\0' || p[length] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

// eglGetError() resets the stored code as it reads it, so this has to run right after the failing
// call, before another EGL call. A failed allocation, for example, ends in "(EGL error 0x3003)".
std::string eglFailure(const char* what) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s failed (EGL error 0x%04x)", what,
                  static_cast<unsigned>(eglGetError()));
    return buffer;
}
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
} // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::create(int width, int height,
                                                         std::string* error) {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        setError(error, "eglGetPlatformDisplayEXT is missing (no Mesa EGL?)");
        return nullptr;
    }
    EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        setError(error, eglFailure("the surfaceless EGL display"));
        return nullptr;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        setError(error, eglFailure("eglInitialize"));
        return nullptr;
    }
    std::unique_ptr<HeadlessContext> self(new HeadlessContext());
    self->display_ = display;
    const FenceApi& fences = fenceApi();
    self->fences_ = hasExtension(display, "EGL_KHR_fence_sync") && fences.create && fences.wait &&
                    fences.destroy;
    // A pbuffer in the driver's own pixel layout draws markedly faster on llvmpipe than a
    // renderbuffer of RGBA8. Without one, an FBO is the frame.
    const EGLint pbufferAttributes[] = {EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_ES2_BIT,
                                        EGL_SURFACE_TYPE,
                                        EGL_PBUFFER_BIT,
                                        EGL_RED_SIZE,
                                        8,
                                        EGL_GREEN_SIZE,
                                        8,
                                        EGL_BLUE_SIZE,
                                        8,
                                        EGL_ALPHA_SIZE,
                                        8,
                                        EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display, pbufferAttributes, &config, 1, &count) && count > 0)
        self->config_ = config;
    if (!self->makeContext(error)) return nullptr;
    if (!self->resize(width, height)) {
        setError(error, eglFailure("the offscreen frame"));
        return nullptr;
    }
    return self;
}

bool HeadlessContext::makeContext(std::string* error) {
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        setError(error, eglFailure("eglBindAPI"));
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ =
        eglCreateContext(display_, config_ ? static_cast<EGLConfig>(config_) : EGL_NO_CONFIG_KHR,
                         EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT) {
        context_ = nullptr;
        setError(error, eglFailure("eglCreateContext (OpenGL ES 2.0)"));
        return false;
    }
    return true;
}

bool HeadlessContext::replaceContext(std::string* error) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    surface_ = nullptr;
    context_ = nullptr;
    // The framebuffer object (without a pbuffer) went with the context.
    fbo_ = 0;
    colour_ = 0;
    if (!makeContext(error)) return false;
    if (!resize(width_, height_)) {
        setError(error, eglFailure("the offscreen frame"));
        return false;
    }
    return true;
}

HeadlessContext::~HeadlessContext() {
    if (!display_) return;
    if (context_ && makeCurrent()) {
        waitForFrame();
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (colour_) glDeleteRenderbuffers(1, &colour_);
    }
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    // The display itself stays initialised for the rest of the process: terminating it
    // unloads the GL driver, which the next context would load again, and leaves the
    // driver's own caches looking like leaks of an unloaded module to the leak checker.
}

void HeadlessContext::present() {
    if (!fences_) {
        glFinish();
        return;
    }
    EGLSyncKHR fence = fenceApi().create(display_, EGL_SYNC_FENCE_KHR, nullptr);
    glFlush(); // this frame starts drawing while the next one is built
    waitForFrame();
    if (fence == EGL_NO_SYNC_KHR)
        glFinish();
    else
        frameFence_ = fence;
}

void HeadlessContext::waitForFrame() {
    if (!frameFence_) return;
    const FenceApi& api = fenceApi();
    api.wait(display_, frameFence_, 0, EGL_FOREVER_KHR);
    api.destroy(display_, frameFence_);
    frameFence_ = nullptr;
}

bool HeadlessContext::makeCurrent() {
    // Without a pbuffer the context becomes current with no surface at all, and fbo_ takes the
    // drawing.
    EGLSurface surface = surface_ ? static_cast<EGLSurface>(surface_) : EGL_NO_SURFACE;
    return eglMakeCurrent(display_, surface, surface, context_) == EGL_TRUE;
}

// The new pbuffer is created and made current before the old one is destroyed, so a failure of
// either step leaves an existing pbuffer and its recorded size in place.
bool HeadlessContext::resize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (config_) {
        const EGLint attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        EGLSurface surface = eglCreatePbufferSurface(display_, config_, attributes);
        if (surface != EGL_NO_SURFACE) {
            if (eglMakeCurrent(display_, surface, surface, context_)) {
                if (surface_) eglDestroySurface(display_, surface_);
                surface_ = surface;
                width_ = width;
                height_ = height;
                return true;
            }
            eglDestroySurface(display_, surface);
        }
        if (surface_) return false; // keep the old frame rather than mix the two kinds
    }
    if (!makeCurrent()) return false;
    return makeFramebuffer(width, height);
}

bool HeadlessContext::makeFramebuffer(int width, int height) {
    // The two names are generated once and kept; a later resize only gives the renderbuffer new
    // storage.
    if (!fbo_) glGenFramebuffers(1, &fbo_);
    if (!colour_) glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    // RGBA8 renderbuffers come from OES_rgb8_rgba8, which Mesa always offers.
    constexpr GLenum kRGBA8 = 0x8058; // GL_RGBA8_OES
    glRenderbufferStorage(GL_RENDERBUFFER, kRGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    width_ = width;
    height_ = height;
    return complete;
}

} // namespace stagekit
