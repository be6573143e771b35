#pragma once
// A GL texture holding a picture (RGBA 8888). One texel is one point. Every texture knows where
// its texels come from (a picture file, pixels it keeps, or a render target), so that on a
// brand-new GL context (the phone's return from the background) the renderer can make it
// again: files are read again, kept pixels uploaded again, render targets come back cleared.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Object.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/TexelCoverage.hpp"

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stagekit {

class Image;
struct PendingPicture;

class Texture2D : public Object {
public:
    // A new auto-released texture of the image; null when the GL upload fails. With a file,
    // a new GL context reads the picture from it again; without one the texture holds the
    // image itself for that (which must not change afterwards).
    static Texture2D* createWithImage(const Image* image, const std::string& file = {});
    // A texture from RGBA pixels (rows top-down); it keeps a copy of them.
    static Texture2D* createWithRGBA(int width, int height, const std::uint8_t* pixels,
                                     bool premultiplied);
    // Takes over an existing GL texture of width x height texels (render textures); rows are
    // stored bottom-up. A new GL context gives it new, cleared storage of that size.
    static Texture2D* createWithName(GLuint name, int width, int height, bool premultiplied);
    // A texture of width x height texels of the picture file whose (premultiplied) pixels a
    // decoding thread is still making; they go up at its first use, which waits for them if
    // need be. Should the data turn out damaged, it shows nothing and the log names the file.
    static Texture2D* createPending(int width, int height, std::shared_ptr<PendingPicture> pixels,
                                    std::string file);
    Texture2D();
    ~Texture2D() override;
    // Textures alive now and the bytes of their pixels (4 a texel, 8 for a render target
    // sampled from a still copy, with the freed storage kept for reuse), for the leak checks
    // of long runs.
    static std::size_t liveCount();
    static std::size_t liveBytes();

    bool init() { return true; }
    // The GL name; a texture still waiting for its pixels gets them first.
    GLuint getName() const;
    // Uploads the pixels of a picture that a decoding thread has finished, without waiting
    // for one still on its way; true once nothing is pending (the picture preloader's step).
    bool uploadIfDecoded() const;
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    // True for the texture of a render texture: its texels change whenever it is drawn into.
    bool isRenderTarget() const { return source_ == Source::RenderTarget; }
    // True when row 0 of the storage is the picture's bottom (render textures).
    bool isFlippedVertically() const { return flipped_; }
    // Nearest-texel sampling (crisp, for pixel art and exact read-back).
    void setAliasTexParameters();
    // Linear filtering (the default).
    void setAntiAliasTexParameters();
    bool isAntiAliased() const { return linear_; }
    // Where the picture has anything to draw (a picture still decoding goes up first). For a
    // render target, one box around what was drawn into it since its last clear to all zero,
    // or not known (drawn whole) when that cannot be bounded; not known for cleared textures.
    const TexelCoverage& coverage() const;
    // For a render target cleared to opaque since: the boxes (picture texels, top-left
    // origin) that every draw since has left fully opaque, so that its sprite may hide what
    // lies under it. Empty for anything else.
    std::vector<TexelBox> opaqueTargetBoxes() const;
    // For a render target: true while draws sample a still copy of its texels (made once it
    // has stayed unchanged for a while, see Renderer::kStillAfterFrames); false for others.
    bool samplesStillCopy() const { return stillName_ != 0; }
    // For a render target: true while draws sample a still copy made by RenderTexture::
    // keepStillNow, measured in coverage() (rows top-down, as a picture's), whose opaque cells
    // may hide what lies under them as a picture's do. Copies made after kStillAfterFrames do
    // not: cutting what lies under the salon's mask cost the main thread more than it saved.
    bool stillCopyCovers() const { return stillName_ != 0 && measuredStill_ && coversWhenStill_; }

private:
    friend class Renderer;
    friend class RenderTexture;
    // A render target was cleared: to all zero its drawn area is empty, to anything else it
    // is the whole picture.
    void targetCleared(bool allZero, bool opaque = false);
    // A render target took draws within box (picture texels, top-left origin, filter margin
    // included): its drawn area grows to hold it.
    void targetDrawn(const TexelBox& box);
    // A render target's texels changed in a way nobody bounded: it is drawn whole until its
    // next clear to all zero.
    void targetUnknown();
    // A render target took draws that may have lowered its alpha within box (picture texels,
    // filter margin included): that box is no longer known to be opaque.
    void targetAlphaLowered(const TexelBox& box);
    // A render target took an opaque picture's draw over every texel of inside: where its
    // alpha was lowered, if all within inside, is opaque again.
    void targetOpaqueOver(const TexelBox& inside);
    // A render target's texels changed (every hook above calls it): its still copy goes, and
    // the wait for a new one starts again.
    void targetWritten();
    // The name draws bind: a render target's still copy while it has one, else its own.
    GLuint sampledName() const { return stillName_ ? stillName_ : getName(); }
    // Where the texels come from on a new GL context.
    enum class Source { Pixels, File, RenderTarget };
    // The GL context is gone: every texture's name is dropped, never deleted (the new
    // context may hand out the same numbers for its own objects).
    static void forgetAllNames();
    // A new GL context is current: every texture is made again from its source.
    static void remakeAll();
    void remake();
    // A new GL name with the texels (null: cleared to transparent), clamped, filter as set.
    // It flushes nothing, so the renderer may call it while it gathers a draw.
    GLuint newName(const std::uint8_t* pixels) const;
    // The texture's own name made anew with the texels (newName).
    void upload(const std::uint8_t* pixels) const;
    // A render target's still copy, read back from readFramebuffer_ (which stays bound);
    // measureWhole measures a target drawn over the whole of itself too.
    void makeStillCopy(bool measureWhole = false);
    // Waits for the pending pixels and uploads them (once).
    void uploadPending() const;
    void setFilter(bool linear);
    Source source_ = Source::Pixels;
    std::string file_;                 // Source::File
    std::vector<std::uint8_t> pixels_; // Source::Pixels: the texels as uploaded, rows top-down
    Ref<Image> image_;                 // Source::Pixels from an image: it holds the texels
    // Set while a file's pixels are on their way; name_ is made when they arrive. Both change
    // in the const getName(): the texture is the same picture before and after.
    mutable std::shared_ptr<PendingPicture> pending_;
    mutable GLuint name_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = true;
    bool flipped_ = false;
    bool linear_ = true;
    // Measured from the texels as they go up (for a file, on the decoding thread).
    mutable TexelCoverage coverage_;
    // A render target cleared to opaque, and the one box around where draws since may have
    // lowered its alpha.
    bool opaqueTarget_ = false;
    TexelBox alphaLowered_{};
    // A render target's still copy: a plain texture of the same texels, stored the same way
    // up. Mesa's software rasteriser, on some runs, finishes everything queued before a draw
    // that samples a texture it has rendered into (0.5-0.8 ms in the salon, whose hand mask is
    // drawn once and shown for minutes); a texture only ever uploaded costs nothing of the
    // kind. The copy is made from readFramebuffer_ (the render texture's framebuffer, 0 when
    // it is gone) after the frame that found the target unchanged since writtenAtFrame_.
    GLuint stillName_ = 0;
    GLuint readFramebuffer_ = 0;
    std::uint64_t writtenAtFrame_ = 0;
    // While a still copy's texels stand measured in coverage_ (as a picture's are): what the
    // draws since the last clear bounded, put back at the next write.
    bool measuredStill_ = false;
    // Set by RenderTexture::keepStillNow for its copy, cleared with it (stillCopyCovers).
    bool coversWhenStill_ = false;
    TexelCoverage drawnCoverage_;
};

} // namespace stagekit
