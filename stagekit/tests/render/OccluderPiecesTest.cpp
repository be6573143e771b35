// The occluder's cuts: a backdrop under covers is cut back to the pieces no cover hides, and
// pieces that meet along a whole side go out as one quad (two triangles fewer each, the same
// pixels). Covers stacked one above the other leave a strip either side of each; joined,
// the two strips of a side are one piece.

#include "render/Occluder.hpp"

#include "stagekit/render/Image.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <gtest/gtest.h>

namespace stagekit::render {
namespace {

class OccluderPiecesTest : public harness::GLFixture {
protected:
    // An opaque 16 x 16 picture, its own key.
    Texture2D* opaque(const char* key) {
        std::vector<std::uint8_t> px(16 * 16 * 4, 255);
        return TextureCache::getInstance()->addImage(Image::createWithRGBA(16, 16, px, false), key);
    }
    // An unturned quad over [x0, x1) x [y0, y1), corners in strip order, its own command.
    void quad(Texture2D* texture, float x0, float y0, float x1, float y1) {
        const std::size_t first = vertices_.size();
        for (const auto& [x, y, u, v] :
             {std::array<float, 4>{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x0, y1, 0, 1}, {x1, y1, 1, 1}})
            vertices_.push_back({x, y, u, v, 255, 255, 255, 255});
        const std::size_t at = indices_.size();
        const auto b = static_cast<std::uint16_t>(first);
        indices_.insert(indices_.end(),
                        {b, std::uint16_t(b + 1), std::uint16_t(b + 2), std::uint16_t(b + 2),
                         std::uint16_t(b + 1), std::uint16_t(b + 3)});
        OccluderCommand c;
        c.texture = texture;
        c.blend = BlendFunc::premultiplied();
        c.firstIndex = at;
        c.indexCount = 6;
        c.quadsOnly = true;
        commands_.push_back(c);
    }
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<OccluderCommand> commands_;
};

TEST_F(OccluderPiecesTest, PiecesMeetingAlongASideGoOutAsOne) {
    if (!context()) GTEST_SKIP() << "no GL context";
    quad(opaque("backdrop"), 0, 0, 320, 480);
    // Two covers, one on the other: cut around both, the backdrop is the strip below them,
    // the strip above, and one strip on each side of both (not two).
    quad(opaque("lower"), 100, 100, 200, 200);
    quad(opaque("upper"), 100, 200, 200, 300);
    Occluder occluder;
    occluder.run(vertices_, indices_, commands_, {1, 1, 320, 480});
    ASSERT_EQ(commands_[0].indexCount % 6, 0u);
    EXPECT_EQ(commands_[0].indexCount / 6, 4u);
    // What the pieces cover: the backdrop less the two covers, once.
    double area = 0;
    for (std::size_t k = 0; k < commands_[0].indexCount; k += 6) {
        const Vertex& lo = vertices_[indices_[commands_[0].firstIndex + k]];
        const Vertex& hi = vertices_[indices_[commands_[0].firstIndex + k + 5]];
        area += double(hi.x - lo.x) * double(hi.y - lo.y);
    }
    EXPECT_DOUBLE_EQ(area, 320.0 * 480 - 2 * 100 * 100);
}

} // namespace
} // namespace stagekit::render
