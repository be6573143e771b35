/*
 * Works out a window size that fits the screen area left inside the frame borders, keeping the
 * wanted shape where whole pixels allow.
 */
#include "WindowFit.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mendora::launcher {

PixelSize fitWindow(PixelSize wanted, PixelSize area, FrameBorders borders) {
    if (area.width <= 0 || area.height <= 0 || wanted.width <= 0 || wanted.height <= 0)
        return wanted;
    const int roomW = std::max(1, area.width - borders.left - borders.right);
    const int roomH = std::max(1, area.height - borders.top - borders.bottom);
    // wanted is steps x (stepW by stepH); whole steps keep the shape exact (2:3 for the game).
    const int steps = std::gcd(wanted.width, wanted.height);
    const int stepW = wanted.width / steps;
    const int stepH = wanted.height / steps;
    // For 640 x 960, steps is 320 of 2 x 3; a borderless 1366 x 768 area gives min(320, 683, 256)
    // = 256, so 512 x 768.
    const int fit = std::min({steps, roomW / stepW, roomH / stepH});
    if (fit >= 1) return {stepW * fit, stepH * fit};
    const double scale = std::min(double(roomW) / wanted.width, double(roomH) / wanted.height);
    return {std::max(1, int(std::lround(wanted.width * scale))),
            std::max(1, int(std::lround(wanted.height * scale)))};
}

} // namespace mendora::launcher
