#include "studio/RainbowWalk.hpp"

#include <cstdint>

void RainbowWalk::step() {
    // Each state pins two channels and moves the third one step towards its end; the state
    // after the step that reaches the end is the next.
    switch (state_) {
    case 1:
        r_ = 255, g_ = 0;
        if (b_++ == 254) state_ = 2;
        break;
    case 2:
        g_ = 0, b_ = 255;
        if (r_-- == 1) state_ = 3;
        break;
    case 3:
        r_ = 0, b_ = 255;
        if (g_++ == 254) state_ = 4;
        break;
    case 4:
        g_ = 255, r_ = 0;
        if (b_-- == 1) state_ = 5;
        break;
    case 5:
        g_ = 255, b_ = 0;
        if (r_++ == 254) state_ = 6;
        break;
    case 6:
        b_ = 0, r_ = 255;
        if (g_-- == 1) state_ = 1;
        break;
    default:
        break;
    }
}

stagekit::Color3B RainbowWalk::colour() const {
    return {static_cast<std::uint8_t>(r_), static_cast<std::uint8_t>(g_),
            static_cast<std::uint8_t>(b_)};
}
