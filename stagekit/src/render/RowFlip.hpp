#pragma once
// GL reads and stores pictures bottom row first; pictures and images go top row first.

#include <cstdint>

namespace stagekit::render {

// Reverses the order of the height rows of width RGBA texels in place, pair by pair from the
// ends, so that a large read-back is not copied into a second buffer of its size.
void flipRows(std::uint8_t* rgba, int width, int height);

} // namespace stagekit::render
