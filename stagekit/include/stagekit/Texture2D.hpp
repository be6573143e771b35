#pragma once
// A GL texture holding a picture (RGBA 8888). One texel is one point.

#include "stagekit/Geometry.hpp"
#include "stagekit/Object.hpp"

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <string>

namespace stagekit {

class Image;
struct PendingPicture;

class Texture2D : public Object {
public:
    // A new auto-released texture of the image; null when the GL upload fails.
    static Texture2D* createWithImage(const Image* image);
    // A texture from RGBA pixels (rows top-down).
    static Texture2D* createWithRGBA(int width, int height, const std::uint8_t* pixels,
                                     bool premultiplied);
    // Takes over an existing GL texture of width x height texels (render textures); rows are
    // stored bottom-up.
    static Texture2D* createWithName(GLuint name, int width, int height, bool premultiplied);
    // A texture of width x height texels whose (premultiplied) pixels a decoding thread is
    // still making; they go up at its first use, which waits for them if need be. Should the
    // data turn out damaged, it shows nothing and source names it in the log line.
    static Texture2D* createPending(int width, int height, std::shared_ptr<PendingPicture> pixels,
                                    std::string source);
    Texture2D();
    ~Texture2D() override;
    // Textures alive now and the bytes of their pixels (4 a texel), for the leak checks of
    // long runs.
    static std::size_t liveCount();
    static std::size_t liveBytes();

    bool init() { return true; }
    // The GL name; a texture still waiting for its pixels gets them first.
    GLuint getName() const;
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    // True when row 0 of the storage is the picture's bottom (render textures).
    bool isFlippedVertically() const { return flipped_; }
    // Nearest-texel sampling (crisp, for pixel art and exact read-back).
    void setAliasTexParameters();
    // Linear filtering (the default).
    void setAntiAliasTexParameters();
    bool isAntiAliased() const { return linear_; }

private:
    // Sets the size and counts the pixels among the live bytes.
    void setSize(int width, int height);
    void setFilter(bool linear);
    // Waits for the pending pixels and uploads them (once).
    void upload() const;
    // Set while the pixels are on their way; name_ is made when they arrive. Both change
    // in the const getName(): the texture is the same picture before and after.
    mutable std::shared_ptr<PendingPicture> pending_;
    mutable GLuint name_ = 0;
    std::string source_;
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = true;
    bool flipped_ = false;
    bool linear_ = true;
};

} // namespace stagekit
