#include "stagekit/render/RenderTexture.hpp"

#include "render/RowFlip.hpp"
#include "render/SpareTextures.hpp"

#include "stagekit/core/Log.hpp"
#include "stagekit/render/Renderer.hpp"

#include <set>

namespace stagekit {

namespace {
// Every live render texture, for a new GL context. Never destroyed: render textures held by
// static objects may go after it at exit.
std::set<RenderTexture*>& liveRenderTextures() {
    static auto* all = new std::set<RenderTexture*>();
    return *all;
}
} // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    RenderTexture* rt = createAutoreleased<RenderTexture>();
    return rt->initWithSize(width, height) ? rt : nullptr;
}

bool RenderTexture::initWithSize(int width, int height) {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer || width <= 0 || height <= 0) {
        SKLOG("cannot make a render texture of %d x %d", width, height);
        return false;
    }
    renderer->flush();
    // Spare storage of this size is taken as it is: the clear below defines it.
    GLuint name = render::SpareTextures::take(width, height);
    const bool spare = name != 0;
    if (!spare) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (!spare)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The texture takes the name over at once, so it is freed on every path below.
    texture_ = Texture2D::createWithName(name, width, height, true);
    width_ = width;
    height_ = height;
    if (!attachFramebuffer()) return false;
    // GL leaves new storage undefined: start fully transparent.
    clear(0, 0, 0, 0);
    sprite_ = Sprite::createWithTexture(texture_);
    addChild(sprite_);
    return true;
}

RenderTexture::RenderTexture() {
    liveRenderTextures().insert(this);
}

RenderTexture::~RenderTexture() {
    liveRenderTextures().erase(this);
    // The texture may live on in sprites; only the framebuffer goes.
    if (fbo_ && Renderer::hasContext()) glDeleteFramebuffers(1, &fbo_);
    if (texture_) texture_->readFramebuffer_ = 0;
}

bool RenderTexture::attachFramebuffer() {
    Renderer* renderer = Renderer::getInstance();
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(),
                           0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, renderer->currentFramebuffer());
    texture_->readFramebuffer_ = complete ? fbo_ : 0;
    if (!complete) SKLOG("render texture of %d x %d: framebuffer incomplete", width_, height_);
    return complete;
}

void RenderTexture::forgetAllNames() {
    for (RenderTexture* rt : liveRenderTextures()) rt->fbo_ = 0;
}

void RenderTexture::remakeAll() {
    for (RenderTexture* rt : liveRenderTextures()) {
        // One that never got its texture (a failed set-up) has nothing to come back.
        if (!rt->texture_ || rt->width_ <= 0) continue;
        rt->depth_ = 0; // a drawing begun in the lost context has nowhere to go on
        // The texture came back cleared (Texture2D's render-target storage): only the
        // framebuffer on it is new.
        rt->attachFramebuffer();
    }
}

void RenderTexture::begin() {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer || !fbo_) return;
    renderer->pushTarget(fbo_, width_, height_, texture_.get());
    // Nodes visited now draw with their own transform: 1 texel = 1 point from the origin.
    renderer->pushModelViewBase(AffineTransform::identity());
    ++depth_;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer || !fbo_) return;
    const bool own = depth_ == 0;
    if (own) begin();
    renderer->flush();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    // Only a clear that writes zero into every channel leaves texels that a sprite may skip:
    // a colour with alpha 0 still adds under the premultiplied blend, and a masked channel
    // keeps what it held.
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    const bool allWritten = mask[0] && mask[1] && mask[2] && mask[3];
    texture_->targetCleared(allWritten && r == 0 && g == 0 && b == 0 && a == 0,
                            allWritten && a >= 1);
    if (own) end();
}

void RenderTexture::end() {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer || depth_ == 0) return;
    --depth_;
    renderer->popModelView();
    renderer->popTarget();
}

void RenderTexture::keepStillNow(bool measured) {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer || depth_ > 0 || !texture_ || !texture_->readFramebuffer_ || texture_->stillName_)
        return;
    // end() flushed what was drawn into it; the copy reads it back with its own framebuffer
    // bound, and the current target's comes back.
    texture_->makeStillCopy(measured);
    texture_->coversWhenStill_ = measured;
    glBindFramebuffer(GL_FRAMEBUFFER, renderer->currentFramebuffer());
}

std::vector<std::uint8_t> RenderTexture::readStoredPixels() {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer || !fbo_) return {};
    renderer->pushTarget(fbo_, width_, height_); // flushes what was drawn into it
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    renderer->popTarget();
    return pixels;
}

Image* RenderTexture::newImage() {
    std::vector<std::uint8_t> pixels = readStoredPixels();
    if (pixels.empty()) return nullptr;
    // GL reads bottom row first.
    render::flipRows(pixels.data(), width_, height_);
    Image* image = Image::createWithRGBA(width_, height_, std::move(pixels), true);
    if (image) image->unpremultiply();
    return image;
}

std::string RenderTexture::saveToFile(const std::string& path, Image::Format format) {
    Image* image = newImage();
    if (!image) return "no picture to save";
    std::string error = image->saveToFile(path, format);
    if (!error.empty()) SKLOG("%s", error.c_str());
    return error;
}

std::size_t RenderTexture::liveCount() {
    return liveRenderTextures().size();
}

void RenderTexture::visit() {
    // Drawing a texture into itself is undefined in GL; while it is a target it is skipped,
    // so a scene that contains it can be drawn into it.
    if (depth_ > 0) return;
    Node::visit();
}

} // namespace stagekit
