// A brand-new GL context (the phone's return from the background): the renderer makes its
// buffers, every program and every texture again. Pictures from files are read again, kept
// pixels and keyed images are uploaded again, filters and custom programs come back, and render
// textures return at their size, cleared, ready to be drawn into.

#include "RenderTestUtil.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/GLProgram.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/LayerColor.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace stagekit {
namespace {

using rendertest::near;
using rendertest::textureOf;

// Shows red and blue swapped: a program the game made itself.
constexpr const char* kSwapFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = (texture2D(u_texture, v_texCoord) * v_color).bgra;
}
)";

class ContextRestoreTest : public harness::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        char pattern[] = "/tmp/stagekit-restore-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override {
        GLFixture::TearDown();
        std::filesystem::remove_all(dir_);
    }
    // The context is destroyed with everything in it; a new one is current and the renderer
    // makes its objects again.
    void loseContext() {
        std::string error;
        ASSERT_TRUE(context()->replaceContext(&error)) << error;
        ASSERT_TRUE(Renderer::getInstance()->restoreOnNewContext(context()));
    }
    Sprite* place(Sprite* sprite, float x, float y) {
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(x, y);
        return sprite;
    }
    std::filesystem::path dir_;
};

TEST_F(ContextRestoreTest, EveryKindOfTextureAndProgramComesBack) {
    // A 2 x 2 picture file: the top row green, the bottom row yellow.
    const std::string file = (dir_ / "picture.png").string();
    {
        Image* picture = Image::createWithRGBA(
            2, 2, {0, 255, 0, 255, 0, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255}, false);
        ASSERT_EQ(picture->saveToFile(file, Image::Format::RGBA), "");
    }
    Scene* scene = Scene::create();
    Sprite* fromFile = place(Sprite::create(file), 0, 0);
    fromFile->setScale(20); // linear filtering blends the two rows in the middle
    scene->addChild(fromFile);
    // Kept pixels, sampled nearest: left texel red, right texel blue.
    Texture2D* pixels = textureOf(2, 1, {{255, 0, 0, 255}, {0, 0, 255, 255}});
    Sprite* kept = place(Sprite::createWithTexture(pixels), 60, 0);
    kept->setScale(20);
    scene->addChild(kept);
    // A keyed image, shown through the swapping program: orange (255, 128, 0) shows as
    // (0, 128, 255).
    Image* keyed = Image::createWithRGBA(1, 1, {255, 128, 0, 255}, false);
    Sprite* swapped =
        place(Sprite::createWithTexture(TextureCache::getInstance()->addImage(keyed, "Image_Key")),
              120, 0);
    swapped->setScale(20);
    swapped->setShaderProgram(GLProgram::create(GLProgram::defaultVertexSource(), kSwapFragment));
    scene->addChild(swapped);
    // Solid colour goes through the renderer's own white texture.
    LayerColor* solid = LayerColor::create({40, 80, 120, 255}, 20, 20);
    solid->setPosition(160, 0);
    scene->addChild(solid);
    // A render texture, empty at first.
    RenderTexture* canvas = RenderTexture::create(20, 20);
    canvas->setPosition(210, 10);
    scene->addChild(canvas);
    runScene(scene);
    step();
    const std::vector<std::uint8_t> before = context()->readFrame();
    EXPECT_TRUE(near(framePixel(130, 10), {0, 128, 255, 255}));

    // Drawn into now, shown long enough to be sampled from a still copy, then lost with the
    // context: it comes back cleared, the copy forgotten with the old context's names.
    canvas->clear(1, 0, 0, 1);
    step();
    EXPECT_TRUE(near(framePixel(210, 10), {255, 0, 0, 255}));
    for (std::uint64_t i = 0;
         i <= Renderer::kStillAfterFrames + 1 && !canvas->getTexture()->samplesStillCopy(); ++i) {
        step();
        context()->readFrame();
    }
    ASSERT_TRUE(canvas->getTexture()->samplesStillCopy());
    loseContext();
    EXPECT_FALSE(canvas->getTexture()->samplesStillCopy());
    step();
    EXPECT_EQ(context()->readFrame(), before);
    EXPECT_TRUE(near(framePixel(65, 10), {255, 0, 0, 255}));
    EXPECT_TRUE(near(framePixel(95, 10), {0, 0, 255, 255})) << "nearest sampling kept";
    EXPECT_TRUE(near(framePixel(210, 10), {0, 0, 0, 255})) << "the render texture is cleared";
    EXPECT_TRUE(near(texturePixel(canvas, 5, 5), {0, 0, 0, 0}));

    // It can be drawn into again, and so can a new one.
    canvas->clear(0, 1, 0, 1);
    Ref<RenderTexture> fresh = RenderTexture::create(4, 4);
    ASSERT_NE(fresh, nullptr);
    fresh->clear(0, 0, 1, 1);
    step();
    EXPECT_TRUE(near(framePixel(210, 10), {0, 255, 0, 255}));
    EXPECT_TRUE(near(texturePixel(fresh.get(), 1, 1), {0, 0, 255, 255}));
}

TEST_F(ContextRestoreTest, APictureThatIsGoneComesBackAsAGapNotACrash) {
    const std::string file = (dir_ / "gone.png").string();
    ASSERT_EQ(
        Image::createWithRGBA(1, 1, {255, 0, 0, 255}, false)->saveToFile(file, Image::Format::RGBA),
        "");
    Scene* scene = Scene::create();
    Sprite* sprite = place(Sprite::create(file), 0, 0);
    sprite->setScale(10);
    scene->addChild(sprite);
    runScene(scene);
    step();
    EXPECT_TRUE(near(framePixel(5, 5), {255, 0, 0, 255}));
    std::filesystem::remove(file);
    loseContext();
    step();
    EXPECT_TRUE(near(framePixel(5, 5), {0, 0, 0, 255}));
}

} // namespace
} // namespace stagekit
