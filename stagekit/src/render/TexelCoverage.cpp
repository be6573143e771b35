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
} // namespace

TexelCoverage TexelCoverage::measure(const std::uint8_t* rgba, int width, int height) {
    TexelCoverage c;
    if (!rgba || width <= 0 || height <= 0) return c;
    c.known = true;
    c.opaque = true;
    const int cellsX = (width + kCell - 1) / kCell;
    const int cellsY = (height + kCell - 1) / kCell;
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
            if (row[std::size_t(x) * 4 + 3] != 255) c.opaque = false;
        }
        if (!any) continue;
        char* cells = &rowCells[std::size_t(y) * std::size_t(cellsX)];
        for (int cx = 0; cx < cellsX; ++cx) {
            const int from = std::max(0, cx * kCell - 1);
            const int to = std::min(width, (cx + 1) * kCell + 1);
            for (int x = from; x < to && !cells[cx]; ++x) cells[cx] = rowFilled[std::size_t(x)];
        }
    }
    std::vector<char> needed(static_cast<std::size_t>(cellsX));
    std::vector<TexelBox> previous;
    std::size_t previousStart = 0; // the first box of the band before
    for (int cy = 0; cy < cellsY; ++cy) {
        std::fill(needed.begin(), needed.end(), 0);
        const int from = std::max(0, cy * kCell - 1);
        const int to = std::min(height, (cy + 1) * kCell + 1);
        for (int y = from; y < to; ++y)
            for (int cx = 0; cx < cellsX; ++cx)
                needed[std::size_t(cx)] |=
                    rowCells[std::size_t(y) * std::size_t(cellsX) + std::size_t(cx)];
        std::vector<TexelBox> runs = bandRuns(needed, cellsX, width);
        const int y0 = cy * kCell;
        const int y1 = std::min(height, (cy + 1) * kCell);
        if (!runs.empty() && !previous.empty() && sameColumns(runs, previous) &&
            c.boxes.back().y1 == y0) {
            // The same columns as the band above: that band grows instead of a new one.
            for (std::size_t i = previousStart; i < c.boxes.size(); ++i) c.boxes[i].y1 = y1;
            continue;
        }
        previousStart = c.boxes.size();
        for (TexelBox& r : runs) {
            r.y0 = y0;
            r.y1 = y1;
            c.boxes.push_back(r);
        }
        previous = std::move(runs);
    }
    for (const TexelBox& b : c.boxes) {
        if (c.bounds.empty()) {
            c.bounds = b;
            continue;
        }
        c.bounds.x0 = std::min(c.bounds.x0, b.x0);
        c.bounds.y0 = std::min(c.bounds.y0, b.y0);
        c.bounds.x1 = std::max(c.bounds.x1, b.x1);
        c.bounds.y1 = std::max(c.bounds.y1, b.y1);
    }
    return c;
}

} // namespace stagekit
