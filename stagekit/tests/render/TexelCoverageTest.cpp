// TexelCoverage: the boxes of a picture that hold anything, with a texel of clear margin for
// linear filtering, cut in cells, never overlapping; and whether the picture is opaque.

#include "stagekit/render/TexelCoverage.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace stagekit {
namespace {

constexpr int kCell = TexelCoverage::kCell;

struct Texel {
    int x, y;
    std::uint8_t r, g, b, a;
};

struct CoverageCase {
    const char* name;
    int width, height;
    std::uint8_t fill; // every texel's bytes before the marked ones: 0 clear, 255 opaque white
    std::vector<Texel> texels;
    std::vector<TexelBox> boxes;
    TexelBox bounds;
    bool opaque;
};

class TexelCoverageTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(TexelCoverageTest, FindsTheBoxesThatHoldAnything) {
    const CoverageCase& c = GetParam();
    std::vector<std::uint8_t> px(std::size_t(c.width) * std::size_t(c.height) * 4, c.fill);
    for (const Texel& t : c.texels) {
        std::uint8_t* p = &px[(std::size_t(t.y) * std::size_t(c.width) + std::size_t(t.x)) * 4];
        p[0] = t.r;
        p[1] = t.g;
        p[2] = t.b;
        p[3] = t.a;
    }
    const TexelCoverage got = TexelCoverage::measure(px.data(), c.width, c.height);
    EXPECT_TRUE(got.known);
    EXPECT_EQ(got.boxes, c.boxes);
    EXPECT_EQ(got.bounds, c.bounds);
    EXPECT_EQ(got.opaque, c.opaque);
}

const int W = 5 * kCell, H = 4 * kCell;

INSTANTIATE_TEST_SUITE_P(
    Pictures, TexelCoverageTest,
    ::testing::Values(
        CoverageCase{"AllClear", W, H, 0, {}, {}, {}, false},
        CoverageCase{"Opaque", W, H, 255, {}, {{0, 0, W, H}}, {0, 0, W, H}, true},
        // One clear texel is enough to blend.
        CoverageCase{"OpaqueButOneTexel",
                     W,
                     H,
                     255,
                     {{3, 4, 0, 0, 0, 0}},
                     {{0, 0, W, H}},
                     {0, 0, W, H},
                     false},
        // A texel in the middle of a cell: that cell only.
        CoverageCase{"OneTexel",
                     W,
                     H,
                     0,
                     {{kCell + 5, 2 * kCell + 7, 9, 9, 9, 9}},
                     {{kCell, 2 * kCell, 2 * kCell, 3 * kCell}},
                     {kCell, 2 * kCell, 2 * kCell, 3 * kCell},
                     false},
        // On a cell's last column and row: linear filtering reaches the next cells, which
        // are drawn too (one band of two cells, then the next band the same: merged).
        CoverageCase{"AtACellsCorner",
                     W,
                     H,
                     0,
                     {{kCell - 1, kCell - 1, 9, 9, 9, 9}},
                     {{0, 0, 2 * kCell, 2 * kCell}},
                     {0, 0, 2 * kCell, 2 * kCell},
                     false},
        // Colour with zero alpha (straight alpha) still counts: it is not all zero.
        CoverageCase{"StraightAlphaColour",
                     W,
                     H,
                     0,
                     {{2, 2, 200, 0, 0, 0}},
                     {{0, 0, kCell, kCell}},
                     {0, 0, kCell, kCell},
                     false},
        // Two texels far apart in one band: two boxes; a third in a band of its own.
        CoverageCase{"TwoBoxesAndABand",
                     W,
                     H,
                     0,
                     {{5, 5, 1, 1, 1, 1},
                      {4 * kCell + 5, 5, 1, 1, 1, 1},
                      {2 * kCell + 5, 3 * kCell + 5, 1, 1, 1, 1}},
                     {{0, 0, kCell, kCell},
                      {4 * kCell, 0, 5 * kCell, kCell},
                      {2 * kCell, 3 * kCell, 3 * kCell, 4 * kCell}},
                     {0, 0, 5 * kCell, 4 * kCell},
                     false},
        // A picture whose size is not a multiple of the cell: the last cells end with it.
        CoverageCase{"RaggedEdge",
                     kCell + 3,
                     kCell + 2,
                     0,
                     {{kCell + 2, kCell + 1, 1, 1, 1, 1}},
                     {{kCell, kCell, kCell + 3, kCell + 2}},
                     {kCell, kCell, kCell + 3, kCell + 2},
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// The opaque boxes: cells whose texels and the ring one texel around them are all opaque, so
// that linear filtering inside them never reads a texel that lets anything through.
struct OpaqueCase {
    const char* name;
    std::uint8_t fill; // every texel's bytes before the marked ones
    std::vector<Texel> texels;
    std::vector<TexelBox> opaqueBoxes;
};

class OpaqueBoxesTest : public ::testing::TestWithParam<OpaqueCase> {};

TEST_P(OpaqueBoxesTest, KeepsOnlyCellsWhoseRingIsOpaque) {
    const OpaqueCase& c = GetParam();
    std::vector<std::uint8_t> px(std::size_t(W) * std::size_t(H) * 4, c.fill);
    for (const Texel& t : c.texels) {
        std::uint8_t* p = &px[(std::size_t(t.y) * std::size_t(W) + std::size_t(t.x)) * 4];
        p[0] = t.r;
        p[1] = t.g;
        p[2] = t.b;
        p[3] = t.a;
    }
    EXPECT_EQ(TexelCoverage::measure(px.data(), W, H).opaqueBoxes, c.opaqueBoxes);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, OpaqueBoxesTest,
    ::testing::Values(OpaqueCase{"AllClear", 0, {}, {}},
                      OpaqueCase{"Opaque", 255, {}, {{0, 0, W, H}}},
                      // Fading one texel by one step takes its cell out, and only that cell.
                      OpaqueCase{"OneTexelInACell",
                                 255,
                                 {{40, 30, 254, 254, 254, 254}},
                                 {{0, 0, W, kCell},
                                  {0, kCell, 2 * kCell, 2 * kCell},
                                  {3 * kCell, kCell, W, 2 * kCell},
                                  {0, 2 * kCell, W, H}}},
                      // On the first column of a cell the texel lies in the ring of the
                      // cell to its left as well: both go.
                      OpaqueCase{"OneTexelOnACellEdge",
                                 255,
                                 {{3 * kCell, 40, 100, 100, 100, 200}},
                                 {{0, 0, W, 2 * kCell},
                                  {0, 2 * kCell, 2 * kCell, 3 * kCell},
                                  {4 * kCell, 2 * kCell, W, 3 * kCell},
                                  {0, 3 * kCell, W, H}}},
                      // The ring reaches one row up into the band above as well.
                      OpaqueCase{
                          "OneTexelOnTheRowBelowABand",
                          255,
                          {{5, 2 * kCell, 0, 0, 0, 0}},
                          {{0, 0, W, kCell}, {kCell, kCell, W, 3 * kCell}, {0, 3 * kCell, W, H}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest rectangles of opaque cells, largest first, each taken out before the next:
// what a picture drawn turned may still cover with an unturned box.
struct RectsCase {
    const char* name;
    int width, height;
    // Opaque boxes of texels on a clear picture.
    std::vector<TexelBox> opaque;
    std::vector<TexelBox> rects;
};

class OpaqueRectsTest : public ::testing::TestWithParam<RectsCase> {};

TEST_P(OpaqueRectsTest, TakesTheLargestFirst) {
    const RectsCase& c = GetParam();
    std::vector<std::uint8_t> px(std::size_t(c.width) * std::size_t(c.height) * 4, 0);
    for (const TexelBox& b : c.opaque)
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                std::fill_n(&px[(std::size_t(y) * std::size_t(c.width) + std::size_t(x)) * 4], 4,
                            std::uint8_t(255));
    EXPECT_EQ(TexelCoverage::measure(px.data(), c.width, c.height).opaqueRects, c.rects);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, OpaqueRectsTest,
    ::testing::Values(
        RectsCase{"AllClear", 8 * kCell, 8 * kCell, {}, {}},
        RectsCase{"Opaque",
                  5 * kCell + 3,
                  4 * kCell,
                  {{0, 0, 5 * kCell + 3, 4 * kCell}},
                  {{0, 0, 5 * kCell + 3, 4 * kCell}}},
        // An L: the tall leg (2 x 8 cells of it opaque with their ring) before the foot.
        RectsCase{
            "AnL",
            8 * kCell,
            10 * kCell,
            {{kCell - 1, kCell - 1, 3 * kCell + 1, 9 * kCell + 1},
             {3 * kCell - 1, 7 * kCell - 1, 7 * kCell + 1, 9 * kCell + 1}},
            {{kCell, kCell, 3 * kCell, 9 * kCell}, {3 * kCell, 7 * kCell, 7 * kCell, 9 * kCell}}},
        // Fewer than four opaque cells together make no rectangle.
        RectsCase{"TooSmall",
                  8 * kCell,
                  8 * kCell,
                  {{kCell - 1, kCell - 1, 4 * kCell + 1, 2 * kCell + 1}},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace stagekit
