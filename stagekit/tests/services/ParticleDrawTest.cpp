/*
 * Draws particle systems into the headless GL context and judges them by pixels read back, by
 * counted log lines and by comparing two whole runs. A test creates a system from a plist in its
 * asset directory or from a config, puts it on the layer that the fixture has placed on the
 * running scene, and lets frames pass before it looks. Still particles piled on one point make the
 * expected pixels easy to work out; the run comparison uses moving ones with a repeatable random
 * sequence instead.
 */
#include "PlistBuilder.hpp"
#include "ServicesFixture.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Random.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace stagekit::services_test {
namespace {

// Particle systems drawn through the renderer into the headless GL context.
class ParticleDrawTest : public ServicesGLFixture {
protected:
    void SetUp() override {
        ServicesGLFixture::SetUp();
        // A fatal assertion ends only the function it stands in, so the base's set-up can fail and
        // still return here; no scene is built then.
        if (HasFatalFailure()) return;
        scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        runScene(scene);
    }

    // A 4 x 4 picture of one colour as PNG bytes.
    std::string png(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < 16; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
        Image* image = Image::createWithRGBA(4, 4, pixels, false);
        // The file is only a way through the PNG encoder. It goes into the data directory, so the
        // asset directory holds just what a test puts there itself.
        const std::string path = dataPath("texture.png");
        EXPECT_EQ(image->saveToFile(path, Image::Format::RGBA), "");
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A plist of still, white, 40-point particles, all at the system's place.
    std::string stillParticle(const std::vector<PlistItem>& texture) {
        // White at full alpha leaves the texture's own colours unchanged: a red picture reads as
        // red, a quad without a picture as white. The finish size of -1 keeps the start size, and
        // the duration of -1 keeps emission going however many frames pass.
        std::vector<PlistItem> items = {{"maxParticles", 60.0},
                                        {"particleLifespan", 1.0},
                                        {"duration", -1.0},
                                        {"startParticleSize", 40.0},
                                        {"finishParticleSize", -1.0},
                                        {"startColorRed", 1.0},
                                        {"startColorGreen", 1.0},
                                        {"startColorBlue", 1.0},
                                        {"startColorAlpha", 1.0},
                                        {"finishColorRed", 1.0},
                                        {"finishColorGreen", 1.0},
                                        {"finishColorBlue", 1.0},
                                        {"finishColorAlpha", 1.0},
                                        {"blendFuncSource", 770.0},
                                        {"blendFuncDestination", 771.0}};
        items.insert(items.end(), texture.begin(), texture.end());
        return toXml(items);
    }

    // The frame's pixel at design point (x, y) (y up; one pixel per point).
    Color4B pixelAt(int x, int y) const { return framePixel(x, y); }

    Scene* scene = nullptr;
    Layer* layer = nullptr;
};

struct TextureSource {
    const char* name;
    bool embedded;
    bool relativeAssets; // the asset directory given relative to the working directory
};

class ParticleTextureTest : public ParticleDrawTest,
                            public ::testing::WithParamInterface<TextureSource> {};

TEST_P(ParticleTextureTest, QuadsShowTheTextureAtTheSystemsPlace) {
    const std::string bytes = png(255, 0, 0);
    if (GetParam().embedded) {
        // unused.png is never written, so red pixels in this case can come only from the embedded
        // data.
        writeAsset("burst.plist", stillParticle({{"textureFileName", std::string("unused.png")},
                                                 {"textureImageData", base64(gzip(bytes))}}));
    } else {
        writeAsset("red.png", bytes);
        writeAsset("burst.plist", stillParticle({{"textureFileName", std::string("red.png")}}));
    }
    const std::filesystem::path workingDirectory = std::filesystem::current_path();
    if (GetParam().relativeAssets) {
        // Writing the same bytes again is just a way to learn the full path. For
        // <root>/assets/red.png the working directory becomes <root> and the asset directory the
        // bare name "assets", which resolves only from there.
        const std::filesystem::path assets =
            std::filesystem::path(writeAsset("red.png", bytes)).parent_path();
        std::filesystem::current_path(assets.parent_path());
        FileUtils::setAssetDirectory(assets.filename().string());
    }
    ParticleSystem* ps = ParticleSystem::create("burst.plist");
    ASSERT_TRUE(ps->isLoaded());
    ps->setPositionType(PositionType::Grouped);
    ps->setPosition(100, 200);
    layer->addChild(ps);
    frames(3);
    const auto inside = pixelAt(100, 200);
    EXPECT_GT(inside.r, 200);
    // Green tells the red picture from a plain white quad, which would pass the red check as well.
    EXPECT_LT(inside.g, 40);
    EXPECT_EQ(pixelAt(100, 240).r, 0); // 40 points wide: 20 to each side
    EXPECT_EQ(pixelAt(300, 400).r, 0);
    EXPECT_FALSE(logged("no texture"));

    ps->setVisible(false);
    step();
    EXPECT_EQ(pixelAt(100, 200).r, 0);
    std::filesystem::current_path(workingDirectory);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ParticleTextureTest,
    ::testing::Values(TextureSource{"Embedded", true, false}, TextureSource{"File", false, false},
                      TextureSource{"FileInARelativeAssetDirectory", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleDrawTest, AnUnreadableTextureDrawsPlainQuadsWithOneLogLine) {
    // The base64 and gzip layers are sound, so unpacking succeeds and it is the picture inside
    // that cannot be read.
    writeAsset("burst.plist", stillParticle({{"textureImageData", base64(gzip("not a png"))}}));
    ParticleSystem* ps = ParticleSystem::create("burst.plist");
    ps->setPosition(160, 240);
    layer->addChild(ps);
    frames(4);
    EXPECT_EQ(countLogged("particles: no texture"), 1);
    EXPECT_GT(pixelAt(160, 240).r, 200); // white
}

TEST_F(ParticleDrawTest, AMissingTextureIsToldAsTheSystemLoadsNotAtItsFirstDraw) {
    // Frames are drawn on demand: one that is never drawn must not decide what is logged. A
    // system whose picture is there says nothing; its texture is made when it is drawn.
    writeAsset("red.png", png(255, 0, 0));
    struct Case {
        const char* plist;
        std::vector<PlistItem> texture;
        // Expected count of "no texture" lines, the same at all three checks below: before any
        // frame, after undrawn frames and after a draw.
        int lines;
    };
    // Both ways of giving a picture appear once with a good one and once with a bad one.
    const Case cases[] = {
        {"named.plist", {{"textureFileName", std::string("red.png")}}, 0},
        {"embedded.plist", {{"textureImageData", base64(gzip(png(0, 255, 0)))}}, 0},
        {"gone.plist", {{"textureFileName", std::string("gone.png")}}, 1},
        {"broken.plist", {{"textureImageData", base64(gzip("not a png"))}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        clearLog();
        writeAsset(c.plist, stillParticle(c.texture));
        ParticleSystem* ps = ParticleSystem::create(c.plist);
        ps->setPosition(160, 240);
        layer->addChild(ps);
        EXPECT_EQ(countLogged("particles: no texture"), c.lines) << "as it loads";
        frames(3);
        EXPECT_EQ(countLogged("particles: no texture"), c.lines) << "nothing drawn yet";
        // Reading a pixel is what forces the draw. The sum of red and green suits every case:
        // about 255 + 0 for the red file, 0 + 255 for the embedded green and 255 + 255 for plain
        // white quads.
        EXPECT_GT(pixelAt(160, 240).r + pixelAt(160, 240).g, 200) << "drawn";
        EXPECT_EQ(countLogged("particles: no texture"), c.lines) << "once";
        // The next case uses the same spot, so this system has to go or its pixels would satisfy
        // the next check.
        ps->removeFromParentAndCleanup(true);
        step();
    }
}

TEST_F(ParticleDrawTest, AnEmittingSystemRunsAlikeWhetherItsFramesAreDrawnOrNot) {
    // Emission and motion are the step's; drawing computes nothing that the step reads.
    ParticleConfig c;
    // The variances make each particle depend on random numbers, so a draw that consumed one would
    // shift everything emitted after it and show up in the comparison.
    c.maxParticles = 40;
    c.life = 1.2f;
    c.lifeVar = 0.5f;
    c.emissionRate = 30;
    c.angle = 90;
    c.angleVar = 60;
    c.gravity.speed = 80;
    c.gravity.speedVar = 30;
    c.gravity.gravity = {0, -60};
    c.startSize = 12;
    c.startSizeVar = 4;
    c.endSize = -1;
    c.startColor = {1, 0.5f, 0.2f, 1};
    c.endColor = {0.2f, 0.4f, 1, 0.5f};
    c.posVar = {30, 10};
    struct Run {
        std::vector<std::string> steps;
        std::vector<std::uint8_t> frame;
    };
    auto play = [&](bool onDemand) {
        Renderer::getInstance()->setDrawOnDemand(onDemand);
        // Counting restarts at 0 for each run, so both get the same sequence. The product wraps at
        // 32 bits: 0, 2654435761, then 5308871522 - 4294967296 = 1013904226.
        std::uint32_t n = 0;
        Random::setSource([&n] { return (n++) * 2654435761u; });
        ParticleSystem* ps = ParticleSystem::createWithConfig(c);
        ps->setPosition(160, 200);
        layer->addChild(ps);
        Run run;
        for (int i = 0; i < 90; ++i) {
            // Halfway through, particles emitted at the old place are still alive, so the frame
            // compared at the end follows a move as well as plain emission.
            if (i == 45) ps->setPosition(120, 260); // free particles stay where they began
            step();
            std::string line;
            for (const ParticleSystem::Particle& p : ps->getParticles())
                line += std::to_string(p.pos.x) + "," + std::to_string(p.pos.y) + " ";
            run.steps.push_back(line);
        }
        // Nothing in the loop asks for a picture, so in the on-demand run this read is the first
        // thing that needs one.
        run.frame = context()->readFrame();
        ps->removeFromParentAndCleanup(true);
        step();
        return run;
    };
    const Run every = play(false);
    const Run onDemand = play(true);
    ASSERT_EQ(every.steps.size(), onDemand.steps.size());
    for (std::size_t i = 0; i < every.steps.size(); ++i)
        ASSERT_EQ(every.steps[i], onDemand.steps[i]) << "after step " << i + 1;
    // Two runs that emitted nothing would also be equal; this rules that out.
    EXPECT_FALSE(every.steps.back().empty());
    EXPECT_TRUE(every.frame == onDemand.frame);
}

TEST_F(ParticleDrawTest, AnEmptySystemDrawsNothing) {
    // No such plist is written, yet create still returns a node that can be placed, added and
    // stepped.
    ParticleSystem* ps = ParticleSystem::create("missing.plist");
    ps->setPosition(160, 240);
    layer->addChild(ps);
    frames(3);
    EXPECT_EQ(pixelAt(160, 240).r, 0);
}

} // namespace
} // namespace stagekit::services_test
