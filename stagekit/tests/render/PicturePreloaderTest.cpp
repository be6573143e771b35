// The picture preloader: the next scene's pictures read, decoded and uploaded a few a frame
// ahead of it, held through the scene switch until the new scene is in, kept in the cache
// when it forgets everything, and nothing at all while frames are drawn on demand.

#include "stagekit/render/PicturePreloader.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/LoadStats.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <filesystem>

namespace stagekit {
namespace {

class PicturePreloaderTest : public harness::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("sk_preload_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
        FileUtils::setAssetDirectory(dir_.string() + "/");
        // The preloader works for a renderer that draws every frame (a window).
        Renderer::getInstance()->setDrawOnDemand(false);
        for (int i = 0; i < kPictures; ++i) writePng(name(i));
    }
    void TearDown() override {
        Renderer::getInstance()->setDrawOnDemand(true);
        FileUtils::reset();
        std::filesystem::remove_all(dir_);
        GLFixture::TearDown();
    }
    static std::string name(int i) { return "p" + std::to_string(i) + ".png"; }
    void writePng(const std::string& file) {
        std::vector<std::uint8_t> px(4 * 8 * 8, 200);
        Image* image = Image::createWithRGBA(8, 8, px, false);
        EXPECT_EQ(image->saveToFile((dir_ / file).string(), Image::Format::RGBA), "");
    }
    static std::vector<std::string> all() {
        std::vector<std::string> files;
        for (int i = 0; i < kPictures; ++i) files.push_back(name(i));
        return files;
    }
    // Frames until every picture is up; the decoding threads set the pace, so the count is
    // bounded rather than exact.
    void stepUntilDone() {
        for (int i = 0; i < 100000 && !PicturePreloader::getInstance()->done(); ++i) step();
        ASSERT_TRUE(PicturePreloader::getInstance()->done());
    }
    // Exactly the first frame's share of the pictures is read, the first ones.
    static void expectFirstFrameShareRead() {
        for (int i = 0; i < kPictures; ++i)
            EXPECT_EQ(TextureCache::getInstance()->textureForKey(name(i)) != nullptr,
                      i < int(PicturePreloader::kReadsPerFrame))
                << name(i);
    }
    static constexpr int kPictures = 10;
    std::filesystem::path dir_;
};

TEST_F(PicturePreloaderTest, ReadsAFewFilesEachFrameInOrder) {
    runScene(Scene::create());
    step();
    PicturePreloader::getInstance()->preload(all());
    TextureCache* cache = TextureCache::getInstance();
    EXPECT_EQ(cache->textureForKey(name(0)), nullptr) << "nothing is read before a frame";
    step();
    expectFirstFrameShareRead();
    stepUntilDone();
    for (int i = 0; i < kPictures; ++i) EXPECT_NE(cache->textureForKey(name(i)), nullptr);
}

// The title asks for what follows it at the launch, before any frame: the first frame is the
// launch's own, and the reading begins with the second.
TEST_F(PicturePreloaderTest, ASetAskedForAtTheLaunchBeginsWithTheSecondFrame) {
    runScene(Scene::create());
    ASSERT_EQ(Director::getInstance()->getTotalFrames(), 0u);
    PicturePreloader::getInstance()->preload(all());
    TextureCache* cache = TextureCache::getInstance();
    step();
    EXPECT_EQ(cache->textureForKey(name(0)), nullptr) << "nothing read in the first frame";
    step();
    expectFirstFrameShareRead();
}

TEST_F(PicturePreloaderTest, TheNextSceneFindsItsPicturesUpAndNeverWaits) {
    runScene(Scene::create());
    step();
    PicturePreloader::getInstance()->preload(all());
    stepUntilDone();
    const int waits = LoadStats::count(LoadStats::Kind::PictureWait);
    const int decodes = LoadStats::count(LoadStats::Kind::PictureDecode);
    Scene* next = Scene::create();
    Texture2D* first = nullptr;
    for (int i = 0; i < kPictures; ++i) {
        Sprite* s = Sprite::create(name(i));
        if (!first) first = s->getTexture();
        next->addChild(s);
    }
    EXPECT_EQ(first, TextureCache::getInstance()->textureForKey(name(0))) << "the preloaded one";
    Director::getInstance()->replaceScene(next);
    step();
    step();
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::PictureWait), waits) << "no picture waited for";
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::PictureDecode), decodes) << "none decoded again";
}

TEST_F(PicturePreloaderTest, HeldThroughTheSwitchUntilTheNewSceneIsIn) {
    runScene(Scene::create());
    step();
    PicturePreloader* preloader = PicturePreloader::getInstance();
    preloader->preload({name(0), name(1)});
    stepUntilDone();
    EXPECT_EQ(preloader->held(), 2u);
    // The next scene uses the first picture only; the switch lets the preloader's go.
    Scene* next = Scene::create();
    next->addChild(Sprite::create(name(0)));
    Director::getInstance()->replaceScene(next);
    step();
    EXPECT_EQ(preloader->held(), 0u);
    EXPECT_NE(TextureCache::getInstance()->textureForKey(name(0)), nullptr) << "the scene's";
    // Unused by any node now, the second goes at the next switch's drop.
    Director::getInstance()->replaceScene(Scene::create());
    step();
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(name(1)), nullptr);
}

// The scene that came in keeps its set while it runs: its tools' first uses come later than
// its set-up, and without the set the drop at its switch would let their pictures go. At the
// next switch what only the preloader kept goes, whichever of the switch's hooks runs first,
// the preloader's or the cache's drop of what nothing holds (a launch that decodes its first
// pictures ahead makes the cache, and registers its hook, before the preloader's).
TEST_F(PicturePreloaderTest, TheSceneKeepsItsSetWhileItRunsAndItGoesAtTheNextSwitch) {
    TextureCache::getInstance(); // made first in this process or not: either way
    runScene(Scene::create());
    step();
    PicturePreloader* preloader = PicturePreloader::getInstance();
    preloader->preload({name(0), name(1)});
    stepUntilDone();
    Scene* next = Scene::create();
    next->addChild(Sprite::create(name(0)));
    Director::getInstance()->replaceScene(next);
    step();
    EXPECT_EQ(preloader->held(), 0u);
    EXPECT_EQ(preloader->keptForScene(), 2u);
    EXPECT_NE(TextureCache::getInstance()->textureForKey(name(0)), nullptr) << "the scene's";
    EXPECT_NE(TextureCache::getInstance()->textureForKey(name(1)), nullptr) << "a first use's";
    Director::getInstance()->replaceScene(Scene::create());
    step();
    EXPECT_EQ(preloader->keptForScene(), 0u);
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(name(0)), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(name(1)), nullptr) << "nobody's";
}

TEST_F(PicturePreloaderTest, KeptInTheCacheWhenItForgetsEverything) {
    runScene(Scene::create());
    step();
    PicturePreloader::getInstance()->preload(all());
    stepUntilDone();
    Texture2D* before = TextureCache::getInstance()->textureForKey(name(3));
    ASSERT_NE(before, nullptr);
    TextureCache::getInstance()->removeAllTextures();
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(name(3)), before);
}

TEST_F(PicturePreloaderTest, MissingFilesAreSkippedWithoutAWord) {
    runScene(Scene::create());
    step();
    PicturePreloader::getInstance()->preload({"gone.png", name(0)});
    stepUntilDone();
    EXPECT_EQ(PicturePreloader::getInstance()->held(), 1u);
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(PicturePreloaderTest, DoesNothingWhileFramesAreDrawnOnDemand) {
    Renderer::getInstance()->setDrawOnDemand(true);
    runScene(Scene::create());
    step();
    PicturePreloader::getInstance()->preload(all());
    step();
    step();
    EXPECT_EQ(PicturePreloader::getInstance()->held(), 0u);
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(name(0)), nullptr);
}

} // namespace
} // namespace stagekit
