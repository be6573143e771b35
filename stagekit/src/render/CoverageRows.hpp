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
    // Alike for opacity: 1 where the texel's alpha is 255, else 0.
    std::uint8_t* opaqueMarks() { return opaqueMarks_.data(); }
    // Row y (from the top, each row once, in order) is marked; opaque says every texel of it
    // has alpha 255.
    void endRow(int y, bool opaque);
    // The coverage of the whole picture, once every row has ended.
    TexelCoverage finish() const;

private:
    int width_, height_, cellsX_;
    bool opaque_ = true;
    std::vector<std::uint8_t> marks_, opaqueMarks_;
    // rowCells_[y * cellsX_ + cx]: row y holds a texel that is not empty within one texel of
    // cell column cx (the margin that linear filtering reaches into).
    std::vector<char> rowCells_;
    // opaqueRowCells_ alike: every texel of row y within one texel of cell column cx is
    // opaque.
    std::vector<char> opaqueRowCells_;
};

} // namespace stagekit
