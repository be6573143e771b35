#include "stagekit/testing/GLFixture.hpp"

#include "render/SpareTextures.hpp"

#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"

#include <memory>
#include <string>

namespace stagekit::harness {

namespace {
std::string& contextError() {
    static std::string error;
    return error;
}
} // namespace

HeadlessContext* GLFixture::context() {
    // One context for the whole test process: making one per test costs tens of
    // milliseconds, and the renderer state is reset between tests anyway. It is never torn
    // down: terminating the display unloads the GL driver before the leak checker runs at
    // exit, and the driver's own caches would then be reported as leaks of an unknown module.
    static HeadlessContext* const ctx =
        HeadlessContext::create(320, 480, &contextError()).release();
    return ctx;
}

void GLFixture::SetUp() {
    EngineFixture::SetUp();
    HeadlessContext* ctx = context();
    ASSERT_NE(ctx, nullptr) << "no headless OpenGL ES 2.0 context: " << contextError();
    ASSERT_TRUE(ctx->makeCurrent());
    if (!Renderer::getInstance() || Renderer::getInstance()->getContext() != ctx) {
        ASSERT_NE(Renderer::create(ctx), nullptr) << "the renderer cannot start";
    }
    // The director was made afresh by the reset: give it the renderer's draw hook again.
    Renderer::getInstance()->installDrawHook();
    // Frames are drawn when a test reads them (framePixel, readFrame, the frame counts):
    // tests that step thousands of frames rasterise only the few they look at.
    Renderer::getInstance()->setDrawOnDemand(true);
    // The renderer outlives the tests: what an earlier test drew outside a frame (a
    // render-texture pass) must not count in this one's first frame.
    Renderer::getInstance()->forgetDrawnSinceFrame();
}

void GLFixture::TearDown() {
    EngineFixture::TearDown();
    // Storage freed by this test and kept for reuse would be taken by the next one's
    // textures and counted in its texture bytes.
    render::SpareTextures::release();
    // Anything a test left bound or masked must not reach the next one.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

Color4B GLFixture::framePixel(int x, int y) const {
    if (Renderer* renderer = Renderer::getInstance()) {
        renderer->drawPendingFrame();
        renderer->flush();
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, context()->defaultFramebuffer());
    std::uint8_t p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return {p[0], p[1], p[2], p[3]};
}

Color4B GLFixture::texturePixel(RenderTexture* texture, int x, int y) {
    const std::vector<std::uint8_t> pixels = texture->readStoredPixels();
    const std::size_t at = (static_cast<std::size_t>(y) * texture->getPixelsWide() + x) * 4;
    if (pixels.size() < at + 4) return {0, 0, 0, 0};
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

} // namespace stagekit::harness
