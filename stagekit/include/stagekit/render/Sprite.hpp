#pragma once
// Sprite: a node that shows a rectangle of a texture, tinted by its colour and opacity, with
// a blend function (premultiplied by default) and optional flips.

#include "stagekit/core/Node.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/BlendFunc.hpp"
#include "stagekit/render/FrameDisplay.hpp"
#include "stagekit/render/Texture2D.hpp"

#include <string>

namespace stagekit {

class GLProgram;
class Renderer;

class Sprite : public Node, public FrameDisplay, public BlendProtocol {
public:
    // An empty sprite (no texture, no size).
    static Sprite* create();
    // The whole picture of a file (through the texture cache); null when it cannot be loaded.
    static Sprite* create(const std::string& file);
    // A rectangle (in texels, origin top-left of the picture) of a picture file.
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithFile(const std::string& file);

    // Changes the texture and keeps the texture rectangle (a sprite without a rectangle yet
    // takes the whole texture).
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // The shown rectangle in texels (origin top-left); the content size follows it.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return rect_; }

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(BlendFunc blend) override { blend_ = blend; }
    BlendFunc getBlendFunc() const override { return blend_; }
    // A program of its own (null: the default one).
    void setShaderProgram(GLProgram* program);
    GLProgram* getShaderProgram() const { return program_.get(); }

    // The texture coordinates of the quad's edges (flips and storage order applied).
    struct TexCoords {
        float left, right, bottom, top;
    };
    TexCoords texCoords() const;
    // The vertex colour: colour and opacity, premultiplied when the texture is.
    void vertexColor(std::uint8_t out[4]) const;

    // FrameDisplay: shows the named picture whole.
    bool showFrame(const std::string& picture) override;
    std::string shownFrame() const override { return frame_; }

    void draw() override;
    // True when drawing would leave every target pixel as it was: opacity 0 under a blend
    // that keeps the target where the source is zero. Such a sprite is not drawn at all.
    bool drawsNothing() const;

    // Sprites draw only the parts of their pictures that hold anything, with blending off
    // for pictures without transparency (on by default). Off draws every rectangle whole:
    // the same pixels, for comparing the two.
    static void setTrimming(bool on);
    static bool isTrimming();

private:
    // Draws only the boxes of the picture that hold anything (TexelCoverage; turned, their
    // bands as one mesh or the polygon around them), with blending off for a picture without
    // transparency; false when the sprite must be drawn whole.
    bool drawTrimmed(Renderer& renderer) const;
    Ref<Texture2D> texture_;
    Ref<GLProgram> program_;
    Rect rect_;
    bool hasRect_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_;
    std::string frame_;
};

} // namespace stagekit
