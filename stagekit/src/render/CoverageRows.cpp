#include "render/CoverageRows.hpp"

#include <algorithm>

namespace stagekit {

namespace {
constexpr int kCell = TexelCoverage::kCell;
} // namespace

CoverageRows::CoverageRows(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      cellsX_((width_ + kCell - 1) / kCell), marks_(std::size_t(width_)),
      opaqueMarks_(std::size_t(width_)), rowCells_(std::size_t(cellsX_) * std::size_t(height_), 0),
      opaqueRowCells_(rowCells_.size(), 0) {}

void CoverageRows::endRow(int y, bool opaque) {
    opaque_ = opaque_ && opaque;
    const std::uint8_t* marks = marks_.data();
    const std::uint8_t* end = marks + width_;
    // Most rows of a capture are clear: nothing of them is needed, and none of their texels
    // is opaque.
    if (std::find(marks, end, 1) == end) return;
    const std::uint8_t* opaqueMarks = opaqueMarks_.data();
    char* cells = &rowCells_[std::size_t(y) * std::size_t(cellsX_)];
    char* opaqueCells = &opaqueRowCells_[std::size_t(y) * std::size_t(cellsX_)];
    for (int cx = 0; cx < cellsX_; ++cx) {
        // The cell's own texels and the one texel on either side of it.
        const int from = std::max(0, cx * kCell - 1);
        const int to = std::min(width_, (cx + 1) * kCell + 1);
        cells[cx] = std::find(marks + from, marks + to, 1) != marks + to;
        opaqueCells[cx] = std::find(opaqueMarks + from, opaqueMarks + to, 0) == opaqueMarks + to;
    }
}

TexelCoverage CoverageRows::finish() const {
    return TexelCoverage::fromRowCells(rowCells_, opaqueRowCells_, opaque_, width_, height_);
}

} // namespace stagekit
