#include "stagekit/render/GLContext.hpp"

#include "stagekit/render/Renderer.hpp"

#include "render/RowFlip.hpp"

namespace stagekit {

std::vector<std::uint8_t> GLContext::readFrame() {
    // A frame drawn on demand is drawn now, and what is queued reaches the framebuffer.
    if (Renderer* renderer = Renderer::getInstance(); renderer && renderer->getContext() == this) {
        renderer->drawPendingFrame();
        renderer->flush();
    }
    const Size size = pixelSize();
    const int w = static_cast<int>(size.width);
    const int h = static_cast<int>(size.height);
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(w) * h * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL's row 0 is the bottom; callers get rows top-down like the pictures they save.
    render::flipRows(bottomUp.data(), w, h);
    return bottomUp;
}

} // namespace stagekit
