// The texture cache and PNG files: loading, keys, removal, fresh reloads, bad input.

#include "RenderTestUtil.hpp"

#include "stagekit/actions/Animate.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/LoadStats.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <zlib.h>

namespace stagekit {
namespace {

// Gives each test a directory of its own as the asset directory, so that pictures written by
// writePng() can be loaded by bare name.
class TextureCacheTest : public harness::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("sk_cache_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The name of a parameterised test contains a slash, as in LogsAndReturnsNull/Missing, so
        // the path can be nested and the parent has to be made as well.
        std::filesystem::create_directories(dir_);
        FileUtils::setAssetDirectory(dir_.string() + "/");
    }
    void TearDown() override {
        FileUtils::reset();
        std::filesystem::remove_all(dir_);
        GLFixture::TearDown();
    }
    // Writes a w x h PNG of one straight-alpha colour into the asset directory.
    std::string writePng(const std::string& name, int w, int h, Color4B c) {
        std::vector<std::uint8_t> px;
        for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
        Image* image = Image::createWithRGBA(w, h, px, false);
        const std::string path = (dir_ / name).string();
        // An empty string means success; otherwise the text shows up in the failure message.
        // EXPECT is needed here because a failing ASSERT returns no value and does not compile in
        // a function that returns a string.
        EXPECT_EQ(image->saveToFile(path, Image::Format::RGBA), "");
        return path;
    }
    std::filesystem::path dir_;
};

TEST_F(TextureCacheTest, LoadsByNameOnceAndByFullPath) {
    const std::string path = writePng("a.png", 3, 2, {255, 0, 0, 255});
    const int decoded = LoadStats::count(LoadStats::Kind::PictureDecode);
    Texture2D* byName = TextureCache::getInstance()->addImage("a.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->getPixelsWide(), 3);
    EXPECT_EQ(byName->getPixelsHigh(), 2);
    EXPECT_EQ(TextureCache::getInstance()->addImage(path), byName);
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("a.png"), byName);
    byName->getName(); // its pixels are decoded on another thread: wait for them
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::PictureDecode), decoded + 1); // decoded once
}

TEST_F(TextureCacheTest, DrawingOnDemandAPictureIsDecodedAtItsFirstDrawOnly) {
    // A scene loads far more pictures than a frame that is read shows; the others are never
    // decoded. The fixture draws on demand.
    writePng("shown.png", 4, 4, {0, 0, 255, 255});
    writePng("hidden.png", 512, 512, {255, 0, 0, 255});
    const int decoded = LoadStats::count(LoadStats::Kind::PictureDecode);
    Scene* scene = Scene::create();
    Sprite* shown = Sprite::create("shown.png");
    shown->setScale(40);
    shown->setPosition(160, 240);
    scene->addChild(shown);
    Sprite* hidden = Sprite::create("hidden.png");
    hidden->setVisible(false);
    scene->addChild(hidden);
    runScene(scene);
    frames(3);
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::PictureDecode), decoded) << "nothing drawn yet";
    EXPECT_TRUE(rendertest::near(framePixel(160, 240), {0, 0, 255, 255}));
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::PictureDecode), decoded + 1) << "the shown one";
    frames(3);
    EXPECT_TRUE(rendertest::near(framePixel(160, 240), {0, 0, 255, 255}));
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::PictureDecode), decoded + 1) << "once";
}

TEST_F(TextureCacheTest, PicturesArePremultipliedOnLoad) {
    writePng("half.png", 1, 1, {200, 100, 0, 128});
    Image* image = Image::createWithFile((dir_ / "half.png").string());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isPremultiplied());
    // 200 * 128 / 255 is 100.4 and 100 * 128 / 255 is 50.2; the tolerance of 1 leaves the rounding
    // open. Alpha itself has to stay exact.
    EXPECT_NEAR(image->pixel(0, 0)[0], 100, 1);
    EXPECT_NEAR(image->pixel(0, 0)[1], 50, 1);
    EXPECT_EQ(image->pixel(0, 0)[3], 128);
}

TEST_F(TextureCacheTest, PremultiplyingKeepsOpaqueAndClearsTransparentTexels) {
    Image* image =
        Image::createWithRGBA(3, 1, {200, 100, 50, 255, 200, 100, 50, 0, 200, 100, 50, 128}, false);
    ASSERT_NE(image, nullptr);
    image->premultiply();
    const std::uint8_t* p = image->pixel(0, 0);
    EXPECT_EQ(std::vector<int>(p, p + 12),
              (std::vector<int>{200, 100, 50, 255, 0, 0, 0, 0, 100, 50, 25, 128}));
}

struct BadFileCase {
    const char* name;
    std::vector<std::uint8_t> bytes; // empty: the file does not exist
};

class BadPictureTest : public TextureCacheTest,
                       public ::testing::WithParamInterface<BadFileCase> {};

// Outside input: a missing, empty, truncated or oversized picture gives a log line naming
// the file and a null texture; nothing crashes. Asked for again (a second sprite of it), it
// says nothing more: one line per bad file.
TEST_P(BadPictureTest, LogsAndReturnsNull) {
    const BadFileCase& c = GetParam();
    const std::string name = std::string(c.name) + ".png";
    if (!c.bytes.empty() || std::string(c.name) == "Empty") {
        std::ofstream out(dir_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(c.bytes.data()),
                  static_cast<std::streamsize>(c.bytes.size()));
    }
    EXPECT_EQ(TextureCache::getInstance()->addImage(name), nullptr);
    EXPECT_TRUE(logged(name));
    EXPECT_EQ(Sprite::create(name), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->reloadImage(name), nullptr);
    EXPECT_EQ(countLogged(name), 1);
}

// A bad picture that loads later (written anew, as the saved picture is) is news again when
// it goes bad once more: each spell of trouble is said once.
TEST_F(TextureCacheTest, APictureThatLoadedIsSaidAgainWhenItGoesBadAgain) {
    TextureCache* cache = TextureCache::getInstance();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cache->reloadImage("later.png"), nullptr);
    EXPECT_EQ(countLogged("cannot read picture"), 1);
    writePng("later.png", 2, 2, {0, 0, 255, 255});
    Texture2D* good = cache->reloadImage("later.png");
    ASSERT_NE(good, nullptr);
    good->getName(); // its upload: the picture has loaded
    std::filesystem::remove(dir_ / "later.png");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cache->reloadImage("later.png"), nullptr);
    EXPECT_EQ(countLogged("cannot read picture"), 2);
}

// A PNG signature and header chunk; complete: an image data and end chunk follow, all with
// right CRCs but the header's.
std::vector<std::uint8_t> pngHeader(std::uint32_t w, std::uint32_t h, bool complete = false) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (std::uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0}); // RGBA 8-bit, then a wrong CRC
    if (complete) {
        for (const char* type : {"IDAT", "IEND"}) {
            const std::size_t at = b.size();
            b.insert(b.end(), {0, 0, 0, 0});
            b.insert(b.end(), type, type + 4);
            const auto crc = crc32(crc32(0, nullptr, 0), &b[at + 4], 4);
            for (int k = 0; k < 4; ++k) b.push_back(std::uint8_t(crc >> (24 - 8 * k)));
        }
    }
    return b;
}

INSTANTIATE_TEST_SUITE_P(Files, BadPictureTest,
                         ::testing::Values(BadFileCase{"Missing", {}}, BadFileCase{"Empty", {}},
                                           BadFileCase{"NotPng", {'h', 'e', 'l', 'l', 'o'}},
                                           BadFileCase{"Truncated", pngHeader(4, 4)},
                                           BadFileCase{"Huge", pngHeader(100000, 100000)},
                                           BadFileCase{"WrongCrc", pngHeader(4, 4, true)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextureCacheTest, ASceneSwitchDropsThePicturesOnlyTheOldSceneUsed) {
    TextureCache* cache = TextureCache::getInstance();
    writePng("old.png", 1, 1, {255, 0, 0, 255});
    writePng("both.png", 1, 1, {0, 255, 0, 255});
    Scene* first = Scene::create();
    first->addChild(Sprite::create("old.png"));
    first->addChild(Sprite::create("both.png"));
    runScene(first);
    step();
    Scene* second = Scene::create();
    second->addChild(Sprite::create("both.png"));
    runScene(second);
    EXPECT_NE(cache->textureForKey("old.png"), nullptr) << "kept until the switch";
    step();
    EXPECT_EQ(cache->textureForKey("old.png"), nullptr);
    EXPECT_NE(cache->textureForKey("both.png"), nullptr);
    // A frame without a switch keeps what only the cache holds.
    cache->addImage("old.png");
    step();
    EXPECT_NE(cache->textureForKey("old.png"), nullptr);
}

TEST_F(TextureCacheTest, KeyedImagesAndRemoval) {
    TextureCache* cache = TextureCache::getInstance();
    // Sixteen bytes make 2 x 2 pixels of four channels. All are 255, so the pixels are the same
    // with or without alpha multiplied in.
    std::vector<std::uint8_t> px(4 * 4, 255);
    Texture2D* keyed = cache->addImage(Image::createWithRGBA(2, 2, px, true), "Image_Key");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache->textureForKey("Image_Key"), keyed);

    writePng("held.png", 1, 1, {0, 0, 255, 255});
    writePng("loose.png", 1, 1, {0, 255, 0, 255});
    // The Ref keeps the sprite alive across step(), and the sprite keeps its texture. Nothing but
    // the cache holds loose.png and Image_Key once the pool has been emptied.
    Ref<Sprite> holder = Sprite::create("held.png");
    cache->addImage("loose.png");
    step(); // the pool lets go of the auto-released textures
    // This has to follow step(): before it, the pool's references would still make the textures
    // count as used. The raw pointer keyed must not be followed from here on.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("loose.png"), nullptr);
    EXPECT_EQ(cache->textureForKey("Image_Key"), nullptr);
    EXPECT_EQ(cache->textureForKey("held.png"), holder->getTexture());

    cache->removeAllTextures();
    EXPECT_EQ(cache->size(), 0u);
    ASSERT_NE(holder->getTexture(), nullptr); // the live sprite keeps its texture
    EXPECT_EQ(holder->getTexture()->getPixelsWide(), 1);
}

TEST_F(TextureCacheTest, LiveCountsCoverPicturesAndRenderTextures) {
    step();
    const std::size_t textures = Texture2D::liveCount();
    const std::size_t bytes = Texture2D::liveBytes();
    writePng("a.png", 3, 2, {255, 0, 0, 255});
    TextureCache::getInstance()->addImage("a.png");
    Ref<RenderTexture> target = RenderTexture::create(4, 5);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Texture2D::liveCount(), textures + 2);
    EXPECT_EQ(Texture2D::liveBytes(), bytes + 3 * 2 * 4 + 4 * 5 * 4);
    TextureCache::getInstance()->removeAllTextures();
    target = nullptr;
    step();
    EXPECT_EQ(Texture2D::liveCount(), textures);
    EXPECT_EQ(Texture2D::liveBytes(), bytes);
}

TEST_F(TextureCacheTest, ReloadSeesThePictureSavedAMomentAgo) {
    const std::string path = writePng("Image_Save.png", 1, 1, {255, 0, 0, 255});
    Texture2D* old = TextureCache::getInstance()->addImage(path);
    ASSERT_NE(old, nullptr);
    writePng("Image_Save.png", 2, 2, {0, 255, 0, 255});
    // The file on disk is now 2 x 2, yet addImage() answers from the cache without looking at it.
    // Only reloadImage() reads it again.
    EXPECT_EQ(TextureCache::getInstance()->addImage(path), old); // cached
    Texture2D* fresh = TextureCache::getInstance()->reloadImage(path);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getPixelsWide(), 2);
    // The reload also replaces the cache entry, so later calls with this path get the new texture.
    EXPECT_EQ(TextureCache::getInstance()->addImage(path), fresh);
}

TEST_F(TextureCacheTest, ShowFrameLoadsThePictureWhole) {
    writePng("f1.png", 4, 4, {255, 0, 0, 255});
    writePng("f2.png", 6, 2, {0, 255, 0, 255});
    Sprite* s = Sprite::create("f1.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->shownFrame(), "f1.png");
    EXPECT_TRUE(s->showFrame("f2.png"));
    EXPECT_EQ(s->shownFrame(), "f2.png");
    // The size changes from 4 x 4 to 6 x 2: the new frame is shown whole, not cut to the rectangle
    // of the one before.
    EXPECT_EQ(s->getContentSize(), Size(6, 2));
    // A frame that cannot be loaded gives false and leaves the sprite as it was, so the name still
    // matches the picture on show.
    EXPECT_FALSE(s->showFrame("nothing.png"));
    EXPECT_EQ(s->shownFrame(), "f2.png");
}

// Pictures decode on other threads: a scene of many of them shows each one in its first frame.
TEST_F(TextureCacheTest, PicturesLoadedTogetherShowInTheFirstFrame) {
    Scene* scene = Scene::create();
    const Color4B colours[] = {{255, 0, 0, 255},     {0, 255, 0, 255},    {0, 0, 255, 255},
                               {255, 255, 0, 255},   {0, 255, 255, 255},  {255, 0, 255, 255},
                               {255, 255, 255, 255}, {128, 128, 128, 255}};
    for (int i = 0; i < 8; ++i) {
        const std::string name = "p" + std::to_string(i) + ".png";
        writePng(name, 40, 40, colours[i]);
        Sprite* sprite = Sprite::create(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(40, 40)); // known before the pixels
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(float(i * 40), 0);
        scene->addChild(sprite);
    }
    runScene(scene);
    step();
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(rendertest::near(framePixel(i * 40 + 20, 20), colours[i])) << i;
}

// A file whose chunks are all sound but whose compressed pixels are not is found out only when
// it is decoded: the texture keeps its size, shows nothing and the log names the file.
TEST_F(TextureCacheTest, DamagedPixelDataShowsNothingAndIsLogged) {
    const std::string path = writePng("damaged.png", 20, 20, {255, 0, 0, 255});
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Garble the image data and give its chunk a CRC that fits the garbage.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = (std::uint32_t(bytes[at]) << 24) |
                                     (std::uint32_t(bytes[at + 1]) << 16) |
                                     (std::uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
        if (std::memcmp(&bytes[at + 4], "IDAT", 4) == 0) {
            for (std::uint32_t i = 2; i < length; ++i) bytes[at + 8 + i] = 0xff;
            const auto crc = crc32(crc32(0, nullptr, 0), &bytes[at + 4], length + 4);
            for (int k = 0; k < 4; ++k)
                bytes[at + 8 + length + k] = std::uint8_t(crc >> (24 - 8 * k));
        }
        at += 12 + length;
    }
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create("damaged.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    runScene(scene);
    step();
    EXPECT_TRUE(rendertest::near(framePixel(50, 50), {0, 0, 0, 255})); // the black clear colour
    EXPECT_TRUE(logged("cannot decode picture " + path));
}

// An animation's pictures start loading when it is made, long before each frame shows; a
// missing one is left to the frame that shows it.
TEST_F(TextureCacheTest, AnAnimationsFramesLoadWhenItIsMade) {
    writePng("walk1.png", 4, 4, {255, 0, 0, 255});
    writePng("walk2.png", 4, 4, {0, 255, 0, 255});
    Ref<Animate> walk = Animate::create({"walk1.png", "walk2.png", "walk3.png"}, 0.1f);
    ASSERT_NE(walk, nullptr);
    EXPECT_NE(TextureCache::getInstance()->textureForKey("walk1.png"), nullptr);
    EXPECT_NE(TextureCache::getInstance()->textureForKey("walk2.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("walk3.png"), nullptr);
    EXPECT_FALSE(logged("walk3.png"));
}

// The frames are named, not shown by any node: without the animation holding them, the drop
// at a scene switch would forget them and each frame would be read and decoded as it shows.
TEST_F(TextureCacheTest, AnAnimationHoldsItsFramesThroughTheDropAtASceneSwitch) {
    writePng("wave1.png", 4, 4, {255, 0, 0, 255});
    writePng("wave2.png", 4, 4, {0, 255, 0, 255});
    TextureCache* cache = TextureCache::getInstance();
    Ref<Animate> wave = Animate::create({"wave1.png", "wave2.png"}, 0.1f);
    ASSERT_NE(wave, nullptr);
    Texture2D* first = cache->textureForKey("wave1.png");
    Texture2D* second = cache->textureForKey("wave2.png");
    // Nothing but the animation holds them now: not the pool that took the new textures.
    AutoreleasePool::instance().drain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("wave1.png"), first);
    EXPECT_EQ(cache->textureForKey("wave2.png"), second);
    wave = nullptr;
    AutoreleasePool::instance().drain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("wave1.png"), nullptr);
    EXPECT_EQ(cache->textureForKey("wave2.png"), nullptr);
}

TEST_F(TextureCacheTest, ImageMenuItemsShowSprites) {
    writePng("button.png", 10, 8, {0, 0, 255, 255});
    Node* image = MenuItemImage::makeImage("button.png");
    // makeImage() returns a plain Node, so the cast is what proves that a sprite was made; it
    // gives null for any other node.
    auto* sprite = dynamic_cast<Sprite*>(image);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 8));
}

// The launcher hands the title's pictures over before the GL context starts: they are read and
// decoded then, and their textures go up from those bytes once the renderer is there. A file
// that is missing or no picture is left to the ask for it, which says so as always.
TEST_F(TextureCacheTest, PicturesDecodedAheadGoUpWithoutTheirFilesBeingReadAgain) {
    writePng("sky.png", 4, 4, {0, 0, 255, 255});
    writePng("sun.png", 2, 2, {255, 255, 0, 255});
    {
        std::ofstream out(dir_ / "broken.png", std::ios::binary);
        out << "not a picture";
    }
    const int decoded = LoadStats::count(LoadStats::Kind::PictureDecode);
    TextureCache* cache = TextureCache::getInstance();
    cache->decodeAhead({"sky.png", "missing.png", "broken.png", "sun.png"});
    EXPECT_FALSE(logged("missing.png")) << "nothing said before the ask";
    EXPECT_FALSE(logged("broken.png"));
    // Their bytes are read: the files may go.
    std::filesystem::remove(dir_ / "sky.png");
    std::filesystem::remove(dir_ / "sun.png");
    cache->uploadAhead();
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::PictureDecode), decoded + 2);
    Texture2D* sky = cache->textureForKey("sky.png");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->getContentSize(), Size(4, 4));
    Sprite* sun = Sprite::create("sun.png");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->getTexture(), cache->textureForKey("sun.png"));
    Scene* scene = Scene::create();
    Sprite* shown = Sprite::createWithTexture(sky);
    shown->setScale(10);
    shown->setPosition(100, 100);
    scene->addChild(shown);
    sun->setScale(10);
    sun->setPosition(200, 100);
    scene->addChild(sun);
    runScene(scene);
    step();
    EXPECT_TRUE(rendertest::near(framePixel(100, 100), {0, 0, 255, 255}));
    EXPECT_TRUE(rendertest::near(framePixel(200, 100), {255, 255, 0, 255}));
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);
    EXPECT_TRUE(logged("cannot read picture " + (dir_ / "missing.png").string()));
    EXPECT_EQ(cache->addImage("broken.png"), nullptr);
    EXPECT_TRUE(logged("cannot decode picture " + (dir_ / "broken.png").string()));
}

} // namespace
} // namespace stagekit
