// Both PNG encodings keep every pixel: the fast one (the launcher's frames) differs from the
// small one only in how hard the bytes are squeezed.

#include "stagekit/core/Object.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/Image.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace stagekit {
namespace {

TEST(ImageEncodingTest, SmallAndFastKeepEveryPixel) {
    // Opaque, so that loading (which premultiplies) gives the bytes back as they were: flat
    // areas as in game frames, and a band of every value.
    constexpr int kW = 96, kH = 64;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool flat = y < kH / 2;
            const auto v = static_cast<std::uint8_t>(flat ? (x / 24) * 60 : (x * 7 + y * 13) % 256);
            pixels.insert(pixels.end(), {v, static_cast<std::uint8_t>(255 - v),
                                         static_cast<std::uint8_t>(v ^ 0x5a), 255});
        }
    const Ref<Image> source = Image::createWithRGBA(kW, kH, pixels, false);
    const auto dir = std::filesystem::temp_directory_path() / "sk_image_encoding";
    std::filesystem::create_directories(dir);
    for (const Image::Format format : {Image::Format::RGB, Image::Format::RGBA})
        for (const Image::Encoding encoding : {Image::Encoding::Small, Image::Encoding::Fast}) {
            SCOPED_TRACE(int(format) * 2 + int(encoding));
            const std::string path = (dir / "picture.png").string();
            ASSERT_EQ(source->saveToFile(path, format, encoding), "");
            const Ref<Image> loaded = Image::createWithFile(path);
            ASSERT_NE(loaded, nullptr);
            ASSERT_EQ(loaded->getWidth(), kW);
            ASSERT_EQ(loaded->getHeight(), kH);
            EXPECT_TRUE(loaded->getData() == pixels);
        }
    AutoreleasePool::instance().drain();
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace stagekit
