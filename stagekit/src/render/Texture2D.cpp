#include "stagekit/Texture2D.hpp"

#include "render/DecodePool.hpp"
#include "stagekit/Image.hpp"
#include "stagekit/LoadStats.hpp"
#include "stagekit/Log.hpp"
#include "stagekit/Renderer.hpp"

namespace stagekit {

namespace {
// Textures live on the main thread, where the GL context is current.
std::size_t liveTextures = 0;
std::size_t liveTextureBytes = 0;
std::size_t bytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}
} // namespace

std::size_t Texture2D::liveCount() {
    return liveTextures;
}

std::size_t Texture2D::liveBytes() {
    return liveTextureBytes;
}

Texture2D::Texture2D() {
    ++liveTextures;
}

void Texture2D::setSize(int width, int height) {
    liveTextureBytes -= bytesOf(width_, height_);
    width_ = width;
    height_ = height;
    liveTextureBytes += bytesOf(width_, height_);
}

Texture2D* Texture2D::createWithImage(const Image* image) {
    if (!image) return nullptr;
    return createWithRGBA(image->getWidth(), image->getHeight(), image->getData().data(),
                          image->isPremultiplied());
}

namespace {
// True when the GL context can hold a texture of that size (a log line when not).
bool fits(int width, int height) {
    if (width <= 0 || height <= 0 || !Renderer::hasContext()) return false;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width > maxSize || height > maxSize) {
        SKLOG("picture of %d x %d is larger than the GL limit %d", width, height, maxSize);
        return false;
    }
    return true;
}

// Makes a GL texture of the pixels (rows top-down) and leaves it bound.
GLuint makeTexture(int width, int height, const std::uint8_t* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up top-down as they are: texture coordinate v = 0 is the picture's top.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Clamp: ES 2.0 allows no other wrap for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}
} // namespace

Texture2D* Texture2D::createWithRGBA(int width, int height, const std::uint8_t* pixels,
                                     bool premultiplied) {
    if (!fits(width, height)) return nullptr;
    auto* texture = createAutoreleased<Texture2D>();
    texture->name_ = makeTexture(width, height, pixels);
    texture->setSize(width, height);
    texture->premultiplied_ = premultiplied;
    texture->setFilter(true);
    Renderer::getInstance()->invalidateState();
    return texture;
}

Texture2D* Texture2D::createPending(int width, int height, std::shared_ptr<PendingPicture> pixels,
                                    std::string source) {
    if (!pixels || !fits(width, height)) return nullptr;
    auto* texture = createAutoreleased<Texture2D>();
    texture->pending_ = std::move(pixels);
    texture->source_ = std::move(source);
    texture->setSize(width, height);
    texture->premultiplied_ = true;
    return texture;
}

GLuint Texture2D::getName() const {
    if (pending_) upload();
    return name_;
}

void Texture2D::upload() const {
    const std::shared_ptr<PendingPicture> pending = std::move(pending_);
    {
        LoadStats::Scope waiting(LoadStats::Kind::PictureWait);
        DecodePool::wait(*pending);
    }
    const png::Pixels& p = pending->pixels;
    if (pending->error.empty() && p.width == width_ && p.height == height_) {
        name_ = makeTexture(width_, height_, p.rgba.data());
    } else {
        // The header promised a picture the data did not hold: a clear texel in its place.
        SKLOG("cannot decode picture %s: %s", source_.c_str(),
              pending->error.empty() ? "its size changed" : pending->error.c_str());
        const std::uint8_t clear[4] = {0, 0, 0, 0};
        name_ = makeTexture(1, 1, clear);
    }
    const GLint mode = linear_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    if (Renderer* r = Renderer::getInstance()) r->invalidateState();
}

Texture2D* Texture2D::createWithName(GLuint name, int width, int height, bool premultiplied) {
    auto* texture = createAutoreleased<Texture2D>();
    texture->name_ = name;
    texture->setSize(width, height);
    texture->premultiplied_ = premultiplied;
    texture->flipped_ = true;
    glBindTexture(GL_TEXTURE_2D, name);
    texture->setFilter(true);
    if (Renderer* r = Renderer::getInstance()) r->invalidateState();
    return texture;
}

Texture2D::~Texture2D() {
    --liveTextures;
    liveTextureBytes -= bytesOf(width_, height_);
    // Without a renderer the context is gone and so is the name.
    if (name_ && Renderer::hasContext()) glDeleteTextures(1, &name_);
}

void Texture2D::setFilter(bool linear) {
    linear_ = linear;
    if (Renderer* r = Renderer::getInstance()) r->flush(); // earlier draws keep their filter
    glBindTexture(GL_TEXTURE_2D, getName());
    const GLint mode = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    if (Renderer* r = Renderer::getInstance()) r->invalidateState();
}

void Texture2D::setAliasTexParameters() {
    setFilter(false);
}

void Texture2D::setAntiAliasTexParameters() {
    setFilter(true);
}

} // namespace stagekit
