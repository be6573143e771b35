// Damaged PNG files through the texture cache and a sprite: whatever the damage, one log line
// names the file, the sprite is missing or shows nothing, and nothing crashes. The chunk CRCs
// are what catches damage on the way; damage made behind fixed-up CRCs reaches the decoder.

#include "RenderTestUtil.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <unistd.h>

namespace stagekit {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t readBig(const Bytes& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
           (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}
void writeBig(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = std::uint8_t(v >> (24 - 8 * k));
}

// Offsets of every whole chunk (its length field) after the signature.
std::vector<std::size_t> chunks(const Bytes& b) {
    std::vector<std::size_t> at;
    for (std::size_t p = 8; p + 12 <= b.size();) {
        const std::uint32_t length = readBig(b, p);
        if (length > b.size() - p - 12) break;
        at.push_back(p);
        p += 12 + length;
    }
    return at;
}
std::size_t chunkOf(const Bytes& b, const char* type) {
    for (std::size_t p : chunks(b))
        if (std::memcmp(&b[p + 4], type, 4) == 0) return p;
    ADD_FAILURE() << "no " << type << " chunk";
    return 0;
}
// Gives every whole chunk the CRC that fits its bytes, as a careful forger would.
void fixCrcs(Bytes& b) {
    for (std::size_t p : chunks(b)) {
        const std::uint32_t length = readBig(b, p);
        writeBig(b, p + 8 + length, crc32(crc32(0, nullptr, 0), &b[p + 4], length + 4));
    }
}

enum class Outcome {
    Refused, // no texture, no sprite
    Blank,   // a sprite of the header's size that shows nothing
    Shown,   // the picture as it was made (no log line)
};

struct CorruptCase {
    const char* name;
    std::function<void(Bytes&)> damage;
    Outcome outcome;
};

class CorruptPngTest : public harness::GLFixture,
                       public ::testing::WithParamInterface<CorruptCase> {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        // A directory of each test's own: ctest runs the cases side by side.
        dir_ =
            std::filesystem::temp_directory_path() / ("sk_corrupt_png_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        FileUtils::setAssetDirectory(dir_.string() + "/");
    }
    void TearDown() override {
        FileUtils::reset();
        std::filesystem::remove_all(dir_);
        GLFixture::TearDown();
    }
    // A 16 x 16 opaque red picture's file.
    Bytes redPng() {
        const std::string path = (dir_ / "source.png").string();
        Bytes px;
        for (int i = 0; i < 16 * 16; ++i) px.insert(px.end(), {255, 0, 0, 255});
        EXPECT_EQ(Image::createWithRGBA(16, 16, px, false)->saveToFile(path, Image::Format::RGBA),
                  "");
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Shows the file as a sprite at the middle of a frame: the colour there, or nothing when
    // there was no sprite to show.
    std::optional<Color4B> show(const std::string& name, const Bytes& bytes) {
        {
            std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::create(name);
        if (sprite) {
            sprite->setPosition(50, 50);
            scene->addChild(sprite);
        }
        runScene(scene);
        step();
        if (!sprite) return std::nullopt;
        return framePixel(50, 50);
    }
    static Outcome outcomeOf(const std::optional<Color4B>& middle) {
        if (!middle) return Outcome::Refused;
        if (rendertest::near(*middle, {255, 0, 0, 255})) return Outcome::Shown;
        EXPECT_TRUE(rendertest::near(*middle, {0, 0, 0, 255})) << "neither red nor clear";
        return Outcome::Blank;
    }
    std::filesystem::path dir_;
};

TEST_P(CorruptPngTest, OneLineAndNoPicture) {
    const CorruptCase& c = GetParam();
    Bytes bytes = redPng();
    c.damage(bytes);
    const std::string name = std::string(c.name) + ".png";
    EXPECT_EQ(outcomeOf(show(name, bytes)), c.outcome);
    EXPECT_EQ(countLogged(name), c.outcome == Outcome::Shown ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, CorruptPngTest,
    ::testing::Values(
        CorruptCase{"TruncatedInTheHeader", [](Bytes& b) { b.resize(20); }, Outcome::Refused},
        CorruptCase{"TruncatedInTheData", [](Bytes& b) { b.resize(chunkOf(b, "IDAT") + 12); },
                    Outcome::Refused},
        CorruptCase{"NoEnd", [](Bytes& b) { b.resize(chunkOf(b, "IEND")); }, Outcome::Refused},
        CorruptCase{"FlippedDataByte", [](Bytes& b) { b[chunkOf(b, "IDAT") + 8 + 5] ^= 0x10; },
                    Outcome::Refused},
        CorruptCase{"FlippedHeaderByte", [](Bytes& b) { b[chunkOf(b, "IHDR") + 8 + 3] ^= 0x01; },
                    Outcome::Refused},
        // Behind right CRCs: the decoder finds it.
        CorruptCase{"GarbledData",
                    [](Bytes& b) {
                        const std::size_t p = chunkOf(b, "IDAT");
                        for (std::uint32_t i = 2; i < readBig(b, p); ++i) b[p + 8 + i] = 0xff;
                        fixCrcs(b);
                    },
                    Outcome::Blank},
        CorruptCase{"WiderThanItsData",
                    [](Bytes& b) {
                        writeBig(b, chunkOf(b, "IHDR") + 8, 17);
                        fixCrcs(b);
                    },
                    Outcome::Blank},
        CorruptCase{"UnknownColourType",
                    [](Bytes& b) {
                        b[chunkOf(b, "IHDR") + 8 + 9] = 7;
                        fixCrcs(b);
                    },
                    Outcome::Blank},
        CorruptCase{"CutStream",
                    [](Bytes& b) {
                        const std::size_t p = chunkOf(b, "IDAT");
                        const std::uint32_t length = readBig(b, p);
                        const std::uint32_t kept = length / 2;
                        b.erase(b.begin() + std::ptrdiff_t(p + 8 + kept),
                                b.begin() + std::ptrdiff_t(p + 8 + length));
                        writeBig(b, p, kept);
                        fixCrcs(b);
                    },
                    Outcome::Blank},
        // The zlib stream's own checksum (its last four bytes) is not checked: the inflated
        // pixels are right, and the chunk CRC covers those bytes on the way.
        CorruptCase{"WrongStreamChecksum",
                    [](Bytes& b) {
                        const std::size_t p = chunkOf(b, "IDAT");
                        b[p + 8 + readBig(b, p) - 1] ^= 0xff;
                        fixCrcs(b);
                    },
                    Outcome::Shown}),
    [](const auto& info) { return std::string(info.param.name); });

// Seeded random damage: a few flipped bits anywhere after the signature. With the CRCs left
// as they were, every file is refused with its one line. With CRCs that fit the damage the
// decoder sees it: a file is refused or blank with its one line, or decodes to some pixels
// (the damage may leave a valid stream behind); none crashes or logs twice.
TEST_F(CorruptPngTest, RandomDamageNeverCrashesOrLogsTwice) {
    const Bytes source = redPng();
    std::mt19937 random(12);
    int refusedBehindFixedCrcs = 0;
    for (int round = 0; round < 60; ++round) {
        Bytes b = source;
        const int flips = 1 + int(random() % 4);
        for (int k = 0; k < flips; ++k)
            b[8 + random() % (b.size() - 8)] ^= std::uint8_t(1u << (random() % 8));
        const bool forged = round % 2 == 0;
        if (forged) fixCrcs(b);
        const std::string name = "random" + std::to_string(round) + ".png";
        const std::optional<Color4B> middle = show(name, b);
        if (!forged) {
            EXPECT_FALSE(middle) << name;
            EXPECT_EQ(countLogged(name), 1) << name;
            continue;
        }
        EXPECT_LE(countLogged(name), 1) << name;
        if (!middle) {
            ++refusedBehindFixedCrcs;
            EXPECT_EQ(countLogged(name), 1) << name;
        }
    }
    EXPECT_LT(refusedBehindFixedCrcs, 30) << "the damage never reached the decoder";
}

} // namespace
} // namespace stagekit
