#pragma once
// RenderTexture: an offscreen RGBA 8888 picture that nodes are drawn into (1 texel = 1 point,
// origin bottom-left), shown through its own sprite. begin()/end() may be called at any
// time, also from touch callbacks and timers, and nest; between them visit() of any node
// draws it with its own transform. On a brand-new GL context it comes back at its size,
// cleared, as a phone engine's does: its owner draws into it again.

#include "stagekit/core/Node.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Sprite.hpp"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stagekit {

class RenderTexture : public Node {
public:
    // A new auto-released render texture of width x height texels, fully transparent; null
    // when GL cannot make it.
    static RenderTexture* create(int width, int height);
    bool init() override { return Node::init(); }
    bool initWithSize(int width, int height);
    RenderTexture();
    ~RenderTexture() override;

    // Starts drawing into the texture (saving the previous target, viewport and projection).
    void begin();
    // begin() and clear to the colour (components 0 to 1).
    void beginWithClear(float r, float g, float b, float a);
    // Clears the texture to the colour (begins and ends around it when not begun).
    void clear(float r, float g, float b, float a);
    // Ends drawing: the previous target comes back.
    void end();
    // True between begin() and end().
    bool isDrawing() const { return depth_ > 0; }
    // Makes the texture's still copy now instead of after Renderer::kStillAfterFrames
    // unchanged frames: for a picture drawn once and shown as it is from the next draw on (a
    // still layer's copy), so that what a frame samples never hangs on how many frames were
    // drawn before it. Measured, the copy is measured even when drawn over the whole of itself
    // and its opaque cells may hide what lies under it (Texture2D::stillCopyCovers). Not while
    // drawing; the next write drops it.
    void keepStillNow(bool measured);

    // The sprite that shows the texture (a child of this node).
    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }

    // The content as a new auto-released image: rows top-down, un-premultiplied.
    Image* newImage();
    // The content as stored: RGBA, premultiplied, rows bottom-up.
    std::vector<std::uint8_t> readStoredPixels();
    // Saves the content as PNG (see Image::saveToFile). Returns an empty string or the error.
    std::string saveToFile(const std::string& path, Image::Format format);

    // Draws the sprite unless this texture is the current target.
    void visit() override;

    // How many render textures exist now (a leak shows as a count that keeps growing).
    static std::size_t liveCount();

private:
    friend class Renderer;
    // The GL context is gone: every framebuffer name is dropped, never deleted.
    static void forgetAllNames();
    // A new GL context is current and the textures are made again (cleared): every render
    // texture gets a new framebuffer on its texture.
    static void remakeAll();
    bool attachFramebuffer();
    Ref<Texture2D> texture_;
    Ref<Sprite> sprite_;
    GLuint fbo_ = 0;
    int width_ = 0;
    int height_ = 0;
    int depth_ = 0;
};

} // namespace stagekit
