// TexelMap: the affine map from a picture's texels to target points, found from three queued
// vertices, and the unturned box it finds inside where a texel rectangle lands. The box must
// never reach outside that rectangle (a cover there would hide what the picture does not
// draw over), and it should keep most of it for the small turns the game's legs sway by.

#include "render/TexelMap.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace stagekit::render {
namespace {

// A 200 x 100 texel picture drawn turned by degrees about its centre at (160, 240), scaled
// by scale along x and y, with a skew of x by skew per point of y.
struct MapCase {
    const char* name;
    double degrees, scaleX, scaleY, skew;
    TexelBox rect;
    // The box's area over the area of where the rectangle lands, at least.
    double keeps;
};

constexpr double kW = 200, kH = 100;

TexelMap expected(const MapCase& c) {
    const double r = c.degrees * std::numbers::pi / 180, cs = std::cos(r), sn = std::sin(r);
    TexelMap m;
    // Texels (s, t) from the centre, scaled, skewed, then turned.
    m.a = cs * c.scaleX;
    m.b = sn * c.scaleX;
    m.c = (cs * c.skew - sn) * c.scaleY;
    m.d = (sn * c.skew + cs) * c.scaleY;
    m.tx = 160 - m.a * kW / 2 - m.c * kH / 2;
    m.ty = 240 - m.b * kW / 2 - m.d * kH / 2;
    return m;
}

Vertex at(const TexelMap& m, double s, double t) {
    return {float(m.a * s + m.c * t + m.tx),
            float(m.b * s + m.d * t + m.ty),
            float(s / kW),
            float(t / kH),
            255,
            255,
            255,
            255};
}

class TexelMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(TexelMapTest, FindsTheMapAndABoxInsideTheRectangle) {
    const MapCase& c = GetParam();
    const TexelMap want = expected(c);
    TexelMap m;
    ASSERT_TRUE(
        TexelMap::fromVertices(at(want, 0, 0), at(want, kW, 0), at(want, 0, kH), kW, kH, m));
    EXPECT_TRUE(m.holds(at(want, kW, kH), kW, kH, 1e-3));
    Vertex off = at(want, kW, kH);
    off.x += 0.5f;
    EXPECT_FALSE(m.holds(off, kW, kH, 1e-3));

    TexelMap::PointBox box;
    ASSERT_TRUE(m.inscribedBox(c.rect, box));
    ASSERT_LT(box.x0, box.x1);
    ASSERT_LT(box.y0, box.y1);
    // Every corner of the box comes from a texel inside the rectangle.
    const double det = m.a * m.d - m.b * m.c;
    for (double x : {box.x0, box.x1})
        for (double y : {box.y0, box.y1}) {
            const double dx = x - m.tx, dy = y - m.ty;
            const double s = (m.d * dx - m.c * dy) / det, t = (m.a * dy - m.b * dx) / det;
            EXPECT_GE(s, c.rect.x0 - 1e-6);
            EXPECT_LE(s, c.rect.x1 + 1e-6);
            EXPECT_GE(t, c.rect.y0 - 1e-6);
            EXPECT_LE(t, c.rect.y1 + 1e-6);
        }
    const double landed = std::abs(det) * (c.rect.x1 - c.rect.x0) * (c.rect.y1 - c.rect.y0);
    EXPECT_GE((box.x1 - box.x0) * (box.y1 - box.y0) / landed, c.keeps);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, TexelMapTest,
    ::testing::Values(MapCase{"Unturned", 0, 2, 2, 0, {20, 10, 180, 90}, 0.999},
                      MapCase{"TurnedARightAngle", 90, 1, 1, 0, {20, 10, 180, 90}, 0.999},
                      // The legs sway by a few degrees: a tall rectangle keeps most of itself.
                      MapCase{"TurnedThreeDegreesTall", 3, 1, 1, 0, {80, 0, 120, 100}, 0.83},
                      MapCase{"TurnedThreeDegreesBackWide", -3, 1.5, 1.5, 0, {0, 30, 200, 70}, 0.7},
                      MapCase{"TurnedFortyFive", 45, 1, 1, 0, {50, 0, 150, 100}, 0.49},
                      MapCase{"MirroredAndSkewed", 10, -1, 1, 0.2, {20, 10, 180, 90}, 0.6}),
    [](const auto& info) { return std::string(info.param.name); });

// Three vertices on a line (in texels or in points) give no map.
TEST(TexelMapFlatTest, ThreeVerticesOnALineGiveNoMap) {
    TexelMap m;
    const Vertex a{0, 0, 0, 0, 255, 255, 255, 255}, b{10, 0, 0.5f, 0, 255, 255, 255, 255},
        c{20, 0, 1, 0, 255, 255, 255, 255}, d{20, 5, 1, 0, 255, 255, 255, 255};
    EXPECT_FALSE(TexelMap::fromVertices(a, b, c, 100, 100, m));
    EXPECT_FALSE(TexelMap::fromVertices(a, b, d, 100, 100, m));
}

} // namespace
} // namespace stagekit::render
