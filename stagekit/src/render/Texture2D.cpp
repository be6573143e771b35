#include "stagekit/render/Texture2D.hpp"

#include "render/DecodePool.hpp"
#include "render/RowFlip.hpp"
#include "render/SpareTextures.hpp"
#include "stagekit/core/BadFiles.hpp"
#include "stagekit/core/LoadStats.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Renderer.hpp"

#include <algorithm>
#include <set>

namespace stagekit {

namespace {
// Every live texture, so that a new GL context can make them all again. Never destroyed:
// textures held by static objects may go after it at exit.
std::set<Texture2D*>& liveTextures() {
    static auto* textures = new std::set<Texture2D*>();
    return *textures;
}

bool fitsTheGLLimit(int width, int height) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width > maxSize || height > maxSize) {
        SKLOG("picture of %d x %d is larger than the GL limit %d", width, height, maxSize);
        return false;
    }
    return true;
}
} // namespace

std::size_t Texture2D::liveCount() {
    return liveTextures().size();
}

std::size_t Texture2D::liveBytes() {
    std::size_t bytes = 0;
    for (const Texture2D* t : liveTextures()) {
        const std::size_t texels =
            static_cast<std::size_t>(t->width_) * static_cast<std::size_t>(t->height_);
        // A render target's still copy holds as many again.
        bytes += texels * (t->stillName_ ? 8 : 4);
    }
    // Storage freed and kept for the next texture of its size is held all the same.
    return bytes + render::SpareTextures::bytes();
}

Texture2D::Texture2D() {
    liveTextures().insert(this);
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    // Without a renderer the context is gone and so is the name.
    if (Renderer::hasContext()) {
        // A picture read from a file is freed at a scene switch with many others of all
        // sizes; what comes back at one size soon after is made in code: targets, captures,
        // still copies.
        if (source_ == Source::File) {
            if (name_) glDeleteTextures(1, &name_);
        } else {
            render::SpareTextures::give(name_, width_, height_);
        }
        render::SpareTextures::give(stillName_, width_, height_);
    }
}

Texture2D* Texture2D::createWithImage(const Image* image, const std::string& file) {
    if (!image) return nullptr;
    const int width = image->getWidth();
    const int height = image->getHeight();
    if (width <= 0 || height <= 0 || !Renderer::hasContext() || !fitsTheGLLimit(width, height))
        return nullptr;
    auto* texture = createAutoreleased<Texture2D>();
    if (file.empty()) {
        // The image itself is kept for a new context, not a copy of its pixels: a capture's
        // megabytes are not copied once more. Holding it only counts an owner; the texture
        // never changes it.
        texture->source_ = Source::Pixels;
        texture->image_ = const_cast<Image*>(image);
    } else {
        texture->source_ = Source::File;
        texture->file_ = file;
    }
    texture->width_ = width;
    texture->height_ = height;
    texture->premultiplied_ = image->isPremultiplied();
    texture->upload(image->getData().data());
    texture->coverage_ = image->coverage();
    return texture;
}

Texture2D* Texture2D::createWithRGBA(int width, int height, const std::uint8_t* pixels,
                                     bool premultiplied) {
    if (width <= 0 || height <= 0 || !Renderer::hasContext() || !fitsTheGLLimit(width, height))
        return nullptr;
    auto* texture = createAutoreleased<Texture2D>();
    texture->source_ = Source::Pixels;
    if (pixels)
        texture->pixels_.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    texture->width_ = width;
    texture->height_ = height;
    texture->premultiplied_ = premultiplied;
    texture->upload(pixels);
    texture->coverage_ = TexelCoverage::measure(pixels, width, height);
    return texture;
}

Texture2D* Texture2D::createPending(int width, int height, std::shared_ptr<PendingPicture> pixels,
                                    std::string file) {
    if (!pixels || width <= 0 || height <= 0 || !Renderer::hasContext() ||
        !fitsTheGLLimit(width, height))
        return nullptr;
    auto* texture = createAutoreleased<Texture2D>();
    texture->source_ = Source::File;
    texture->file_ = std::move(file);
    texture->pending_ = std::move(pixels);
    texture->width_ = width;
    texture->height_ = height;
    texture->premultiplied_ = true;
    return texture;
}

GLuint Texture2D::getName() const {
    if (pending_) uploadPending();
    return name_;
}

const TexelCoverage& Texture2D::coverage() const {
    if (pending_) uploadPending();
    return coverage_;
}

bool Texture2D::uploadIfDecoded() const {
    if (!pending_) return true;
    {
        std::lock_guard<std::mutex> lock(pending_->mutex);
        // A picture kept for later is not on its way at all: it waits for its first draw.
        if (pending_->kept || !pending_->done) return false;
    }
    uploadPending();
    return true;
}

void Texture2D::uploadPending() const {
    const std::shared_ptr<PendingPicture> pending = std::move(pending_);
    {
        LoadStats::Scope waiting(LoadStats::Kind::PictureWait);
        DecodePool::wait(pending);
    }
    const png::Pixels& p = pending->pixels;
    if (pending->error.empty() && p.width == width_ && p.height == height_) {
        upload(p.rgba.data());
        coverage_ = std::move(pending->coverage);
        BadFiles::loaded(file_);
        return;
    }
    // The header promised a picture the data did not hold: clear texels in its place.
    BadFiles::report(file_, "cannot decode picture " + file_ + ": " +
                                (pending->error.empty() ? "its size changed" : pending->error));
    upload(nullptr);
}

Texture2D* Texture2D::createWithName(GLuint name, int width, int height, bool premultiplied) {
    auto* texture = createAutoreleased<Texture2D>();
    texture->source_ = Source::RenderTarget;
    texture->name_ = name;
    texture->width_ = width;
    texture->height_ = height;
    texture->premultiplied_ = premultiplied;
    texture->flipped_ = true;
    glBindTexture(GL_TEXTURE_2D, name);
    texture->setFilter(true);
    if (Renderer* r = Renderer::getInstance()) r->invalidateState();
    return texture;
}

void Texture2D::upload(const std::uint8_t* pixels) const {
    name_ = newName(pixels);
}

void Texture2D::makeStillCopy(bool measureWhole) {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, readFramebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // Stored as read, bottom row first, as the target stores them: the texture coordinates
    // that sample the target sample the copy alike.
    stillName_ = newName(texels.data());
    // The texels are at hand and stay as they are until the next write: measured as a
    // picture's are, the sprite draws only the boxes that hold anything. A target drawn over
    // the whole of itself (the rooms' copies), or in ways nobody bounded, has no clear margin
    // to leave out and is not measured (1-2 ms for a screen's worth). The opaque cells are not
    // offered to the occluder: cutting what lies under the salon's mask cost the main thread
    // more than it saved.
    if (!coverage_.known || (!measureWhole && coverage_.bounds == TexelBox{0, 0, width_, height_}))
        return;
    render::flipRows(texels.data(), width_, height_);
    if (!measuredStill_) drawnCoverage_ = coverage_;
    coverage_ = TexelCoverage::measure(texels.data(), width_, height_);
    measuredStill_ = true;
}

GLuint Texture2D::newName(const std::uint8_t* pixels) const {
    // GL leaves storage without texels undefined: a texture made without them is cleared.
    std::vector<std::uint8_t> clear;
    if (!pixels) {
        clear.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
        pixels = clear.data();
    }
    GLuint name = render::SpareTextures::take(width_, height_);
    const bool spare = name != 0;
    if (!spare) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up as they are: texture coordinate v = 0 is the first row. Spare storage of
    // this size is written over as it stands.
    if (spare)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    // Clamp: ES 2.0 allows no other wrap for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // No flush as setFilter does: nothing queued draws with a name that is only now made.
    const GLint mode = linear_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    if (Renderer* r = Renderer::getInstance()) r->invalidateState();
    return name;
}

void Texture2D::forgetAllNames() {
    render::SpareTextures::forget();
    for (Texture2D* texture : liveTextures()) {
        texture->name_ = 0;
        texture->stillName_ = 0;
        texture->readFramebuffer_ = 0;
    }
}

void Texture2D::remakeAll() {
    for (Texture2D* texture : liveTextures()) texture->remake();
}

void Texture2D::remake() {
    switch (source_) {
    case Source::Pixels:
        if (image_)
            upload(image_->getData().data());
        else
            upload(pixels_.empty() ? nullptr : pixels_.data());
        return;
    case Source::RenderTarget:
        // As a phone engine does: the storage comes back at its size, cleared; the owner
        // draws into it again. What it held is taken as unknown until its next clear, so
        // that nothing a restore leaves is ever cut away.
        upload(nullptr);
        targetUnknown();
        return;
    case Source::File:
        if (pending_) return; // not up yet: its first use uploads it into the new context
        if (Image* image = Image::createWithFile(file_)) {
            if (image->getWidth() == width_ && image->getHeight() == height_) {
                premultiplied_ = image->isPremultiplied();
                upload(image->getData().data());
                coverage_ = TexelCoverage::measure(image->getData().data(), width_, height_);
                return;
            }
            SKLOG("%s changed its size; its texture comes back cleared", file_.c_str());
        }
        coverage_ = {};
        upload(nullptr); // the file is gone or changed: a gap, not a crash
        return;
    }
}

void Texture2D::targetCleared(bool allZero, bool opaque) {
    targetWritten();
    coverage_ = {};
    // Cleared to all zero, nothing is drawn yet: the known coverage with no box.
    coverage_.known = allZero;
    opaqueTarget_ = opaque;
    alphaLowered_ = {};
}

void Texture2D::targetAlphaLowered(const TexelBox& box) {
    targetWritten();
    if (opaqueTarget_) alphaLowered_.extend(box);
}

void Texture2D::targetOpaqueOver(const TexelBox& inside) {
    targetWritten();
    if (!alphaLowered_.empty() && inside.holds(alphaLowered_)) alphaLowered_ = {};
}

std::vector<TexelBox> Texture2D::opaqueTargetBoxes() const {
    if (!opaqueTarget_) return {};
    const int w = width_, h = height_;
    const TexelBox& l = alphaLowered_;
    if (l.empty()) return {{0, 0, w, h}};
    // The picture around the lowered box: the rows above and below it whole, the columns
    // left and right of it beside it.
    std::vector<TexelBox> out;
    for (const TexelBox& b : {TexelBox{0, 0, w, l.y0}, TexelBox{0, l.y1, w, h},
                              TexelBox{0, l.y0, l.x0, l.y1}, TexelBox{l.x1, l.y0, w, l.y1}})
        if (b.x1 > b.x0 && b.y1 > b.y0) out.push_back(b);
    return out;
}

void Texture2D::targetDrawn(const TexelBox& box) {
    targetWritten();
    // Once unknown it stays whole: only a clear to all zero makes it known again.
    if (!coverage_.known || box.empty()) return;
    coverage_.bounds.extend(box);
    coverage_.boxes.assign(1, coverage_.bounds);
}

void Texture2D::targetUnknown() {
    targetWritten();
    coverage_ = {};
    opaqueTarget_ = false;
}

void Texture2D::targetWritten() {
    // What was measured of the still texels no longer holds: back to what the draws bound.
    if (measuredStill_) {
        coverage_ = drawnCoverage_;
        measuredStill_ = false;
    }
    Renderer* renderer = Renderer::getInstance();
    writtenAtFrame_ = renderer ? renderer->framesDrawn() : 0;
    coversWhenStill_ = false;
    // Draws already sent keep the copy they sampled: GL frees it once they are done.
    if (renderer) render::SpareTextures::give(stillName_, width_, height_);
    stillName_ = 0;
}

void Texture2D::setFilter(bool linear) {
    linear_ = linear;
    if (pending_) return;                                  // the upload sets it
    if (Renderer* r = Renderer::getInstance()) r->flush(); // earlier draws keep their filter
    // A still copy is made again, with the new filter, at the next draw that finds none.
    render::SpareTextures::give(stillName_, width_, height_);
    stillName_ = 0;
    glBindTexture(GL_TEXTURE_2D, name_);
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
