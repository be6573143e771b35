// The mask node's pixels: the object with the mask's opaque parts cut out, drawn only when
// asked.

#include "kit/MaskNode.hpp"

#include "stagekit/core/Scene.hpp"
#include "stagekit/render/LayerColor.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <cstdint>
#include <functional>
#include <vector>

using namespace stagekit;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};

// A window-size mask sprite whose texel (x, y from the bottom) has alpha alphaAt(x, y),
// stored premultiplied (white).
Sprite* makeMask(const std::function<std::uint8_t(int x, int y)>& alphaAt) {
    // Four bytes per texel for the 320 x 480 window, zeroed by the vector before the loops fill
    // them.
    std::vector<std::uint8_t> pixels(320 * 480 * 4);
    for (int row = 0; row < 480; ++row) {
        for (int x = 0; x < 320; ++x) {
            // Row 0 in memory is the top line, y = 479, and row 479 is y = 0. The flip lets
            // alphaAt use the same upward y as the tests that read texels back.
            const std::uint8_t a = alphaAt(x, 479 - row); // rows are stored top-down
            // The byte offset of the texel: row 1, x = 2 gives (320 + 2) * 4 = 1288.
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(row) * 320 + x) * 4];
            // Premultiplied white has its colour scaled by its alpha, so all four bytes are equal;
            // alpha 128 is stored as 128, 128, 128, 128.
            p[0] = p[1] = p[2] = p[3] = a;
        }
    }
    Texture2D* texture = Texture2D::createWithRGBA(320, 480, pixels.data(), true);
    // Nearest-texel sampling keeps the mask's edge sharp. With smoothing, the columns at 159 and
    // 160 could blend and the exact checks beside the edge would not hold.
    texture->setAliasTexParameters();
    Sprite* sprite = Sprite::createWithTexture(texture);
    // With the anchor and the position both at the bottom left corner, texel (x, y) of the mask
    // lies on point (x, y) of the window.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    return sprite;
}

class MaskNodeTest : public harness::GLFixture {
protected:
    // Reads the node's own render texture and not the screen, so most tests here need neither a
    // scene nor a frame.
    Color4B texel(MaskNode* node, int x, int y) { return texturePixel(node->getMasked(), x, y); }
};

// The mask is opaque for x below 160, and opaque means cut. The checks sit on both sides of the
// border: 159 is the last column removed and 160 the first one kept. The corner (319, 479) and the
// bottom edge at (200, 0) show that the kept half reaches the window's border.
TEST_F(MaskNodeTest, LeftHalfMaskLeavesTheRightHalfOfAnOpaqueObject) {
    LayerColor* object = LayerColor::create(kRed);
    Sprite* mask = makeMask([](int x, int) { return x < 160 ? 255 : 0; });
    MaskNode* node = MaskNode::createMaskForObject(object, mask);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(texel(node, 250, 240).a, 0) << "empty until mask() is called";
    node->mask();
    const struct {
        int x, y;
        Color4B expected;
    } cases[] = {
        {10, 10, {0, 0, 0, 0}}, {159, 240, {0, 0, 0, 0}}, {160, 240, kRed},
        {319, 479, kRed},       {200, 0, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const Color4B p = texel(node, c.x, c.y);
        EXPECT_EQ(p.a, c.expected.a);
        // Where everything is cut only the alpha matters, so red is compared just for the texels
        // that remain.
        if (c.expected.a) {
            EXPECT_EQ(p.r, 255);
        }
    }

    // On screen, at the origin of a full-window scene, the node covers exactly the window.
    Scene* scene = Scene::create();
    // The node joins the scene only after mask() has filled its texture; drawing the scene then
    // shows that stored result.
    scene->addChild(node);
    runScene(scene);
    step();
    EXPECT_EQ(framePixel(319, 479), kRed);
    EXPECT_EQ(framePixel(161, 0), kRed);
    EXPECT_EQ(framePixel(158, 240), (Color4B{0, 0, 0, 255})) << "the cut shows the black clear";
}

// What remains is the inverse of the mask's alpha: 255 - 128 = 127, with one step of tolerance for
// rounding. Red stays at 255, so the cut lowers the alpha without darkening the colour.
TEST_F(MaskNodeTest, HalfTransparentMaskLeavesHalfAlpha) {
    MaskNode* node = MaskNode::createMaskForObject(LayerColor::create(kRed), makeMask([](int, int) {
                                                       return static_cast<std::uint8_t>(128);
                                                   }));
    node->mask();
    const Color4B p = texel(node, 100, 100);
    EXPECT_NEAR(p.a, 127, 1);
    EXPECT_EQ(p.r, 255) << "colour stays as the object left it";
}

// A mask of alpha 0 cuts nothing, which leaves the clear colour as the only other thing to see.
// The object covers 100 x 100 from the origin: (50, 50) is inside it, while (200, 200) lies
// outside and turns opaque blue.
TEST_F(MaskNodeTest, ClearColourFillsWhatTheObjectLeavesOpen) {
    LayerColor* object = LayerColor::create(kRed, 100, 100);
    MaskNode* node = MaskNode::createMaskForObject(object, makeMask([](int, int) { return 0; }));
    node->maskWithClear(0, 0, 1, 1);
    EXPECT_EQ(texel(node, 50, 50), kRed);
    EXPECT_EQ(texel(node, 200, 200), (Color4B{0, 0, 255, 255}));
}

// The texture is a snapshot taken by mask(). The object first covers 200 to 299 on both axes and
// later 0 to 99, yet the old picture stays until the second call. That call also has to clear the
// texture, or the old square at (250, 250) would remain beside the new one.
TEST_F(MaskNodeTest, MovingTheObjectChangesNothingUntilMaskedAgain) {
    LayerColor* object = LayerColor::create(kRed, 100, 100);
    object->setPosition(200, 200);
    MaskNode* node = MaskNode::createMaskForObject(object, makeMask([](int, int) { return 0; }));
    node->mask();
    object->setPosition(0, 0);
    EXPECT_EQ(texel(node, 250, 250), kRed);
    EXPECT_EQ(texel(node, 50, 50).a, 0);
    node->mask();
    EXPECT_EQ(texel(node, 250, 250).a, 0);
    EXPECT_EQ(texel(node, 50, 50), kRed);
}

// Either argument being null gives null and no half-built node. The two log texts differ, so the
// log tells which of the two was missing.
TEST_F(MaskNodeTest, BothObjectAndMaskAreRequired) {
    EXPECT_EQ(MaskNode::createMaskForObject(nullptr, makeMask([](int, int) { return 0; })),
              nullptr);
    EXPECT_TRUE(logged("Invalid sprite for object"));
    EXPECT_EQ(MaskNode::createMaskForObject(LayerColor::create(kRed), nullptr), nullptr);
    EXPECT_TRUE(logged("Invalid sprite for mask"));
}

TEST_F(MaskNodeTest, SetMaskedSwapsTheShownTexture) {
    MaskNode* node = MaskNode::createMaskForObject(LayerColor::create(kRed),
                                                   makeMask([](int, int) { return 0; }));
    RenderTexture* first = node->getMasked();
    // Setting the texture that is already shown must neither add it a second time nor drop it; the
    // node keeps its single child.
    node->setMasked(first);
    EXPECT_EQ(node->getChildrenCount(), 1u);
    RenderTexture* second = RenderTexture::create(320, 480);
    node->setMasked(second);
    EXPECT_EQ(node->getMasked(), second);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    // The render texture is itself the child that gets drawn, so a swap has to replace the child
    // along with the stored pointer.
    EXPECT_EQ(node->getChildren()[0].get(), second);
    // Masking after the swap draws into the new texture, which shows that the node does not go on
    // using the one it was created with.
    node->mask();
    EXPECT_EQ(texel(node, 10, 10), kRed);
}

} // namespace
