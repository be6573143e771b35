#pragma once
// Occluder: what a flush need not fill. A quad that an opaque picture drawn later in the same
// flush covers entirely is left out, and an axis-aligned quad is cut to the parts that no
// such picture covers (texture coordinates following), because every pixel of a cover ends
// up as the cover's texel whatever lay under it. Covers are the opaque boxes of pictures
// (TexelCoverage::opaqueBoxes) drawn unturned (or by right angles), or for a picture drawn
// turned an unturned box inside each of its largest opaque rectangles (opaqueRects), at full
// opacity with blending that writes an opaque source as it is and the default program,
// snapped inwards to whole pixels of the target. What lies wholly outside the target is left
// out as well (pages of a tray, tools and particles parked off screen): it would cost a draw
// and its triangles' set-up for no pixel. docs/rendering.md explains why each condition holds.

#include "stagekit/render/BlendFunc.hpp"
#include "stagekit/render/Renderer.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stagekit {
class Texture2D;
}

namespace stagekit::render {

// One queued command as the occluder sees it; firstIndex and indexCount are rewritten.
struct OccluderCommand {
    const Texture2D* texture = nullptr; // null: solid colour (never a cover)
    bool defaultProgram = true;
    BlendFunc blend;
    std::size_t chunk = 0; // the chunk's first vertex
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    bool quadsOnly = false;
    // Its program's vertex stage places vertices where they were queued (the default one):
    // only then does a box around them say where it draws.
    bool keepsPositions = true;
};

// A target's pixels per point and its size in pixels.
struct OccluderTarget {
    double pixelsPerPointX = 1;
    double pixelsPerPointY = 1;
    int width = 0;
    int height = 0;
    // Opaque pictures may hide what lies under them (false under a stencil or a scissor test,
    // which may keep a cover from writing where it would): else only what lies outside the
    // target is left out.
    bool covers = true;
    // How far inside a cover, in pixels, a pixel centre must lie to count as hidden: one step
    // of the rasteriser's subpixel grid, twice the most that its snapping moves a corner.
    double centreMargin = 1.0 / 16;
};

class Occluder {
public:
    // Leaves out and cuts the quads of commands (drawn in order) that later covers hide.
    // Cut quads take new vertices at the end of vertices; indices is rewritten and each
    // command's range with it. Returns the number of quads left out or cut.
    std::size_t run(std::vector<Vertex>& vertices, std::vector<std::uint16_t>& indices,
                    std::vector<OccluderCommand>& commands, const OccluderTarget& target);

    // Covers kept per flush and pieces a quad may be cut into: past them, what is left is
    // drawn as it is (always correct, only not as cheap).
    static constexpr std::size_t kMaxCovers = 1024;
    static constexpr std::size_t kMaxPieces = 256;
    // Covers smaller than this many target pixels are not kept, and quads smaller than it are
    // not cut, only left out when one cover holds them whole: cutting tests a quad against
    // every cover, and below this size that costs more than the fill it saves.
    static constexpr double kMinArea = 32 * 32;

    // A rectangle in target points.
    struct Box {
        double x0, y0, x1, y1;
    };

private:
    // A quad of a command: its first vertex (relative to the chunk) and what becomes of it.
    struct Quad {
        std::size_t command;
        std::uint16_t base;
        bool dropped = false;
        std::size_t firstPiece = 0; // into pieces_, when pieceCount > 0
        std::size_t pieceCount = 0;
    };
    // Adds the covers of quad q of command c, if it is a cover.
    void addCovers(const OccluderCommand& c, const Vertex* q, const OccluderTarget& target);
    // Adds the covers of a mesh command (a turned sprite's bands), if it is a cover.
    void addMeshCovers(const OccluderCommand& c, const std::vector<Vertex>& vertices,
                       const std::vector<std::uint16_t>& indices, const OccluderTarget& target);
    // Adds, for vertices drawn turned (count of them, placed by one affine map of the
    // picture), an unturned box inside each of the picture's largest opaque rectangles.
    void addTurnedCovers(const OccluderCommand& c, const Vertex* v, std::size_t count,
                         const OccluderTarget& target);
    // Adds the box (in points), snapped inwards to whole pixels, as a cover if large enough.
    void addCover(double x0, double y0, double x1, double y1, const OccluderTarget& target);
    // The command's program, blend and picture allow it to cover at all.
    static bool mayCover(const OccluderCommand& c, const OccluderTarget& target);
    // Joins pieces that meet along a whole side into one.
    static void joinPieces(std::vector<Box>& pieces);
    // What of box no cover hides, as boxes, into out; false when more than kMaxPieces.
    bool uncovered(const Box& box, std::vector<Box>& out);

    std::vector<Box> covers_; // in points, each snapped inwards to whole pixels
    Box coverBounds_{};
    std::vector<std::uint16_t> pieces_; // first vertices of the pieces of cut quads
    std::vector<Box> scratch_;
    std::vector<Box> next_;
    std::vector<Vertex> meshScratch_;
};

} // namespace stagekit::render
