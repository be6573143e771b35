#pragma once
// The part of a sprite the child sees: the box round its texture's visible texels, carried
// into the sprite's parent (canvas units). A baked plaster and the place it was baked on are
// compared by these boxes: its picture's transparent surroundings do not count, and what it
// spreads under a button still does (the texture is read, not the screen).

#include "kit/Canvas.hpp"

#include "stagekit/core/Geometry.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace treatment_test {

// A texel is visible from this alpha on (the drawings' antialiased rims fade below it).
inline constexpr int kVisibleTexel = 128;

// The box (canvas units, in the sprite's parent) round the sprite's visible texels; empty when
// none is visible.
inline stagekit::Rect drawnBounds(const stagekit::Sprite* sprite) {
    stagekit::Texture2D* texture = sprite->getTexture();
    if (!texture) return {};
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(w) * h * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(),
                           0);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &fbo);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            if (texels[(static_cast<std::size_t>(row) * w + x) * 4 + 3] < kVisibleTexel) continue;
            // Row 0 of a render texture is the picture's bottom; of a picture file, its top.
            const int y = texture->isFlippedVertically() ? row : h - 1 - row;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0) return {};
    // Texels to the sprite's content points, then into its parent.
    const stagekit::Size content = sprite->getContentSize();
    const float kx = content.width / w, ky = content.height / h;
    const stagekit::Rect local{x0 * kx, y0 * ky, (x1 + 1 - x0) * kx, (y1 + 1 - y0) * ky};
    const stagekit::Rect box = sprite->nodeToParentTransform().applyToRect(local);
    return {box.origin.x / canvas::sx, box.origin.y / canvas::sy, box.size.width / canvas::sx,
            box.size.height / canvas::sy};
}

inline std::string describe(const stagekit::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f) %.0f x %.0f", r.origin.x, r.origin.y,
                  r.size.width, r.size.height);
    return text;
}

// A baked plaster covers its place: its box is within 1.25 times the place's width and height
// either way, and lies over at least four fifths of the place's box.
inline void expectCoversItsPlace(const stagekit::Sprite* baked, const stagekit::Sprite* place) {
    const stagekit::Rect b = drawnBounds(baked), p = drawnBounds(place);
    SCOPED_TRACE("baked " + describe(b) + ", place " + describe(p));
    ASSERT_GT(p.size.width, 0);
    ASSERT_GT(b.size.width, 0);
    for (const float ratio : {b.size.width / p.size.width, b.size.height / p.size.height}) {
        EXPECT_LE(ratio, 1.25f);
        EXPECT_GE(ratio, 1 / 1.25f);
    }
    const float ix = std::min(b.maxX(), p.maxX()) - std::max(b.minX(), p.minX());
    const float iy = std::min(b.maxY(), p.maxY()) - std::max(b.minY(), p.minY());
    EXPECT_GE(std::max(0.0f, ix) * std::max(0.0f, iy), 0.8f * p.size.width * p.size.height);
}

} // namespace treatment_test
