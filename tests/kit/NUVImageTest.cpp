// The sprite helpers over real pictures: loading, the empty sprite for a missing picture,
// the picture change that keeps the texture rectangle, and the 8-bit tint.

#include "kit/NUVImage.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVFrameAnimation.hpp"
#include "kit/NUVString.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace stagekit;

namespace {

class NUVImageTest : public harness::GLFixture {
protected:
    // The tests load real files, so a fresh folder is made for each test and set as the asset
    // directory before the pictures are written into it.
    void SetUp() override {
        GLFixture::SetUp();
        // mkdtemp writes the folder's final name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/mendora-kit-assets-XXXXXX";
        dir_ = mkdtemp(pattern);
        FileUtils::setAssetDirectory(dir_.string());
        writePicture("four.png", 4, 4);
        writePicture("eight.png", 8, 6);
    }
    // The asset directory is reset before the folder is deleted, so that later tests in the same
    // process do not look for pictures in a folder that is gone.
    void TearDown() override {
        GLFixture::TearDown();
        FileUtils::reset();
        std::filesystem::remove_all(dir_);
    }
    // Writes an opaque white picture, as all four bytes of a pixel are 255. An empty string from
    // saveToFile means success. A failing ASSERT leaves only this helper, and the calling test
    // goes on.
    void writePicture(const std::string& name, int w, int h) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4), 255);
        Ref<Image> image = Image::createWithRGBA(w, h, std::move(pixels), false);
        ASSERT_EQ(image->saveToFile((dir_ / name).string(), Image::Format::RGBA), "");
    }

private:
    std::filesystem::path dir_;
};

// The form with a parent attaches the sprite at z-order 0, with or without a position; the form
// without a parent leaves attaching to the caller.
TEST_F(NUVImageTest, ImageAddMakesPlacesAndAttaches) {
    Node* parent = Node::create();
    Sprite* placed = NUVImage::imageAdd(parent, "four.png", 10, 20);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getContentSize(), Size(4, 4));
    EXPECT_EQ(placed->getPosition(), Vec2(10, 20));
    EXPECT_EQ(placed->getParent(), parent);
    EXPECT_EQ(placed->getZOrder(), 0);
    Sprite* unplaced = NUVImage::imageAdd(parent, "four.png");
    EXPECT_EQ(unplaced->getPosition(), Vec2(0, 0));
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(NUVImage::imageAdd("four.png")->getParent(), nullptr);
}

// Callers chain further calls onto the result without a null check, so a missing file has to give
// a usable sprite of size 0 x 0, attached to its parent as usual. The log names the missing file.
TEST_F(NUVImageTest, MissingPictureGivesAnEmptySpriteNotNull) {
    Node* parent = Node::create();
    Sprite* sprite = NUVImage::imageAdd(parent, "no-such-picture.png", 5, 6);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(sprite->getParent(), parent);
    EXPECT_TRUE(logged("no-such-picture.png"));
    // The caller goes on using it like any sprite.
    NUVImage::applyScale(sprite, 2);
    // A null action must be accepted as well, since a factory such as the frame animation can
    // return null.
    NUVImage::applyAction(sprite, nullptr);
    EXPECT_FLOAT_EQ(NUVImage::fetchScale(sprite), 2);
}

// Only the texture is exchanged. The new picture is 8 x 6, but the sprite keeps the 4 x 4 size it
// got from the first one, so a picture of another size is not shown whole.
TEST_F(NUVImageTest, ImageChangeKeepsTheTextureRectangle) {
    Sprite* sprite = NUVImage::imageAdd("four.png");
    Texture2D* before = sprite->getTexture();
    NUVImage::imageChange(sprite, "eight.png");
    EXPECT_NE(sprite->getTexture(), before);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 8);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    Texture2D* after = sprite->getTexture();
    NUVImage::imageChange(sprite, "missing.png");
    EXPECT_EQ(sprite->getTexture(), after) << "a missing picture leaves the old one";
}

TEST_F(NUVImageTest, SettersAndGettersActOnAnySprite) {
    Sprite* sprite = Sprite::create("four.png"); // made by the engine, not the kit
    NUVImage::applyPosition(sprite, 3, 4);
    NUVImage::applyRotation(sprite, 30);
    NUVImage::applyScaleX(sprite, 2);
    NUVImage::applyScaleY(sprite, 3);
    NUVImage::applyAnchorPoint(sprite, 0, 1);
    NUVImage::applyHidden(sprite, true);
    NUVImage::applyFlipX(sprite, true);
    // Alpha keeps its low byte above 255: 300 - 256 = 44.
    NUVImage::applyAlpha(sprite, 300);
    // The tint wraps in both directions: 266 becomes 10, 300 becomes 44 and -1 becomes 255. Alpha
    // differs here, where a negative value gives 0.
    NUVImage::applyColor(sprite, 266, -1, 300);
    EXPECT_EQ(NUVImage::fetchPosition(sprite), Vec2(3, 4));
    EXPECT_FLOAT_EQ(NUVImage::fetchPositionX(sprite), 3);
    EXPECT_FLOAT_EQ(NUVImage::fetchPositionY(sprite), 4);
    EXPECT_FLOAT_EQ(NUVImage::fetchRotation(sprite), 30);
    EXPECT_FLOAT_EQ(NUVImage::fetchScaleX(sprite), 2);
    EXPECT_FLOAT_EQ(NUVImage::fetchScaleY(sprite), 3);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FLOAT_EQ(NUVImage::fetchAlpha(sprite), 44);
    EXPECT_EQ(sprite->getColor(), (Color3B{10, 255, 44}));
}

// The animation sets a whole new frame, size included: the sprite goes from 4 x 4 to the 2 x 2 of
// the animated pictures. This is the opposite of imageChange, which keeps the old rectangle.
TEST_F(NUVImageTest, FrameAnimationLeavesTheLastPictureOnTheSprite) {
    for (const char* name : {"a.png", "b.png", "c.png"}) writePicture(name, 2, 2);
    Scene* scene = Scene::create();
    runScene(scene);
    Sprite* sprite = NUVImage::imageAdd(scene, "four.png", 100, 100);
    auto* names = new NUVArray();
    // Builds "a.png" to "c.png", the same names that were written to the folder above.
    for (char c = 'a'; c <= 'c'; ++c) names->setObject(NUVString::stringWithFormat("%c.png", c));
    NUVImage::applyAction(sprite, NUVFrameAnimation::applyFrame(0.1f, names));
    // An action's first step counts from zero, so a little less than 0.2 s has run and the second
    // picture, due from 0.1 s to 0.2 s, is still showing.
    advance(0.2f);
    EXPECT_EQ(sprite->shownFrame(), "b.png");
    // Now well past the total of 0.3 s: the action has ended and its last picture stays.
    advance(0.3f);
    EXPECT_EQ(sprite->shownFrame(), "c.png");
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

} // namespace
