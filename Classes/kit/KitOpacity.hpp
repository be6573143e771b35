#pragma once
// The kit's opacity conversion, shared by its sprite, button and menu helpers.

#include <cmath>
#include <cstdint>

namespace kit {

// a (a float on the 0..255 scale) as an opacity: converted to an unsigned integer, a negative
// or NaN value giving 0, then cut to its low 8 bits (so 256 wraps to 0). Values beyond the
// 32-bit range saturate before the cut instead of being undefined.
inline std::uint8_t opacityFromAlpha(float a) {
    if (!(a > 0)) return 0;
    if (a >= 4294967295.0f) return 0xFF;
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(a) & 0xFFu);
}

} // namespace kit
