#pragma once
// CoverageRows: a picture's TexelCoverage gathered row by row, for a pass that already visits
// every texel (un-premultiplying a read-back) and so need not visit them all a second time.
// The pass marks which texels of each row are not empty; the result is exactly what
// TexelCoverage::measure finds in the finished pixels.

#include "stagekit/render/TexelCoverage.hpp"

#include <cstdint>
#include <vector>

namespace stagekit {

class CoverageRows {
public:
    CoverageRows(int width, int height);
    // The row being filled in: one byte a texel, 1 where the texel is not empty (not all four
    // of its bytes zero), else 0. Every byte is written before endRow.
    std::uint8_t* marks() { return marks_.data(); }
    // Row y (from the top, each row once, in order) is marked; opaque says every texel of it
    // has alpha 255.
    void endRow(int y, bool opaque);
    // The coverage of the whole picture, once every row has ended, with the finished pixels
    // (rgba, rows top-down) for its opaque cells.
    TexelCoverage finish(const std::uint8_t* rgba);

private:
    int width_, height_, cellsX_;
    bool opaque_ = true;
    std::vector<std::uint8_t> marks_;
    // rowCells_[y * cellsX_ + cx]: row y holds a texel that is not empty within one texel of
    // cell column cx (the margin that linear filtering reaches into).
    std::vector<char> rowCells_;
};

} // namespace stagekit
