// Un-premultiplying gives every colour byte at every alpha the rounded division back, the
// opaque and clear texels that skip the division included: a captured picture that is
// read back and uploaded again keeps exactly the bytes it had.

#include "stagekit/core/Object.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/Image.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace stagekit {
namespace {

TEST(ImageUnpremultiplyTest, EveryColourAtEveryAlphaDividesBackRounded) {
    // Texel (v, a) holds colour byte v in red, v ^ 0x5a in green, 255 - v in blue, alpha a.
    std::vector<std::uint8_t> pixels(256 * 256 * 4);
    const auto colour = [](unsigned v, int c) {
        return c == 0 ? v : c == 1 ? (v ^ 0x5au) : 255u - v;
    };
    for (unsigned a = 0; a < 256; ++a)
        for (unsigned v = 0; v < 256; ++v) {
            std::uint8_t* p = &pixels[(a * 256 + v) * 4];
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(colour(v, c));
            p[3] = static_cast<std::uint8_t>(a);
        }
    const Ref<Image> image = Image::createWithRGBA(256, 256, pixels, true);
    ASSERT_NE(image, nullptr);
    image->unpremultiply();
    EXPECT_FALSE(image->isPremultiplied());
    int wrong = 0;
    for (unsigned a = 0; a < 256; ++a)
        for (unsigned v = 0; v < 256; ++v) {
            const std::uint8_t* p = image->pixel(static_cast<int>(v), static_cast<int>(a));
            for (int c = 0; c < 3; ++c) {
                const unsigned in = colour(v, c);
                const unsigned want = a == 0 ? 0 : std::min(255u, (in * 255u + a / 2) / a);
                if (p[c] != want && ++wrong <= 5)
                    ADD_FAILURE() << "colour " << in << " at alpha " << a << " became "
                                  << unsigned(p[c]) << ", not " << want;
            }
            EXPECT_EQ(p[3], a);
        }
    EXPECT_EQ(wrong, 0);
    AutoreleasePool::instance().drain();
}

} // namespace
} // namespace stagekit
