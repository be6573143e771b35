/*
 * Draws a transition by rendering the outgoing and the incoming scene into one window-sized render
 * texture each, every frame, then letting drawEffect compose the two pictures. The captures are
 * made at the first draw and dropped on exit, and the texture getters return null outside that
 * span. The drawing helpers take positions in window points, apply the renderer's current
 * model-view themselves and queue premultiplied geometry, which drawScenes flushes at the end.
 * Without a renderer or captures, the base class draws instead.
 */
#include "stagekit/render/RenderedTransition.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace stagekit {

namespace {
// Clamping comes before the cast, so values out of range cannot wrap; adding 0.5 rounds to
// nearest, so 0.5 gives 128.
std::uint8_t unitByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}
// The texture coordinate of a window point in a scene picture.
Vec2 texCoordOf(const Texture2D* t, float x, float y) {
    // One point counts as one texel here. In a picture 480 texels high, y = 120 gives v = 0.25 if
    // flipped and 0.75 if not.
    const float u = x / float(t->getPixelsWide());
    const float v = y / float(t->getPixelsHigh());
    // Render textures store row 0 at the bottom; pictures from files at the top.
    return {u, t->isFlippedVertically() ? v : 1 - v};
}
} // namespace

Size RenderedTransition::winSize() const {
    return Director::getInstance()->getWinSize();
}

Texture2D* RenderedTransition::inTexture() const {
    return inCapture_ ? inCapture_->getTexture() : nullptr;
}

Texture2D* RenderedTransition::outTexture() const {
    return outCapture_ ? outCapture_->getTexture() : nullptr;
}

void RenderedTransition::drawScenes(float progress) {
    if (!Renderer::getInstance()) {
        TransitionScene::drawScenes(progress); // nothing to draw with: the plain switch
        return;
    }
    if (!inCapture_) {
        const Size win = winSize();
        const int w = std::max(1, static_cast<int>(win.width));
        const int h = std::max(1, static_cast<int>(win.height));
        inCapture_ = RenderTexture::create(w, h);
        outCapture_ = RenderTexture::create(w, h);
        // Both or neither: the test above looks at inCapture_ alone, so a lone survivor would lead
        // to a null outCapture_ being used. With both reset, the next frame tries again.
        if (!inCapture_ || !outCapture_) {
            inCapture_.reset();
            outCapture_.reset();
            TransitionScene::drawScenes(progress);
            return;
        }
    }
    // Both scenes keep running during the transition: capture them afresh every frame.
    outCapture_->beginWithClear(0, 0, 0, 0);
    getOutScene()->visit();
    outCapture_->end();
    inCapture_->beginWithClear(0, 0, 0, 0);
    getInScene()->visit();
    inCapture_->end();
    // Runs only after both captures have ended, so the effect draws to the target that was current
    // before them.
    drawEffect(std::clamp(progress, 0.0f, 1.0f));
    Renderer::getInstance()->flush();
}

void RenderedTransition::onExit() {
    TransitionScene::onExit();
    inCapture_.reset();
    outCapture_.reset();
}

// Scales, then rotates about anchor, then puts anchor at position. With anchor (100, 50), position
// (200, 50), scale 2 and no rotation, the offset is (0, -50), and the anchor lands on (200, 50).
AffineTransform RenderedTransition::placeAt(Vec2 anchor, Vec2 position, float sx, float sy,
                                            float rotation) {
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // Clockwise in a y-up space, like nodes.
    AffineTransform t{cs * sx, -sn * sx, sn * sy, cs * sy, 0, 0};
    t.tx = position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

void RenderedTransition::drawPiece(Texture2D* picture, const Rect& src, const AffineTransform& t,
                                   float opacity) const {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer || !picture || opacity <= 0) return;
    const AffineTransform m = renderer->modelView() * t;
    const std::uint8_t o = unitByte(opacity);
    // The order drawQuads expects: bottom-left, bottom-right, top-left, top-right. Going round the
    // outline instead would fold the quad.
    const Vec2 corners[4] = {{src.minX(), src.minY()},
                             {src.maxX(), src.minY()},
                             {src.minX(), src.maxY()},
                             {src.maxX(), src.maxY()}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.apply(corners[i]);
        const Vec2 uv = texCoordOf(picture, corners[i].x, corners[i].y);
        // The picture is premultiplied, so opacity scales colour and alpha alike.
        quad[i] = {p.x, p.y, uv.x, uv.y, o, o, o, o};
    }
    renderer->drawQuads(picture, BlendFunc::premultiplied(), quad, 1);
}

// The anchor is a fraction of the window, while position is in points.
void RenderedTransition::drawWhole(Texture2D* picture, Vec2 anchor, Vec2 position, float scaleX,
                                   float scaleY, float rotation, float opacity) const {
    const Size win = winSize();
    drawPiece(
        picture, {0, 0, win.width, win.height},
        placeAt({anchor.x * win.width, anchor.y * win.height}, position, scaleX, scaleY, rotation),
        opacity);
}

void RenderedTransition::drawMesh(Texture2D* picture, int cols, int rows,
                                  const std::function<Vec3(Vec2 unit, float& shade)>& place) const {
    Renderer* renderer = Renderer::getInstance();
    // Meshes of more than 65536 vertices are dropped by drawTriangles, so (cols + 1) * (rows + 1)
    // must stay within that.
    if (!renderer || !picture || cols < 1 || rows < 1) return;
    const Size win = winSize();
    // The eye stands in front of the window centre, a little farther than the window is high.
    const float eye = win.height * 1.25f;
    const Vec2 centre{win.width / 2, win.height / 2};
    const AffineTransform& m = renderer->modelView();
    std::vector<Vertex> vs;
    vs.reserve(static_cast<std::size_t>(cols + 1) * (rows + 1));
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            const Vec2 unit{float(i) / cols, float(j) / rows};
            float shade = 1;
            const Vec3 p = place(unit, shade);
            // Perspective factor: with eye at 800, z = 0 keeps its size, z = 400 doubles it and z
            // = -800 halves it. The floor of 1 keeps the divisor positive for points at or behind
            // the eye.
            const float k = eye / std::max(1.0f, eye - p.z);
            const Vec2 screen =
                m.apply({centre.x + (p.x - centre.x) * k, centre.y + (p.y - centre.y) * k});
            const Vec2 uv = texCoordOf(picture, unit.x * win.width, unit.y * win.height);
            const std::uint8_t s = unitByte(shade);
            // Shade darkens the colour only; alpha stays full, so a shaded page does not turn
            // see-through.
            vs.push_back({screen.x, screen.y, uv.x, uv.y, s, s, s, 255});
        }
    }
    std::vector<std::uint16_t> idx;
    idx.reserve(static_cast<std::size_t>(cols) * rows * 6);
    // Column by column from the left, so parts of a curled page that come from farther right
    // draw later, on top.
    for (int i = 0; i < cols; ++i) {
        for (int j = 0; j < rows; ++j) {
            // Vertices lie row by row: with 4 columns, cell i = 1, j = 2 has corners 11, 12, 16
            // and 17.
            const auto a = static_cast<std::uint16_t>(j * (cols + 1) + i);
            const auto b = static_cast<std::uint16_t>(a + 1);
            const auto c = static_cast<std::uint16_t>(a + cols + 1);
            const auto d = static_cast<std::uint16_t>(c + 1);
            idx.insert(idx.end(), {a, b, c, c, b, d});
        }
    }
    renderer->drawTriangles(picture, BlendFunc::premultiplied(), vs.data(), vs.size(), idx.data(),
                            idx.size());
}

void RenderedTransition::fillWindow(Color3B color, float alpha) const {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer || alpha <= 0) return;
    const Size win = winSize();
    // Round the outline, unlike in drawPiece, because drawSolidPolygon fans triangles from the
    // first corner. It also premultiplies, so the colour is passed straight.
    const Vec2 corners[4] = {{0, 0}, {win.width, 0}, {win.width, win.height}, {0, win.height}};
    renderer->drawSolidPolygon(
        corners, 4,
        {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, std::clamp(alpha, 0.0f, 1.0f)},
        BlendFunc::premultiplied());
}

} // namespace stagekit
