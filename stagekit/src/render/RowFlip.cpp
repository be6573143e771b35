/*
 * Turns a picture upside down in place, holding one row aside while its partner is copied over it.
 */
#include "render/RowFlip.hpp"

#include <cstddef>
#include <cstring>
#include <vector>

namespace stagekit::render {

void flipRows(std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 1) return;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> line(row);
    // An odd height leaves the middle row alone: with 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = rgba + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = rgba + static_cast<std::size_t>(height - 1 - y) * row;
        std::memcpy(line.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, line.data(), row);
    }
}

} // namespace stagekit::render
