// Un-premultiplying gives every colour byte at every alpha the rounded division back, the
// opaque and clear texels that skip the division included: a captured picture that is
// read back and uploaded again keeps exactly the bytes it had. The coverage it measures in
// the same pass is the one measured afresh in what it leaves.

#include "stagekit/core/Object.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/TexelCoverage.hpp"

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

// A premultiplied picture of the given size: clear, opaque or scattered texels of every kind
// (opaque, clear, clear holding colour, part-transparent) from a scripted generator, with
// the marked texels set last.
struct CoverageCase {
    const char* name;
    int width, height;
    enum class Fill { Clear, Opaque, Scattered } fill;
    std::vector<std::pair<int, int>> partial; // texels set to alpha 128, colour 100
    std::vector<std::pair<int, int>> clear;   // texels set to all zero
    std::size_t boxes = 0;                    // at least this many: the fixture is cut up
};

std::vector<std::uint8_t> pictureOf(const CoverageCase& c) {
    std::vector<std::uint8_t> px(std::size_t(c.width) * std::size_t(c.height) * 4, 0);
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
    // Scattered pictures are made of blocks of 8 x 8 texels, as a capture's strokes lie on
    // a clear window: most blocks clear, some opaque, some of every kind of texel.
    std::vector<unsigned> blocks(std::size_t((c.width + 7) / 8) * std::size_t((c.height + 7) / 8));
    for (unsigned& b : blocks) b = next() % 20;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        std::uint8_t a = 0, v = 0;
        if (c.fill == CoverageCase::Fill::Opaque) {
            a = 255;
            v = 200;
        } else if (c.fill == CoverageCase::Fill::Scattered) {
            const std::size_t x = (i / 4) % std::size_t(c.width),
                              y = (i / 4) / std::size_t(c.width);
            const unsigned block = blocks[(y / 8) * std::size_t((c.width + 7) / 8) + x / 8];
            const unsigned kind = block < 16 ? 0 : block < 18 ? 1 : next() % 4;
            // 0 clear, 1 opaque, 2 part-transparent, 3 clear but holding colour
            a = kind == 1 ? 255 : kind == 2 ? static_cast<std::uint8_t>(1 + next() % 254) : 0;
            v = kind == 3 ? 40 : static_cast<std::uint8_t>(next() % (unsigned(a) + 1));
        }
        px[i] = px[i + 1] = px[i + 2] = v;
        px[i + 3] = a;
    }
    const auto set = [&](std::pair<int, int> at, std::uint8_t v, std::uint8_t a) {
        std::uint8_t* p =
            &px[(std::size_t(at.second) * std::size_t(c.width) + std::size_t(at.first)) * 4];
        p[0] = p[1] = p[2] = v;
        p[3] = a;
    };
    for (auto at : c.partial) set(at, 100, 128);
    for (auto at : c.clear) set(at, 0, 0);
    return px;
}

TEST(ImageUnpremultiplyTest, MeasuresTheCoverageOfWhatItLeaves) {
    using F = CoverageCase::Fill;
    const int k = TexelCoverage::kCell;
    const CoverageCase cases[] = {
        {"one texel", 1, 1, F::Opaque, {}, {}},
        {"one clear texel", 1, 1, F::Clear, {}, {}},
        {"odd width, last texel part-clear", 3, 5, F::Opaque, {{2, 4}}, {}},
        {"opaque with one clear texel", 5 * k, 4 * k, F::Opaque, {}, {{37, 20}}},
        {"opaque with a clear run and a part-clear texel",
         5 * k,
         4 * k,
         F::Opaque,
         {{40, 30}},
         {{8, 3}, {9, 3}, {10, 3}, {11, 3}}},
        {"clear", 5 * k, 4 * k, F::Clear, {}, {}},
        {"texels at the cells' edges",
         5 * k + 3,
         3 * k + 1,
         F::Clear,
         {{k - 1, 0}, {k, k}, {2 * k + 1, 2 * k - 1}, {5 * k + 2, 3 * k}, {0, 3 * k}},
         {}},
        {"scattered, odd size", 47, 33, F::Scattered, {}, {}, 2},
        {"scattered, a capture's width", 768, 40, F::Scattered, {}, {}, 8},
    };
    for (const CoverageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> in = pictureOf(c);
        const Ref<Image> image = Image::createWithRGBA(c.width, c.height, in, true);
        ASSERT_NE(image, nullptr);
        image->unpremultiply();
        const std::vector<std::uint8_t>& out = image->getData();
        for (std::size_t i = 0; i < in.size(); i += 4) {
            const unsigned a = in[i + 3];
            for (int ch = 0; ch < 3; ++ch) {
                const unsigned want = a == 0 ? 0 : std::min(255u, (in[i + ch] * 255u + a / 2) / a);
                ASSERT_EQ(out[i + ch], want) << "texel " << i / 4;
            }
            ASSERT_EQ(out[i + 3], a);
        }
        const TexelCoverage fresh = TexelCoverage::measure(out.data(), c.width, c.height);
        const TexelCoverage& kept = image->coverage();
        EXPECT_GE(kept.boxes.size(), c.boxes) << "cut in boxes";
        EXPECT_EQ(kept.known, fresh.known);
        EXPECT_EQ(kept.opaque, fresh.opaque);
        EXPECT_EQ(kept.bounds, fresh.bounds);
        EXPECT_EQ(kept.boxes, fresh.boxes);
        EXPECT_EQ(kept.opaqueBoxes, fresh.opaqueBoxes);
        EXPECT_EQ(kept.opaqueRects, fresh.opaqueRects);
    }
    AutoreleasePool::instance().drain();
}

} // namespace
} // namespace stagekit
