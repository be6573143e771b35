#include "render/CoverageRows.hpp"

#include <algorithm>

namespace stagekit {

namespace {
constexpr int kCell = TexelCoverage::kCell;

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
        runs.push_back({start * kCell, 0, std::min(width, cx * kCell), 0});
    }
    return runs;
}

bool sameColumns(const std::vector<TexelBox>& a, const std::vector<TexelBox>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const TexelBox& p, const TexelBox& q) { return p.x0 == q.x0 && p.x1 == q.x1; });
}
} // namespace

CoverageRows::CoverageRows(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      cellsX_((width_ + kCell - 1) / kCell), marks_(std::size_t(width_)),
      rowCells_(std::size_t(cellsX_) * std::size_t(height_), 0) {}

void CoverageRows::endRow(int y, bool opaque) {
    opaque_ = opaque_ && opaque;
    const std::uint8_t* marks = marks_.data();
    const std::uint8_t* end = marks + width_;
    // Most rows of a capture are clear: nothing of them is needed.
    if (std::find(marks, end, 1) == end) return;
    char* cells = &rowCells_[std::size_t(y) * std::size_t(cellsX_)];
    for (int cx = 0; cx < cellsX_; ++cx) {
        // The cell's own texels and the one texel on either side of it.
        const int from = std::max(0, cx * kCell - 1);
        const int to = std::min(width_, (cx + 1) * kCell + 1);
        cells[cx] = std::find(marks + from, marks + to, 1) != marks + to;
    }
}

TexelCoverage CoverageRows::finish() {
    TexelCoverage c;
    if (width_ <= 0 || height_ <= 0) return c;
    c.known = true;
    c.opaque = opaque_;
    // Bands of cells from the top, each the rows within a texel of it, as measure cuts them.
    const int cellsY = (height_ + kCell - 1) / kCell;
    std::vector<char> needed(static_cast<std::size_t>(cellsX_));
    std::vector<TexelBox> previous;
    std::size_t previousStart = 0; // the first box of the band before
    for (int cy = 0; cy < cellsY; ++cy) {
        std::fill(needed.begin(), needed.end(), 0);
        const int from = std::max(0, cy * kCell - 1);
        const int to = std::min(height_, (cy + 1) * kCell + 1);
        for (int y = from; y < to; ++y)
            for (int cx = 0; cx < cellsX_; ++cx)
                needed[std::size_t(cx)] |=
                    rowCells_[std::size_t(y) * std::size_t(cellsX_) + std::size_t(cx)];
        std::vector<TexelBox> runs = bandRuns(needed, cellsX_, width_);
        const int y0 = cy * kCell;
        const int y1 = std::min(height_, (cy + 1) * kCell);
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
