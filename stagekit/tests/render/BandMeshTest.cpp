// The bands a turned sprite draws, joined where the lines between them cost more than the
// clear texels a joined span adds: every texel of every box is still drawn exactly once, no
// pixel left open and none blended twice.

#include "render/BandMesh.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace stagekit::render {
namespace {

constexpr float kSide = 100; // the bands' rectangle: [0, 100) x [0, 100) texels

double cross(MeshPoint o, MeshPoint a, MeshPoint b) {
    return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

bool inside(const MeshPoint* t, MeshPoint p) {
    const double d0 = cross(t[0], t[1], p), d1 = cross(t[1], t[2], p), d2 = cross(t[2], t[0], p);
    return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

// How many of the triangles hold the point.
int timesDrawn(const std::vector<MeshPoint>& triangles, MeshPoint p) {
    int n = 0;
    for (std::size_t t = 0; t + 3 <= triangles.size(); t += 3) n += inside(&triangles[t], p);
    return n;
}

// Every texel of every box is drawn, and no point of the rectangle twice. The points sit off
// the texel grid so that no line between triangles runs through one.
void expectEachBoxTexelOnce(const std::vector<TexelBox>& boxes,
                            const std::vector<MeshPoint>& triangles) {
    int open = 0, twice = 0;
    for (float y = 0.31f; y < kSide; y += 1)
        for (float x = 0.43f; x < kSide; x += 1) {
            const int n = timesDrawn(triangles, {x, y});
            twice += n > 1;
            const bool inBox = std::any_of(boxes.begin(), boxes.end(), [&](const TexelBox& b) {
                return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
            });
            open += inBox && n == 0;
        }
    EXPECT_EQ(open, 0) << "box texels left out";
    EXPECT_EQ(twice, 0) << "points drawn twice";
}

// The rows at which the mesh has corners: the bands' top and bottom lines.
std::set<float> lines(const std::vector<MeshPoint>& triangles) {
    std::set<float> ys;
    for (const MeshPoint& p : triangles) ys.insert(p.y);
    return ys;
}

// Boxes as TexelCoverage gives them, a band of rows each: {y0, y1, x0, x1}.
std::vector<TexelBox> bands(std::initializer_list<std::array<int, 4>> rows) {
    std::vector<TexelBox> boxes;
    for (const auto& [y0, y1, x0, x1] : rows) boxes.push_back({x0, y0, x1, y1});
    return boxes;
}

struct JoinCase {
    const char* name;
    std::vector<TexelBox> boxes;
    float edgeCost;
    std::set<float> lines; // the band lines the mesh keeps
};

class BandJoinTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(BandJoinTest, KeepsTheLinesWorthTheirCost) {
    const JoinCase& c = GetParam();
    std::vector<MeshPoint> triangles;
    ASSERT_TRUE(bandMesh(c.boxes, 0, 0, kSide, kSide, triangles, c.edgeCost));
    EXPECT_EQ(lines(triangles), c.lines);
    expectEachBoxTexelOnce(c.boxes, triangles);
}

// A staircase widening by ten texels a side every 16 rows.
const std::vector<TexelBox> kStairs =
    bands({{{10, 26, 40, 60}}, {{26, 42, 30, 70}}, {{42, 58, 20, 80}}, {{58, 74, 10, 90}}});

const JoinCase kJoins[] = {
    {"NoCostKeepsEveryBand", kStairs, 0, {10, 26, 42, 58, 74}},
    // Joining the lowest two would draw 320 clear texels to save about 120 texels of lines.
    {"CheapLinesKeepTheStairs", kStairs, 1, {10, 26, 42, 58, 74}},
    // Joined whole, the stairs draw 1,920 clear texels and save about 230 texels of lines
    // (three between the bands, four diagonals for one): worth it at 100 texels of fill each.
    {"DearLinesJoinTheStairs", kStairs, 100, {10, 74}},
    {"NeverAcrossRowsWithoutABand",
     bands({{{10, 26, 40, 60}}, {{42, 58, 38, 62}}}),
     1000,
     {10, 26, 42, 58}},
    // A narrow stem under a wide top: joined, the stem's 64 rows would draw 70 clear texels
    // each, far more than the line and the diagonal saved at 4 texels of fill a texel.
    {"ANarrowStemStaysApart", bands({{{10, 26, 10, 90}}, {{26, 90, 45, 55}}}), 4, {10, 26, 90}},
};

INSTANTIATE_TEST_SUITE_P(Bands, BandJoinTest, ::testing::ValuesIn(kJoins),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace stagekit::render
