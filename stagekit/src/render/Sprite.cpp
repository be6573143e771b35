#include "stagekit/render/Sprite.hpp"

#include "stagekit/render/GLProgram.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TextureCache.hpp"

namespace stagekit {

Sprite* Sprite::create() {
    // Has no texture yet; draw does nothing until it gets one and a rectangle with an area.
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    return sprite->initWithFile(file) ? sprite : nullptr; // the pool frees a failed one
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    Sprite* sprite = createWithTexture(texture, rect);
    // No null check is needed: initWithTexture fails only for a null texture, which was ruled out
    // above.
    sprite->frame_ = file;
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(
        texture, {0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())});
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* sprite = create();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return false;
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    frame_ = file;
    return initWithTexture(
        texture, {0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())});
}

void Sprite::setTexture(Texture2D* texture) {
    // Null is accepted: the rectangle and size stay, and draw skips the sprite.
    texture_ = texture;
    // Only a sprite that never had a rectangle takes the new texture whole; the picture
    // change of buttons relies on the rectangle staying.
    if (texture && !hasRect_)
        setTextureRect({0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())});
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    hasRect_ = true;
    // Anchor and layout work from the content size, so it has to follow the rectangle.
    setContentSize(rect.size);
}

void Sprite::setShaderProgram(GLProgram* program) {
    program_ = program;
}

// Unlike setTexture, this always takes the whole new picture and its size. If the picture cannot
// be loaded, the sprite stays as it was.
bool Sprite::showFrame(const std::string& picture) {
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    if (!texture) return false;
    texture_ = texture;
    setTextureRect({0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())});
    frame_ = picture;
    return true;
}

// Needs a texture; draw checks that first. The rectangle counts from the picture's top-left. In a
// texture 100 high, y = 10 with height 20 gives top 0.9 and bottom 0.7 when stored bottom row
// first, otherwise 0.1 and 0.3.
Sprite::TexCoords Sprite::texCoords() const {
    const float tw = float(texture_->getPixelsWide());
    const float th = float(texture_->getPixelsHigh());
    TexCoords t{};
    t.left = rect_.origin.x / tw;
    t.right = (rect_.origin.x + rect_.size.width) / tw;
    if (texture_->isFlippedVertically()) {
        // Storage row 0 is the bottom: the rectangle's top (picture y) is th - y up.
        t.top = (th - rect_.origin.y) / th;
        t.bottom = (th - rect_.origin.y - rect_.size.height) / th;
    } else {
        t.top = rect_.origin.y / th;
        t.bottom = (rect_.origin.y + rect_.size.height) / th;
    }
    // Flipping swaps texture coordinates only, so the sprite keeps its place and size.
    if (flipX_) std::swap(t.left, t.right);
    if (flipY_) std::swap(t.top, t.bottom);
    return t;
}

void Sprite::vertexColor(std::uint8_t out[4]) const {
    const Color3B c = getColor();
    const unsigned o = getOpacity();
    if (!texture_ || texture_->hasPremultipliedAlpha()) {
        // Adding 127 rounds the division to nearest: 255 at opacity 128 gives 32767 / 255 = 128.
        // Without premultiplied alpha the colour stays whole and only out[3] carries the opacity.
        out[0] = static_cast<std::uint8_t>((c.r * o + 127) / 255);
        out[1] = static_cast<std::uint8_t>((c.g * o + 127) / 255);
        out[2] = static_cast<std::uint8_t>((c.b * o + 127) / 255);
    } else {
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
    }
    out[3] = static_cast<std::uint8_t>(o);
}

bool Sprite::drawsNothing() const {
    if (getOpacity() != 0 || program_) return false;
    // The default program draws texel x vertex colour. Premultiplied, that colour is all zero
    // at opacity 0, so the source is zero whatever its factor.
    if (!texture_ || texture_->hasPremultipliedAlpha()) return blend_.zeroKeepsTarget();
    // Straight, only its alpha is zero: the colour vanishes only under a source factor of
    // the alpha (or zero), and the target stays only where its factor is one at alpha zero.
    return (blend_.src == GL_SRC_ALPHA || blend_.src == GL_ZERO) &&
           (blend_.dst == GL_ONE_MINUS_SRC_ALPHA || blend_.dst == GL_ONE);
}

void Sprite::draw() {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer || !texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    // A faded-out sprite (a rinsed-off dirt layer, a healed cut: they stay on the leg at
    // opacity 0) would cost its whole fill for no pixel.
    if (drawsNothing()) return;
    if (drawTrimmed(*renderer)) return;
    const AffineTransform& m = renderer->modelView();
    const float w = rect_.size.width;
    const float h = rect_.size.height;
    const TexCoords t = texCoords();
    std::uint8_t col[4];
    vertexColor(col);
    // The four corners of (0, 0, w, h) through the model-view, written out for speed.
    const float x0 = m.tx, y0 = m.ty;
    const float xw = m.a * w, yw = m.b * w;
    const float xh = m.c * h, yh = m.d * h;
    const Vertex quad[4] = {
        {x0, y0, t.left, t.bottom, col[0], col[1], col[2], col[3]},
        {x0 + xw, y0 + yw, t.right, t.bottom, col[0], col[1], col[2], col[3]},
        {x0 + xh, y0 + yh, t.left, t.top, col[0], col[1], col[2], col[3]},
        {x0 + xw + xh, y0 + yw + yh, t.right, t.top, col[0], col[1], col[2], col[3]},
    };
    renderer->drawQuads(texture_.get(), blend_, quad, 1, program_.get());
}

} // namespace stagekit
