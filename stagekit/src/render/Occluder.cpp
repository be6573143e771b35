#include "render/Occluder.hpp"

#include "render/TexelMap.hpp"

#include "stagekit/render/Texture2D.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace stagekit::render {

namespace {
// 16-bit indices address this many vertices from a chunk's start.
constexpr std::size_t kChunkVertices = 65536;

double coord(const Vertex& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// An unturned quad (or one turned by a right angle) whose texture coordinates run along its
// sides: u along the side from corner 0 to corner 1 (axis uAxis, from a0 to a1), v along the
// side from corner 0 to corner 2 (the other axis, from b0 to b1). Only such a quad has boxes
// of its picture that are boxes on the target, and only such a quad can be cut into boxes
// that show what it showed.
struct Sides {
    int uAxis = 0;
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;

    // The texture coordinates at a point a (or b) of the sides.
    double uAt(double a) const { return u0 + (a - a0) / (a1 - a0) * (u1 - u0); }
    double vAt(double b) const { return v0 + (b - b0) / (b1 - b0) * (v1 - v0); }
    // The points of the sides at texture coordinates u (or v).
    double aAt(double u) const { return a0 + (u - u0) / (u1 - u0) * (a1 - a0); }
    double bAt(double v) const { return b0 + (v - v0) / (v1 - v0) * (b1 - b0); }
};

// Corners 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right of the quad's own sides,
// each side along an axis within slack points (a turn by a right angle leaves a sine of
// about 1e-8 where a zero was).
bool sidesOf(const Vertex* q, Sides& s, double slack = 0) {
    auto same = [slack](float a, float b) { return std::abs(double(a) - double(b)) <= slack; };
    if (same(q[0].y, q[1].y) && same(q[2].y, q[3].y) && same(q[0].x, q[2].x) &&
        same(q[1].x, q[3].x)) {
        s.uAxis = 0;
    } else if (same(q[0].x, q[1].x) && same(q[2].x, q[3].x) && same(q[0].y, q[2].y) &&
               same(q[1].y, q[3].y)) {
        s.uAxis = 1;
    } else {
        return false;
    }
    if (q[0].u != q[2].u || q[1].u != q[3].u || q[0].v != q[1].v || q[2].v != q[3].v) return false;
    s.a0 = coord(q[0], s.uAxis);
    s.a1 = coord(q[1], s.uAxis);
    s.b0 = coord(q[0], 1 - s.uAxis);
    s.b1 = coord(q[2], 1 - s.uAxis);
    s.u0 = q[0].u;
    s.u1 = q[1].u;
    s.v0 = q[0].v;
    s.v1 = q[2].v;
    return s.a0 != s.a1 && s.b0 != s.b1 && s.u0 != s.u1 && s.v0 != s.v1;
}

// No pixel centre of the target lies inside box (in points): the rasteriser would draw
// nothing of it. A box without area (a node scaled to nothing) draws nothing anywhere.
bool drawsNothing(const Occluder::Box& box, const OccluderTarget& t) {
    return box.x1 <= box.x0 || box.y1 <= box.y0 || box.x1 * t.pixelsPerPointX <= 0 ||
           box.x0 * t.pixelsPerPointX >= t.width || box.y1 * t.pixelsPerPointY <= 0 ||
           box.y0 * t.pixelsPerPointY >= t.height;
}

// No pixel centre of the target lies inside box, nor within the rasteriser's rounding of it:
// drawn, it would write no pixel.
bool holdsNoCentre(const Occluder::Box& box, const OccluderTarget& t) {
    const double m = t.centreMargin;
    auto none = [m](double lo, double hi) {
        return std::floor(hi + m - 0.5) < std::ceil(lo - m - 0.5);
    };
    return none(box.x0 * t.pixelsPerPointX, box.x1 * t.pixelsPerPointX) ||
           none(box.y0 * t.pixelsPerPointY, box.y1 * t.pixelsPerPointY);
}

bool sameColour(const Vertex* q) {
    for (int i = 1; i < 4; ++i)
        if (q[i].r != q[0].r || q[i].g != q[0].g || q[i].b != q[0].b || q[i].a != q[0].a)
            return false;
    return true;
}

// Blend functions that write a fully opaque source as it is, whatever the target holds.
bool writesOpaqueSource(BlendFunc blend) {
    return blend == BlendFunc::premultiplied() || blend == BlendFunc::straight() ||
           blend == BlendFunc::replace();
}
} // namespace

void Occluder::addCover(double x0, double y0, double x1, double y1, const OccluderTarget& target) {
    if (covers_.size() >= kMaxCovers) return;
    // The pixels whose centres lie inside the box by the margin: the cover's rasterisation
    // reaches each of them whatever the rounding, and its sample there, inside the picture's
    // opaque ring, is opaque. The cut runs along pixel edges, half a pixel from any centre,
    // so whether a piece left around it draws a pixel never hangs on rounding either. (Whole
    // pixels inside the box would leave a row open between the covers of two bands that
    // meet off a pixel edge, drawn as a sliver across the picture.)
    const double sx = target.pixelsPerPointX, sy = target.pixelsPerPointY;
    const double m = target.centreMargin;
    const double px0 = std::max(0.0, std::ceil(x0 * sx + m - 0.5));
    const double px1 = std::min(double(target.width), std::floor(x1 * sx - m - 0.5) + 1);
    const double py0 = std::max(0.0, std::ceil(y0 * sy + m - 0.5));
    const double py1 = std::min(double(target.height), std::floor(y1 * sy - m - 0.5) + 1);
    if ((px1 - px0) * (py1 - py0) < kMinArea) return;
    const Box cover{px0 / sx, py0 / sy, px1 / sx, py1 / sy};
    if (covers_.empty()) {
        coverBounds_ = cover;
    } else {
        coverBounds_ = {std::min(coverBounds_.x0, cover.x0), std::min(coverBounds_.y0, cover.y0),
                        std::max(coverBounds_.x1, cover.x1), std::max(coverBounds_.y1, cover.y1)};
    }
    covers_.push_back(cover);
}

bool Occluder::mayCover(const OccluderCommand& c, const OccluderTarget& target) {
    return target.covers && c.texture && c.defaultProgram && writesOpaqueSource(c.blend);
}

void Occluder::addCovers(const OccluderCommand& c, const Vertex* q, const OccluderTarget& target) {
    if (!mayCover(c, target)) return;
    // Opacity below full lets the target through: only alpha 255 at every corner covers.
    for (int i = 0; i < 4; ++i)
        if (q[i].a != 255) return;
    // A hundredth of a pixel off an axis moves the cover far less than the half pixel that
    // its snapping keeps inside.
    const double slack = 0.01 / std::max(target.pixelsPerPointX, target.pixelsPerPointY);
    Sides s;
    if (!sidesOf(q, s, slack)) {
        addTurnedCovers(c, q, 4, target);
        return;
    }
    // A picture's opaque cells are measured. Of a render target (stored bottom-up), what
    // covers is what a clear to opaque left and every draw since kept, or the opaque cells of
    // a still copy measured to cover.
    const bool renderTarget = c.texture->isFlippedVertically();
    std::vector<TexelBox> targetBoxes;
    const std::vector<TexelBox>* opaque = &targetBoxes;
    if (renderTarget && !c.texture->stillCopyCovers()) {
        targetBoxes = c.texture->opaqueTargetBoxes();
    } else {
        const TexelCoverage& coverage = c.texture->coverage();
        if (!coverage.known) return;
        opaque = &coverage.opaqueBoxes;
    }
    if (opaque->empty()) return;
    const double tw = c.texture->getPixelsWide();
    const double th = c.texture->getPixelsHigh();
    const double uLo = std::min(s.u0, s.u1) * tw, uHi = std::max(s.u0, s.u1) * tw;
    const double vLo = std::min(s.v0, s.v1) * th, vHi = std::max(s.v0, s.v1) * th;
    for (const TexelBox& box : *opaque) {
        if (covers_.size() >= kMaxCovers) return;
        // Texture coordinate v runs along the stored rows: a target's picture rows bottom-up.
        const double by0 = renderTarget ? th - box.y1 : box.y0;
        const double by1 = renderTarget ? th - box.y0 : box.y1;
        const double tx0 = std::max(double(box.x0), uLo), tx1 = std::min(double(box.x1), uHi);
        const double ty0 = std::max(by0, vLo), ty1 = std::min(by1, vHi);
        if (tx1 <= tx0 || ty1 <= ty0) continue;
        const double aFrom = s.aAt(tx0 / tw), aTo = s.aAt(tx1 / tw);
        const double bFrom = s.bAt(ty0 / th), bTo = s.bAt(ty1 / th);
        double x0 = std::min(aFrom, aTo), x1 = std::max(aFrom, aTo);
        double y0 = std::min(bFrom, bTo), y1 = std::max(bFrom, bTo);
        if (s.uAxis == 1) {
            std::swap(x0, y0);
            std::swap(x1, y1);
        }
        addCover(x0, y0, x1, y1, target);
    }
}

void Occluder::addTurnedCovers(const OccluderCommand& c, const Vertex* v, std::size_t count,
                               const OccluderTarget& target) {
    // A render target's texels change after any measure: turned, it covers only with a still
    // copy measured to cover (a moving still layer's copy), whose texels stay as they were
    // measured until the next write drops the copy.
    const bool renderTarget = c.texture->isFlippedVertically();
    if (renderTarget && !c.texture->stillCopyCovers()) return;
    const TexelCoverage& coverage = c.texture->coverage();
    if (!coverage.known || coverage.opaqueRects.empty() || count < 3) return;
    const double tw = c.texture->getPixelsWide();
    const double th = c.texture->getPixelsHigh();
    // One affine map must place every vertex (a sprite's turn, scale and skew), or nothing
    // drawn here is known to cover.
    TexelMap map;
    if (!TexelMap::fromVertices(v[0], v[1], v[2], tw, th, map)) return;
    const double slack = 0.01 / std::max(target.pixelsPerPointX, target.pixelsPerPointY);
    double s0 = 1e300, t0 = 1e300, s1 = -1e300, t1 = -1e300;
    for (std::size_t i = 0; i < count; ++i) {
        if (v[i].a != 255 || !map.holds(v[i], tw, th, slack)) return;
        s0 = std::min(s0, double(v[i].u) * tw);
        s1 = std::max(s1, double(v[i].u) * tw);
        t0 = std::min(t0, double(v[i].v) * th);
        t1 = std::max(t1, double(v[i].v) * th);
    }
    for (const TexelBox& rect : coverage.opaqueRects) {
        if (covers_.size() >= kMaxCovers) return;
        // Only what the draw reaches of the rectangle (a sprite may show part of its picture);
        // whole texels inwards, so that the rectangle's ring stays opaque around it.
        // Texture coordinate v runs along the stored rows: a target's picture rows bottom-up.
        const int ry0 = renderTarget ? int(th) - rect.y1 : rect.y0;
        const int ry1 = renderTarget ? int(th) - rect.y0 : rect.y1;
        const TexelBox drawn{
            std::max(rect.x0, int(std::ceil(s0))), std::max(ry0, int(std::ceil(t0))),
            std::min(rect.x1, int(std::floor(s1))), std::min(ry1, int(std::floor(t1)))};
        TexelMap::PointBox box;
        if (drawn.empty() || !map.inscribedBox(drawn, box)) continue;
        addCover(box.x0, box.y0, box.x1, box.y1, target);
    }
}

void Occluder::addMeshCovers(const OccluderCommand& c, const std::vector<Vertex>& vertices,
                             const std::vector<std::uint16_t>& indices,
                             const OccluderTarget& target) {
    if (!mayCover(c, target) || c.indexCount < 3) return;
    std::vector<Vertex>& used = meshScratch_;
    used.clear();
    for (std::size_t k = 0; k < c.indexCount; ++k)
        used.push_back(vertices[c.chunk + indices[c.firstIndex + k]]);
    addTurnedCovers(c, used.data(), used.size(), target);
}

bool Occluder::uncovered(const Box& box, std::vector<Box>& out) {
    auto overlaps = [](const Box& p, const Box& c) {
        return c.x0 < p.x1 && c.x1 > p.x0 && c.y0 < p.y1 && c.y1 > p.y0;
    };
    out.assign(1, box);
    std::vector<Box>& next = next_;
    for (const Box& c : covers_) {
        if (!overlaps(box, c)) continue;
        next.clear();
        for (const Box& p : out) {
            if (!overlaps(p, c)) {
                next.push_back(p);
                continue;
            }
            // What of p lies below, above, left and right of c.
            if (c.y0 > p.y0) next.push_back({p.x0, p.y0, p.x1, c.y0});
            if (c.y1 < p.y1) next.push_back({p.x0, c.y1, p.x1, p.y1});
            const double my0 = std::max(p.y0, c.y0), my1 = std::min(p.y1, c.y1);
            if (c.x0 > p.x0) next.push_back({p.x0, my0, c.x0, my1});
            if (c.x1 < p.x1) next.push_back({c.x1, my0, p.x1, my1});
        }
        out.swap(next);
        if (out.size() > kMaxPieces) return false;
        if (out.empty()) return true;
    }
    joinPieces(out);
    return true;
}

void Occluder::joinPieces(std::vector<Box>& pieces) {
    // Cutting around one cover after another leaves pieces that meet along a whole side (the
    // strips either side of a cover's edge that a later cover did not reach): each join is two
    // triangles fewer for the same pixels. Pieces along a column, then along a row, until
    // neither joins any.
    auto joinAlong = [&pieces](bool columns) {
        auto key = [columns](const Box& b) {
            return columns ? std::array<double, 3>{b.x0, b.x1, b.y0}
                           : std::array<double, 3>{b.y0, b.y1, b.x0};
        };
        std::sort(pieces.begin(), pieces.end(),
                  [&key](const Box& a, const Box& b) { return key(a) < key(b); });
        std::size_t kept = 0;
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            Box& last = pieces[kept];
            const Box& p = pieces[i];
            if (columns && last.x0 == p.x0 && last.x1 == p.x1 && last.y1 == p.y0) {
                last.y1 = p.y1;
            } else if (!columns && last.y0 == p.y0 && last.y1 == p.y1 && last.x1 == p.x0) {
                last.x1 = p.x1;
            } else {
                pieces[++kept] = p;
            }
        }
        const bool joined = kept + 1 < pieces.size();
        pieces.resize(kept + 1);
        return joined;
    };
    if (pieces.size() < 2) return;
    bool columns = true, joinedBefore = true;
    for (;;) {
        const bool joined = joinAlong(columns);
        if (!joined && !joinedBefore) return;
        joinedBefore = joined;
        columns = !columns;
    }
}

std::size_t Occluder::run(std::vector<Vertex>& vertices, std::vector<std::uint16_t>& indices,
                          std::vector<OccluderCommand>& commands, const OccluderTarget& target) {
    covers_.clear();
    pieces_.clear();
    std::vector<Quad> quads;
    for (std::size_t ci = 0; ci < commands.size(); ++ci) {
        const OccluderCommand& c = commands[ci];
        if (!c.quadsOnly) continue;
        for (std::size_t k = 0; k + 6 <= c.indexCount; k += 6)
            quads.push_back({ci, indices[c.firstIndex + k]});
    }
    std::size_t changed = 0;
    // A mesh (not only quads: a turned sprite's bands or polygon) wholly outside the target,
    // or hidden whole by covers drawn after it (below), is left out whole.
    std::vector<char> meshLeftOut(commands.size(), 0);
    std::vector<Box> meshBounds(commands.size());
    bool meshes = false;
    for (std::size_t ci = 0; ci < commands.size(); ++ci) {
        const OccluderCommand& c = commands[ci];
        if (c.quadsOnly || !c.keepsPositions || c.indexCount == 0) continue;
        meshes = true;
        Box b{1e300, 1e300, -1e300, -1e300};
        for (std::size_t k = 0; k < c.indexCount; ++k) {
            const Vertex& v = vertices[c.chunk + indices[c.firstIndex + k]];
            b = {std::min(b.x0, double(v.x)), std::min(b.y0, double(v.y)),
                 std::max(b.x1, double(v.x)), std::max(b.y1, double(v.y))};
        }
        meshBounds[ci] = b;
        if (drawsNothing(b, target)) {
            meshLeftOut[ci] = 1;
            ++changed;
        }
    }
    if (quads.empty() && !meshes) return 0;
    std::vector<Box>& left = scratch_;
    // Meshes drawn after the quad at hand cover it too: their covers join as the walk passes
    // them, the commands from stop on. One that the covers drawn after it hide whole is left
    // out instead (its draw with it), and adds none.
    std::size_t meshesFrom = commands.size();
    auto passMeshesFrom = [&](std::size_t stop) {
        for (; meshesFrom > stop; --meshesFrom) {
            const std::size_t mi = meshesFrom - 1;
            const OccluderCommand& m = commands[mi];
            if (m.quadsOnly || meshLeftOut[mi]) continue;
            const Box& b = meshBounds[mi];
            if (m.keepsPositions && !covers_.empty() && coverBounds_.x0 <= b.x0 &&
                coverBounds_.x1 >= b.x1 && coverBounds_.y0 <= b.y0 && coverBounds_.y1 >= b.y1 &&
                uncovered(b, left) && left.empty()) {
                meshLeftOut[mi] = 1;
                ++changed;
                continue;
            }
            addMeshCovers(m, vertices, indices, target);
        }
    };
    // From the last quad drawn to the first: the covers known at a quad are those drawn
    // after it.
    for (std::size_t i = quads.size(); i-- > 0;) {
        Quad& quad = quads[i];
        passMeshesFrom(quad.command + 1);
        const OccluderCommand& c = commands[quad.command];
        const std::size_t first = c.chunk + quad.base;
        Vertex q[4];
        std::copy_n(vertices.begin() + std::ptrdiff_t(first), 4, q);
        double x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
        for (int k = 1; k < 4; ++k) {
            x0 = std::min(x0, double(q[k].x));
            x1 = std::max(x1, double(q[k].x));
            y0 = std::min(y0, double(q[k].y));
            y1 = std::max(y1, double(q[k].y));
        }
        const Box bounds{x0, y0, x1, y1};
        if (c.keepsPositions && drawsNothing(bounds, target)) {
            // No pixel of the target lies under it: nothing to draw, and nothing it covers.
            quad.dropped = true;
            ++changed;
            continue;
        }
        const double area = (x1 - x0) * target.pixelsPerPointX * (y1 - y0) * target.pixelsPerPointY;
        // A vertex stage of its own may draw the quad elsewhere than it was queued: whatever
        // covers where it was queued, it stays whole.
        const bool nearCovers = c.keepsPositions && !covers_.empty() && coverBounds_.x0 < x1 &&
                                coverBounds_.x1 > x0 && coverBounds_.y0 < y1 &&
                                coverBounds_.y1 > y0;
        if (nearCovers && area < kMinArea) {
            // Too small to cut: left out only when one cover holds it whole. Its draw may go
            // with it, which is what most of a pass under a full-screen picture is made of.
            for (const Box& cover : covers_)
                if (cover.x0 <= x0 && cover.x1 >= x1 && cover.y0 <= y0 && cover.y1 >= y1) {
                    quad.dropped = true;
                    ++changed;
                    break;
                }
        } else if (nearCovers) {
            Sides s;
            const bool cuttable = sidesOf(q, s) && sameColour(q);
            if (uncovered(bounds, left)) {
                const bool untouched = left.size() == 1 && left[0].x0 == x0 && left[0].x1 == x1 &&
                                       left[0].y0 == y0 && left[0].y1 == y1;
                // A strip between the quad's own edge and a cover's, short of the next pixel
                // centre, would draw nothing: it is not a piece.
                if (!untouched)
                    std::erase_if(left,
                                  [&target](const Box& b) { return holdsNoCentre(b, target); });
                const bool room = vertices.size() + 4 * left.size() <= c.chunk + kChunkVertices;
                if (left.empty()) {
                    quad.dropped = true;
                    ++changed;
                } else if (cuttable && !untouched && room) {
                    quad.firstPiece = pieces_.size();
                    quad.pieceCount = left.size();
                    for (std::size_t p = 0; p < left.size(); ++p) {
                        const Box& b = left[p];
                        const double aLo = s.uAxis == 0 ? b.x0 : b.y0;
                        const double aHi = s.uAxis == 0 ? b.x1 : b.y1;
                        const double bLo = s.uAxis == 0 ? b.y0 : b.x0;
                        const double bHi = s.uAxis == 0 ? b.y1 : b.x1;
                        // Each piece keeps the quad's orientation: its corner 0 on the side
                        // of the quad's corner 0.
                        const double pa0 = s.a1 > s.a0 ? aLo : aHi, pa1 = s.a1 > s.a0 ? aHi : aLo;
                        const double pb0 = s.b1 > s.b0 ? bLo : bHi, pb1 = s.b1 > s.b0 ? bHi : bLo;
                        auto corner = [&](double a, double bb) {
                            Vertex v = q[0];
                            v.x = float(s.uAxis == 0 ? a : bb);
                            v.y = float(s.uAxis == 0 ? bb : a);
                            v.u = float(s.uAt(a));
                            v.v = float(s.vAt(bb));
                            return v;
                        };
                        const Vertex piece[4] = {corner(pa0, pb0), corner(pa1, pb0),
                                                 corner(pa0, pb1), corner(pa1, pb1)};
                        // The first piece takes the quad's own vertices, the others new ones.
                        std::size_t at = first;
                        if (p > 0) {
                            at = vertices.size();
                            vertices.resize(at + 4);
                        }
                        std::copy_n(piece, 4, vertices.begin() + std::ptrdiff_t(at));
                        pieces_.push_back(static_cast<std::uint16_t>(at - c.chunk));
                    }
                    ++changed;
                }
            }
        }
        addCovers(c, q, target);
    }
    passMeshesFrom(0); // meshes before the first quad can still be hidden
    if (changed == 0) return 0;

    std::vector<std::uint16_t> out;
    out.reserve(indices.size() + pieces_.size() * 6);
    auto emitQuad = [&out](std::uint16_t base) {
        // Corners: 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right.
        const std::uint16_t b = base;
        out.insert(out.end(), {b, std::uint16_t(b + 1), std::uint16_t(b + 2), std::uint16_t(b + 2),
                               std::uint16_t(b + 1), std::uint16_t(b + 3)});
    };
    std::size_t qi = 0;
    for (OccluderCommand& c : commands) {
        const std::size_t start = out.size();
        if (!c.quadsOnly) {
            if (meshLeftOut[std::size_t(&c - commands.data())]) {
                c.firstIndex = start;
                c.indexCount = 0;
                continue;
            }
            out.insert(out.end(), indices.begin() + std::ptrdiff_t(c.firstIndex),
                       indices.begin() + std::ptrdiff_t(c.firstIndex + c.indexCount));
        } else {
            for (std::size_t k = 0; k + 6 <= c.indexCount; k += 6) {
                const Quad& quad = quads[qi++];
                if (quad.dropped) continue;
                if (quad.pieceCount == 0) {
                    emitQuad(quad.base);
                    continue;
                }
                for (std::size_t p = 0; p < quad.pieceCount; ++p)
                    emitQuad(pieces_[quad.firstPiece + p]);
            }
        }
        c.firstIndex = start;
        c.indexCount = out.size() - start;
    }
    indices.swap(out);
    return changed;
}

} // namespace stagekit::render
