#include "stagekit/render/TexelCoverage.hpp"

#include <algorithm>
#include <cstring>

namespace stagekit {

namespace {
// The runs of needed cells of one band, as texel columns [x0, x1).
std::vector<TexelBox> bandRuns(const std::vector<char>& needed, int cellsX, int width) {
    std::vector<TexelBox> runs;
    for (int cx = 0; cx < cellsX;) {
        if (!needed[std::size_t(cx)]) {
            ++cx;
            continue;
        }
        const int start = cx;
        while (cx < cellsX && needed[std::size_t(cx)]) ++cx;
        runs.push_back(
            {start * TexelCoverage::kCell, 0, std::min(width, cx * TexelCoverage::kCell), 0});
    }
    return runs;
}

bool sameColumns(const std::vector<TexelBox>& a, const std::vector<TexelBox>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const TexelBox& p, const TexelBox& q) { return p.x0 == q.x0 && p.x1 == q.x1; });
}

// Joins the marked cells (cells[cy * cellsX + cx]) into boxes: runs of a band, and bands with
// the same runs as the band above grown into it.
std::vector<TexelBox> joinCells(const std::vector<char>& cells, int cellsX, int cellsY, int width,
                                int height) {
    std::vector<TexelBox> boxes;
    std::vector<TexelBox> previous;
    std::size_t previousStart = 0; // the first box of the band before
    std::vector<char> band(static_cast<std::size_t>(cellsX));
    for (int cy = 0; cy < cellsY; ++cy) {
        std::copy_n(cells.begin() + std::ptrdiff_t(cy) * cellsX, cellsX, band.begin());
        std::vector<TexelBox> runs = bandRuns(band, cellsX, width);
        const int y0 = cy * TexelCoverage::kCell;
        const int y1 = std::min(height, (cy + 1) * TexelCoverage::kCell);
        if (!runs.empty() && !previous.empty() && sameColumns(runs, previous) &&
            boxes.back().y1 == y0) {
            for (std::size_t i = previousStart; i < boxes.size(); ++i) boxes[i].y1 = y1;
            continue;
        }
        previousStart = boxes.size();
        for (TexelBox& r : runs) {
            r.y0 = y0;
            r.y1 = y1;
            boxes.push_back(r);
        }
        previous = std::move(runs);
    }
    return boxes;
}

// The largest rectangle of marked cells (cells[cy * cellsX + cx]), as cell columns and rows
// [x0, x1) x [y0, y1); empty when none is marked. Each row's runs of marked cells upwards
// make a histogram, whose largest rectangle a stack finds in one pass.
TexelBox largestRectangle(const std::vector<char>& cells, int cellsX, int cellsY) {
    TexelBox best;
    int bestArea = 0;
    std::vector<int> up(std::size_t(cellsX) + 1, 0); // the last column stays 0: a sentinel
    std::vector<int> stack;
    for (int cy = 0; cy < cellsY; ++cy) {
        for (int cx = 0; cx < cellsX; ++cx) {
            const bool marked = cells[std::size_t(cy) * std::size_t(cellsX) + std::size_t(cx)];
            up[std::size_t(cx)] = marked ? up[std::size_t(cx)] + 1 : 0;
        }
        stack.clear();
        for (int cx = 0; cx <= cellsX; ++cx) {
            while (!stack.empty() && up[std::size_t(stack.back())] >= up[std::size_t(cx)]) {
                const int h = up[std::size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (h * (cx - left) > bestArea) {
                    bestArea = h * (cx - left);
                    best = {left, cy + 1 - h, cx, cy + 1};
                }
            }
            stack.push_back(cx);
        }
    }
    return best;
}

// The largest rectangles of marked cells, largest first, each taken out before the next is
// looked for, as texel boxes; until kOpaqueRects are found or the largest left is smaller than
// kLeastRectCells.
std::vector<TexelBox> largestRectangles(std::vector<char> cells, int cellsX, int cellsY, int width,
                                        int height) {
    const int k = TexelCoverage::kCell;
    std::vector<TexelBox> rects;
    while (rects.size() < TexelCoverage::kOpaqueRects) {
        const TexelBox r = largestRectangle(cells, cellsX, cellsY);
        if ((r.x1 - r.x0) * (r.y1 - r.y0) < TexelCoverage::kLeastRectCells) break;
        for (int cy = r.y0; cy < r.y1; ++cy)
            std::fill_n(cells.begin() + std::ptrdiff_t(cy) * cellsX + r.x0, r.x1 - r.x0, 0);
        rects.push_back(
            {r.x0 * k, r.y0 * k, std::min(width, r.x1 * k), std::min(height, r.y1 * k)});
    }
    return rects;
}

// rows[y * cellsX + cx]: row y of rgba is opaque over cell column cx and its ring.
std::vector<char> opaqueRowCells(const std::uint8_t* rgba, int width, int height, int cellsX) {
    const int k = TexelCoverage::kCell;
    // clearBefore[x]: texels of the row before column x that are not opaque (a prefix sum),
    // so that a cell's columns with their ring are checked in one step.
    std::vector<int> clearBefore(static_cast<std::size_t>(width) + 1);
    std::vector<char> rows(std::size_t(cellsX) * std::size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + std::size_t(y) * std::size_t(width) * 4;
        for (int x = 0; x < width; ++x)
            clearBefore[std::size_t(x) + 1] =
                clearBefore[std::size_t(x)] + (row[std::size_t(x) * 4 + 3] != 255 ? 1 : 0);
        for (int cx = 0; cx < cellsX; ++cx) {
            const int from = std::max(0, cx * k - 1);
            const int to = std::min(width, (cx + 1) * k + 1);
            rows[std::size_t(y) * std::size_t(cellsX) + std::size_t(cx)] =
                clearBefore[std::size_t(to)] == clearBefore[std::size_t(from)];
        }
    }
    return rows;
}

// The cells whose texels and the ring of texels one around them are all opaque: every row
// of the cell's band and one around it is, over the cell's columns and one around them. The
// ring is what linear filtering reaches from a sample inside the cell; beyond the picture's
// edge the clamped edge texels are read, which lie in the cell already.
std::vector<char> opaqueCells(const std::vector<char>& rows, int height, int cellsX, int cellsY) {
    const int k = TexelCoverage::kCell;
    std::vector<char> cells(std::size_t(cellsX) * std::size_t(cellsY), 0);
    for (int cy = 0; cy < cellsY; ++cy) {
        const int from = std::max(0, cy * k - 1);
        const int to = std::min(height, (cy + 1) * k + 1);
        for (int cx = 0; cx < cellsX; ++cx) {
            bool all = true;
            for (int y = from; y < to && all; ++y)
                all = rows[std::size_t(y) * std::size_t(cellsX) + std::size_t(cx)] != 0;
            cells[std::size_t(cy) * std::size_t(cellsX) + std::size_t(cx)] = all;
        }
    }
    return cells;
}

// The coverage from the rows' filled cells; the rows' opaque cells are given, or found in rgba
// when they are needed (only a picture that is neither opaque nor empty needs them).
TexelCoverage assemble(const std::vector<char>& rowCells, const std::vector<char>* opaqueRows,
                       const std::uint8_t* rgba, bool opaque, int width, int height) {
    const int kCell = TexelCoverage::kCell;
    TexelCoverage c;
    c.known = true;
    c.opaque = opaque;
    const int cellsX = (width + kCell - 1) / kCell;
    const int cellsY = (height + kCell - 1) / kCell;
    // A cell is needed when a row of its band or one row around it needs it.
    std::vector<char> needed(std::size_t(cellsX) * std::size_t(cellsY), 0);
    for (int cy = 0; cy < cellsY; ++cy) {
        const int from = std::max(0, cy * kCell - 1);
        const int to = std::min(height, (cy + 1) * kCell + 1);
        char* band = &needed[std::size_t(cy) * std::size_t(cellsX)];
        for (int y = from; y < to; ++y)
            for (int cx = 0; cx < cellsX; ++cx)
                band[cx] |= rowCells[std::size_t(y) * std::size_t(cellsX) + std::size_t(cx)];
    }
    c.boxes = joinCells(needed, cellsX, cellsY, width, height);
    if (c.opaque) {
        c.opaqueBoxes = {{0, 0, width, height}};
        c.opaqueRects = c.opaqueBoxes;
    } else if (!c.boxes.empty()) {
        const std::vector<char> cells =
            opaqueRows
                ? opaqueCells(*opaqueRows, height, cellsX, cellsY)
                : opaqueCells(opaqueRowCells(rgba, width, height, cellsX), height, cellsX, cellsY);
        c.opaqueBoxes = joinCells(cells, cellsX, cellsY, width, height);
        c.opaqueRects = largestRectangles(cells, cellsX, cellsY, width, height);
    }
    for (const TexelBox& b : c.boxes) c.bounds.extend(b);
    return c;
}
} // namespace

TexelCoverage TexelCoverage::measure(const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return {};
    bool opaque = true;
    const int cellsX = (width + kCell - 1) / kCell;
    // rowCells[y * cellsX + cx]: row y holds a texel that is not empty within one texel of
    // cell column cx (the margin that linear filtering reaches into).
    std::vector<char> rowCells(std::size_t(cellsX) * std::size_t(height), 0);
    std::vector<char> rowFilled(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + std::size_t(y) * std::size_t(width) * 4;
        bool any = false;
        for (int x = 0; x < width; ++x) {
            std::uint32_t texel;
            std::memcpy(&texel, row + std::size_t(x) * 4, 4);
            rowFilled[std::size_t(x)] = texel != 0;
            any |= texel != 0;
            if (row[std::size_t(x) * 4 + 3] != 255) opaque = false;
        }
        if (!any) continue;
        char* cells = &rowCells[std::size_t(y) * std::size_t(cellsX)];
        for (int cx = 0; cx < cellsX; ++cx) {
            const int from = std::max(0, cx * kCell - 1);
            const int to = std::min(width, (cx + 1) * kCell + 1);
            for (int x = from; x < to && !cells[cx]; ++x) cells[cx] = rowFilled[std::size_t(x)];
        }
    }
    return assemble(rowCells, nullptr, rgba, opaque, width, height);
}

TexelCoverage TexelCoverage::fromRowCells(const std::vector<char>& rowCells,
                                          const std::vector<char>& opaqueRowCells, bool opaque,
                                          int width, int height) {
    if (width <= 0 || height <= 0) return {};
    return assemble(rowCells, &opaqueRowCells, nullptr, opaque, width, height);
}

} // namespace stagekit
