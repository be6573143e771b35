// The sprite's trimmed draw: the texture rectangle cut down to the boxes of its picture that
// hold anything (one mesh around them when the sprite is turned), texture coordinates
// following, and blending off where nothing shows through.
// Where the sprite stands, its size, hit box and anchor are untouched: only the quads change.

#include "render/BandMesh.hpp"
#include "render/HullMesh.hpp"

#include "stagekit/render/GLProgram.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace stagekit {

namespace {
bool trimming = true;

// What a line between two bands of a turned sprite costs, in pixels of fill per pixel of its
// length: the rasteriser shades each pixel block the line crosses once for each triangle
// beside it. Measured with Mesa's rasteriser (docs/frame-figures.md): bands joined at this
// price shade the fewest pixels; dearer lines join more bands than the clear texels allow.
constexpr float kBandLinePixels = 4;

// Blend functions that write the source as it is where it is fully opaque.
bool opaqueReplaces(BlendFunc blend) {
    return blend == BlendFunc::premultiplied() || blend == BlendFunc::straight() ||
           blend == BlendFunc::replace();
}

// One box of the picture in the sprite's own space: local x and y ranges and the texture
// coordinates at their ends.
struct LocalQuad {
    float x0, x1, y0, y1;
    float u0, u1, v0, v1;
};
} // namespace

void Sprite::setTrimming(bool on) {
    trimming = on;
}

bool Sprite::isTrimming() {
    return trimming;
}

bool Sprite::drawTrimmed(Renderer& renderer) const {
    if (!trimming) return false;
    // A program of its own may draw where the picture is clear: such sprites stay whole.
    if (program_) return false;
    const TexelCoverage& coverage = texture_->coverage();
    if (!coverage.known) return false;
    const float tw = float(texture_->getPixelsWide());
    const float th = float(texture_->getPixelsHigh());
    const Rect& r = rect_;
    // A rectangle reaching out of the picture shows clamped edge texels there: whole.
    if (r.origin.x < 0 || r.origin.y < 0 || r.origin.x + r.size.width > tw ||
        r.origin.y + r.size.height > th)
        return false;
    std::uint8_t col[4];
    vertexColor(col);
    BlendFunc blend = blend_;
    const bool opaque = coverage.opaque && col[3] == 255 && opaqueReplaces(blend);
    if (opaque) {
        blend = BlendFunc::replace();
    } else if (!blend.zeroKeepsTarget()) {
        return false;
    }
    const AffineTransform& m = renderer.modelView();
    // Turned or skewed, boxes side by side would meet in T-junctions, whose shared edges the
    // rasteriser may leave a pixel open along or fill twice: such a sprite draws a mesh (see
    // below) or the whole rectangle. An opaque picture's box is the whole picture, so it
    // stays whole (with blending off).
    const bool axisAligned = m.b == 0 && m.c == 0;
    const TexelBox* boxes = axisAligned ? coverage.boxes.data() : &coverage.bounds;
    const std::size_t boxCount = axisAligned ? coverage.boxes.size() : 1;
    const float w = r.size.width;
    const float h = r.size.height;
    const float rx1 = r.origin.x + w;
    const float ry1 = r.origin.y + h;
    const bool flippedStorage = texture_->isFlippedVertically();
    auto u = [&](float texelX) { return texelX / tw; };
    auto v = [&](float texelY) { return flippedStorage ? (th - texelY) / th : texelY / th; };

    // The picture point (px, py) in the sprite's own space: the rectangle's own edges stay
    // exactly 0, w and h, so that the mesh's corners there are the whole quad's corners.
    auto localX = [&](float px) {
        const float x = px == r.origin.x ? 0 : (px == rx1 ? w : px - r.origin.x);
        return flipX_ ? (px == r.origin.x ? w : (px == rx1 ? 0 : w - x)) : x;
    };
    auto localY = [&](float py) {
        const float y = py == r.origin.y ? 0 : (py == ry1 ? h : py - r.origin.y);
        return flipY_ ? y : (py == r.origin.y ? h : (py == ry1 ? 0 : h - y));
    };
    if (!axisAligned && !opaque) {
        // Turned: the bands of boxes as one mesh without T-junctions. Bands that reach a side
        // of the rectangle cannot be cut apart along it: then the convex polygon around the
        // boxes, which keeps that side whole. The polygon fills more than the bands and less
        // than the whole quad, which is drawn when the polygon would be all of it.
        std::vector<render::MeshPoint> mesh;
        // The lines' price in texels of fill: a texel is pixelsPerTexel pixels long.
        const float pixelsPerTexel =
            std::sqrt(std::abs(m.a * m.d - m.b * m.c)) * renderer.pixelsPerPoint();
        const float edgeCost = pixelsPerTexel > 0 ? kBandLinePixels / pixelsPerTexel : 0;
        if (render::bandMesh(coverage.boxes, r.origin.x, r.origin.y, rx1, ry1, mesh, edgeCost) ||
            render::hullMesh(coverage.boxes, r.origin.x, r.origin.y, rx1, ry1, mesh)) {
            if (mesh.empty()) return true; // nothing of the picture shows in the rectangle
            std::vector<Vertex> vertices;
            std::vector<std::uint16_t> indices;
            vertices.reserve(mesh.size());
            indices.reserve(mesh.size());
            for (const render::MeshPoint& p : mesh) {
                const float lx = localX(p.x), ly = localY(p.y);
                indices.push_back(static_cast<std::uint16_t>(vertices.size()));
                vertices.push_back({m.tx + m.a * lx + m.c * ly, m.ty + m.b * lx + m.d * ly, u(p.x),
                                    v(p.y), col[0], col[1], col[2], col[3]});
            }
            renderer.drawTriangles(texture_.get(), blend, vertices.data(), vertices.size(),
                                   indices.data(), indices.size());
            return true;
        }
        return false;
    }

    std::vector<LocalQuad> quads;
    quads.reserve(boxCount);
    bool whole = false;
    for (std::size_t i = 0; i < boxCount && !coverage.bounds.empty(); ++i) {
        const TexelBox& b = boxes[i];
        const float px0 = std::max(float(b.x0), r.origin.x);
        const float px1 = std::min(float(b.x1), rx1);
        const float py0 = std::max(float(b.y0), r.origin.y);
        const float py1 = std::min(float(b.y1), ry1);
        if (px1 <= px0 || py1 <= py0) continue;
        if (px0 == r.origin.x && px1 == rx1 && py0 == r.origin.y && py1 == ry1) {
            whole = true; // one box holds the whole rectangle
            break;
        }
        // Picture x runs with local x (against it when flipped); picture y runs down while
        // local y runs up (with it when flipped).
        LocalQuad q{};
        if (!flipX_) {
            q = {px0 - r.origin.x, px1 - r.origin.x, 0, 0, u(px0), u(px1), 0, 0};
        } else {
            q = {w - (px1 - r.origin.x), w - (px0 - r.origin.x), 0, 0, u(px1), u(px0), 0, 0};
        }
        if (!flipY_) {
            q.y0 = h - (py1 - r.origin.y);
            q.y1 = h - (py0 - r.origin.y);
            q.v0 = v(py1);
            q.v1 = v(py0);
        } else {
            q.y0 = py0 - r.origin.y;
            q.y1 = py1 - r.origin.y;
            q.v0 = v(py0);
            q.v1 = v(py1);
        }
        quads.push_back(q);
    }
    if (whole && !opaque) return false; // nothing to cut and nothing to switch off
    if (whole) quads.assign(1, {0, w, 0, h, 0, 0, 0, 0});
    if (quads.empty()) return true; // nothing of the picture shows in the rectangle

    std::vector<Vertex> vertices;
    vertices.reserve(quads.size() * 4);
    const TexCoords t = texCoords();
    for (const LocalQuad& q : quads) {
        float u0 = q.u0, u1 = q.u1, v0 = q.v0, v1 = q.v1;
        if (whole) {
            u0 = t.left;
            u1 = t.right;
            v0 = t.bottom;
            v1 = t.top;
        }
        auto corner = [&](float lx, float ly, float cu, float cv) {
            return Vertex{m.tx + m.a * lx + m.c * ly,
                          m.ty + m.b * lx + m.d * ly,
                          cu,
                          cv,
                          col[0],
                          col[1],
                          col[2],
                          col[3]};
        };
        vertices.push_back(corner(q.x0, q.y0, u0, v0));
        vertices.push_back(corner(q.x1, q.y0, u1, v0));
        vertices.push_back(corner(q.x0, q.y1, u0, v1));
        vertices.push_back(corner(q.x1, q.y1, u1, v1));
    }
    renderer.drawQuads(texture_.get(), blend, vertices.data(), quads.size());
    return true;
}

} // namespace stagekit
