#pragma once
// TexelCoverage: where a picture has anything to draw. A sprite draws only these boxes of its
// picture instead of the whole rectangle (what lies outside them is fully transparent and
// would leave the target as it was), and a picture without transparency draws with blending
// off. Both cut the fill that a frame costs on a software rasteriser.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stagekit {

// A box of texels, origin at the picture's top left; x1 and y1 are one past the last.
struct TexelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    // Grows to hold o as well (an empty box becomes o; an empty o changes nothing).
    void extend(const TexelBox& o) {
        if (o.empty()) return;
        if (empty()) {
            *this = o;
            return;
        }
        x0 = x0 < o.x0 ? x0 : o.x0;
        y0 = y0 < o.y0 ? y0 : o.y0;
        x1 = x1 > o.x1 ? x1 : o.x1;
        y1 = y1 > o.y1 ? y1 : o.y1;
    }
    // Holds every texel of o.
    bool holds(const TexelBox& o) const {
        return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1;
    }
    bool operator==(const TexelBox&) const = default;
};

struct TexelCoverage {
    // The texels to draw, as boxes that never overlap, in rows (bands) from the top: every
    // box of a band has the band's y0 and y1. Each keeps a margin of one texel of
    // transparency around what it holds, so that linear filtering outside them adds nothing.
    std::vector<TexelBox> boxes;
    // One box around them all (empty when the picture is fully transparent).
    TexelBox bounds;
    // Every texel is opaque (alpha 255): the picture covers whatever lies under it.
    bool opaque = false;
    // Boxes of cells whose texels, and every texel one around them, are all opaque, joined
    // like the boxes above. A sample anywhere inside one, linear or nearest, reads opaque
    // texels only, so the renderer may skip what such a box hides (docs/rendering.md).
    std::vector<TexelBox> opaqueBoxes;
    // The largest rectangles of those cells, largest first, none overlapping (at most
    // kOpaqueRects, none under kLeastRectCells cells). Drawn turned, a picture's bands would
    // leave little room inside them for an unturned box; these tall ones leave most of it.
    std::vector<TexelBox> opaqueRects;
    // The boxes stand for the picture (false: draw it whole, as for render targets, whose
    // texels change after the upload).
    bool known = false;

    // The coverage of width x height RGBA pixels (rows top-down). A texel counts as empty
    // only when all four of its bytes are zero, so that a picture with straight alpha whose
    // clear texels still hold colour is never cut.
    static TexelCoverage measure(const std::uint8_t* rgba, int width, int height);
    // What measure finds, from each row's cells already marked by a pass over the texels
    // (rowCells[y * cellsX + cx]: row y holds a texel that is not empty within one texel of
    // cell column cx, cellsX = width / kCell rounded up; opaqueRowCells alike: every texel of
    // row y within one texel of cell column cx is opaque) and whether every texel is opaque.
    static TexelCoverage fromRowCells(const std::vector<char>& rowCells,
                                      const std::vector<char>& opaqueRowCells, bool opaque,
                                      int width, int height);
    // Bands and columns are cut in cells of this many texels a side.
    static constexpr int kCell = 16;
    static constexpr std::size_t kOpaqueRects = 8;
    static constexpr int kLeastRectCells = 4;
};

} // namespace stagekit
