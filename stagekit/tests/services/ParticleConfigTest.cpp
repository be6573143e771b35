/*
 * Checks how particle files become a ParticleConfig and how bad ones are refused. The property
 * lists are built in memory, as XML or binary, from two valid sets of items, one for each emitter
 * mode; changing a single key of such a set gives many of the bad files, so the expected reason
 * can be traced to that key. A parse gives either a config or an empty result with the reason in
 * the error string. The last tests load from disk, through the asset directory and from the game's
 * own particle folder.
 */
#include "stagekit/services/ParticleConfig.hpp"
#include "PlistBuilder.hpp"
#include "ServicesFixture.hpp"

namespace stagekit::services_test {
namespace {

using Items = std::vector<PlistItem>;
// The length of 8 covers the PNG signature. Plain text can follow it, because the parser returns
// the texture's bytes without decoding the picture.
const std::string kFakePng = std::string("\x89PNG\r\n\x1a\n", 8) + "pixels";

// A gravity-mode file as the particle designer writes it.
Items gravityFile() {
    // Counts and modes are written as reals here and the blend factors as integers, while the
    // radius file has an integer count and mode, so both number forms are covered. There is no
    // positionType, which leaves that field to its default.
    return {{"maxParticles", 120.0},
            {"duration", -1.0},
            {"particleLifespan", 1.5},
            {"particleLifespanVariance", 0.25},
            {"angle", 90.0},
            {"angleVariance", 10.0},
            {"emitterType", 0.0},
            {"gravityx", 0.0},
            {"gravityy", -300.0},
            {"speed", 150.0},
            {"speedVariance", 20.0},
            {"radialAcceleration", 5.0},
            {"radialAccelVariance", 1.0},
            {"tangentialAcceleration", -7.0},
            {"tangentialAccelVariance", 2.0},
            {"rotationIsDir", true},
            {"startParticleSize", 32.0},
            {"startParticleSizeVariance", 4.0},
            {"finishParticleSize", -1.0},
            {"finishParticleSizeVariance", 0.0},
            {"startColorRed", 1.0},
            {"startColorGreen", 0.5},
            {"startColorBlue", 0.25},
            {"startColorAlpha", 1.0},
            {"startColorVarianceRed", 0.1},
            {"startColorVarianceGreen", 0.0},
            {"startColorVarianceBlue", 0.0},
            {"startColorVarianceAlpha", 0.0},
            {"finishColorRed", 0.0},
            {"finishColorGreen", 0.0},
            {"finishColorBlue", 1.0},
            {"finishColorAlpha", 0.0},
            {"rotationStart", 15.0},
            {"rotationStartVariance", 5.0},
            {"rotationEnd", 360.0},
            {"rotationEndVariance", 0.0},
            {"sourcePositionx", 160.0},
            {"sourcePositiony", 240.0},
            {"sourcePositionVariancex", 30.0},
            {"sourcePositionVariancey", 8.0},
            {"blendFuncSource", std::int64_t{770}},
            {"blendFuncDestination", std::int64_t{1}},
            {"textureFileName", std::string("fire.png")}};
}

// A radius-mode file with its texture embedded as base64 of a gzip stream.
Items radiusFile() {
    // The texture data must stay the last item, since a test below replaces it through back().
    // Blend, colour and angle keys are left out on purpose of the defaults, and the file name is
    // empty because the texture is embedded.
    return {{"maxParticles", std::int64_t{50}},
            {"duration", 0.5},
            {"particleLifespan", 2.0},
            {"emitterType", std::int64_t{1}},
            {"maxRadius", 100.0},
            {"maxRadiusVariance", 10.0},
            {"minRadius", 5.0},
            {"minRadiusVariance", 1.0},
            {"rotatePerSecond", 180.0},
            {"rotatePerSecondVariance", 30.0},
            {"startParticleSize", 8.0},
            {"finishParticleSize", 2.0},
            {"positionType", std::int64_t{2}},
            {"textureFileName", std::string("")},
            {"textureImageData", base64(gzip(kFakePng))}};
}

// Passes the length along with the bytes, as a binary property list may contain NULs.
std::optional<ParticleConfig> parse(const std::string& bytes, std::string& error) {
    return ParticleConfig::parse(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                 error);
}

TEST(ParticleConfigTest, GravityModeFileLoadsEveryKey) {
    std::string error;
    auto c = parse(toXml(gravityFile()), error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->mode, EmitterMode::Gravity);
    EXPECT_EQ(c->maxParticles, 120);
    EXPECT_EQ(c->duration, -1);
    // Exact comparison works for values such as 1.5 and 0.25, which a float holds without
    // rounding.
    EXPECT_EQ(c->life, 1.5f);
    EXPECT_EQ(c->lifeVar, 0.25f);
    EXPECT_EQ(c->angle, 90);
    EXPECT_EQ(c->angleVar, 10);
    EXPECT_EQ(c->gravity.gravity, (Vec2{0, -300}));
    EXPECT_EQ(c->gravity.speed, 150);
    EXPECT_EQ(c->gravity.speedVar, 20);
    EXPECT_EQ(c->gravity.radialAccel, 5);
    EXPECT_EQ(c->gravity.radialAccelVar, 1);
    EXPECT_EQ(c->gravity.tangentialAccel, -7);
    EXPECT_EQ(c->gravity.tangentialAccelVar, 2);
    EXPECT_TRUE(c->gravity.rotationIsDir);
    EXPECT_EQ(c->startSize, 32);
    EXPECT_EQ(c->startSizeVar, 4);
    EXPECT_EQ(c->endSize, -1);
    EXPECT_EQ(c->startColor, (Color4F{1, 0.5f, 0.25f, 1}));
    // 0.1 has no exact form, but the value read from the file, narrowed to float, must be the same
    // float as the literal 0.1f.
    EXPECT_EQ(c->startColorVar, (Color4F{0.1f, 0, 0, 0}));
    EXPECT_EQ(c->endColor, (Color4F{0, 0, 1, 0}));
    EXPECT_EQ(c->startSpin, 15);
    EXPECT_EQ(c->startSpinVar, 5);
    EXPECT_EQ(c->endSpin, 360);
    EXPECT_EQ(c->sourcePosition, (Vec2{160, 240}));
    EXPECT_EQ(c->posVar, (Vec2{30, 8}));
    EXPECT_EQ(c->blendSrc, 770u);
    EXPECT_EQ(c->blendDst, 1u);
    // Neither this nor the emission rate has a key in the file: the position type falls back to
    // Free and the rate is worked out from the count and the lifespan.
    EXPECT_EQ(c->positionType, PositionType::Free);
    EXPECT_EQ(c->emissionRate, 80); // 120 particles over 1.5 s
    EXPECT_EQ(c->textureFileName, "fire.png");
    EXPECT_TRUE(c->textureData.empty());
}

TEST(ParticleConfigTest, RadiusModeBinaryFileWithAnEmbeddedTextureLoads) {
    std::string error;
    auto c = parse(toBinary(radiusFile()), error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->mode, EmitterMode::Radius);
    EXPECT_EQ(c->maxParticles, 50);
    EXPECT_EQ(c->duration, 0.5f);
    // The file's maxRadius becomes the start and its minRadius the end, so particles move inwards
    // from 100 to 5.
    EXPECT_EQ(c->radius.startRadius, 100);
    EXPECT_EQ(c->radius.startRadiusVar, 10);
    EXPECT_EQ(c->radius.endRadius, 5);
    EXPECT_EQ(c->radius.endRadiusVar, 1);
    EXPECT_EQ(c->radius.rotatePerSecond, 180);
    EXPECT_EQ(c->radius.rotatePerSecondVar, 30);
    EXPECT_EQ(c->positionType, PositionType::Grouped);
    EXPECT_EQ(c->blendSrc, 1u); // defaults
    EXPECT_EQ(c->blendDst, 0x0303u);
    // The bytes have been through base64 and gzip, so equality shows that both layers were undone.
    EXPECT_EQ(std::string(c->textureData.begin(), c->textureData.end()), kFakePng);
}

TEST(ParticleConfigTest, EmbeddedTexturesMayBeZlibOrUncompressedToo) {
    // One text is plain base64 and the other base64 of a gzip stream. Both must give the same
    // bytes, so the loader has to tell from the content whether there is anything to unpack.
    for (const std::string& data : {base64(kFakePng), base64(gzip(kFakePng))}) {
        Items items = radiusFile();
        // Relies on the texture data being the last item of radiusFile().
        items.back().value = data;
        std::string error;
        auto c = parse(toXml(items), error);
        ASSERT_TRUE(c) << error;
        EXPECT_EQ(std::string(c->textureData.begin(), c->textureData.end()), kFakePng);
    }
}

// The reason is a fragment that must occur in the error, not the whole text.
struct BadFile {
    const char* name;
    std::string bytes;
    std::string reason;
};

// Takes the items by value, so the caller's set stays as it was. The first item with the key gets
// the new value.
Items with(Items items, const std::string& key, decltype(PlistItem::value) value) {
    for (PlistItem& item : items)
        if (item.key == key) {
            item.value = std::move(value);
            return items;
        }
    // A key that is not there yet is added, which is how positionType gets into the gravity file.
    items.push_back({key, std::move(value)});
    return items;
}

std::vector<BadFile> badFiles() {
    // One byte over the texture limit once unpacked, but small when compressed, so the limit has
    // to be applied to the output of the unpacking and not to its input.
    const std::string bomb = gzip(std::string(ParticleConfig::kMaxTextureBytes + 1, '\0'));
    const std::string validXml = toXml(gravityFile());
    // Similar faults can have different reasons. A count of 1e9 fails as a number out of range,
    // while 10001, -5 and 2.5 are ordinary numbers that break the rule for the count itself. The
    // "CutOffGzip" row keeps 12 bytes, enough for the fixed 10-byte gzip header but not for the
    // data, so it is "cut off" and not "broken". "TooLarge" is all blanks and must be refused for
    // its size, not as a text that is no property list.
    return {
        {"Empty", "", "empty file"},
        {"NotAPlist", "particles!", "not a property list"},
        {"CutOffXml", validXml.substr(0, validXml.size() / 2), "not a property list"},
        {"RootIsAnArray", toXml({}).replace(toXml({}).find("<dict/>"), 7, "<array/>"),
         "not a dictionary"},
        {"CountIsAString", toXml(with(gravityFile(), "maxParticles", std::string("many"))),
         "\"maxParticles\" is not a number"},
        {"ColourIsAnArray",
         toXml(with(gravityFile(), "startColorRed", std::vector<std::string>{"1"})),
         "\"startColorRed\" is not a number"},
        {"TextureNameIsANumber", toXml(with(gravityFile(), "textureFileName", 3.0)),
         "\"textureFileName\" is not a string"},
        {"AbsurdCount", toXml(with(gravityFile(), "maxParticles", 1e9)), "out of range"},
        {"TooManyParticles", toXml(with(gravityFile(), "maxParticles", 10001.0)),
         "\"maxParticles\" must"},
        {"NegativeCount", toXml(with(gravityFile(), "maxParticles", std::int64_t{-5})),
         "\"maxParticles\" must"},
        {"FractionalCount", toXml(with(gravityFile(), "maxParticles", 2.5)),
         "\"maxParticles\" must"},
        {"NotANumber", toXml(with(gravityFile(), "speed", std::nan(""))),
         "\"speed\" is out of range"},
        {"UnknownEmitter", toXml(with(gravityFile(), "emitterType", 7.0)),
         "unknown \"emitterType\""},
        {"UnknownPositionType", toXml(with(gravityFile(), "positionType", 3.0)),
         "unknown \"positionType\""},
        {"UnknownBlend", toXml(with(gravityFile(), "blendFuncSource", 12345.0)), "unknown blend"},
        {"BrokenBase64", toXml(with(radiusFile(), "textureImageData", std::string("H4sI*!!"))),
         "not base64"},
        {"BadPadding", toXml(with(radiusFile(), "textureImageData", std::string("QQ=A"))),
         "not base64"},
        {"NotGzip", toXml(with(radiusFile(), "textureImageData", base64("just some text here"))),
         "broken"},
        {"CutOffGzip",
         toXml(with(radiusFile(), "textureImageData", base64(gzip(kFakePng).substr(0, 12)))),
         "cut off"},
        {"ZipBomb", toXml(with(radiusFile(), "textureImageData", base64(bomb))),
         "beyond the limit"},
        {"TooLarge", std::string(ParticleConfig::kMaxFileBytes + 1, ' '), "file too large"},
    };
}

class BadParticleFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadParticleFileTest, IsRejectedWithAReason) {
    std::string error;
    EXPECT_FALSE(parse(GetParam().bytes, error));
    // The error is printed when the fragment is missing, so a file refused for another reason
    // shows which one.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Files, BadParticleFileTest, ::testing::ValuesIn(badFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

class ParticleFileTest : public ServicesFixture {};

TEST_F(ParticleFileTest, FilesAreFoundInTheAssetDirectory) {
    // Written as an asset and then loaded by its bare name, so the lookup goes through the asset
    // directory.
    writeAsset("Title_Fire.plist", toXml(gravityFile()));
    std::string error;
    EXPECT_TRUE(ParticleConfig::fromFile("Title_Fire.plist", error)) << error;
    EXPECT_FALSE(ParticleConfig::fromFile("missing.plist", error));
    EXPECT_EQ(error, "no such file");
}

} // namespace
} // namespace stagekit::services_test

namespace stagekit::services_test {
namespace {

// The particle files that ship with the game load with their textures.
TEST(GameParticleFilesTest, EveryShippedFileLoads) {
    // The folder comes from the source tree, not the fixture's asset directory, and each file is
    // loaded by its full path.
    const std::filesystem::path dir =
        std::filesystem::path(STAGEKIT_SOURCE_DIR) / "assets/particles";
    // A missing folder skips the test, but a folder without a single .plist file fails at the
    // final count, so the test cannot pass without having loaded something.
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no particle files in " << dir;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".plist") continue;
        ++files;
        std::string error;
        auto config = ParticleConfig::fromFile(entry.path().string(), error);
        // Stops at the first file that does not load, since the checks after it read the config.
        ASSERT_TRUE(config) << entry.path() << ": " << error;
        EXPECT_GT(config->maxParticles, 0) << entry.path();
        // A texture may be embedded or named, but at least one of the two must be there.
        EXPECT_FALSE(config->textureData.empty() && config->textureFileName.empty())
            << entry.path();
    }
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace stagekit::services_test
