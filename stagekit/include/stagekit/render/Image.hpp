#pragma once
// A picture in memory: 8-bit RGBA pixels, rows top-down. PNG files are read (RGB and RGBA,
// any bit depth reduced to 8) and written with libpng; pictures read from files are
// premultiplied on load.

#include "stagekit/core/Object.hpp"
#include "stagekit/render/TexelCoverage.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stagekit {

class Image : public Object {
public:
    enum class Format { RGB, RGBA };
    // How hard a saved picture is squeezed: Small, zlib's default with adaptive row filters;
    // Fast, the fastest level and no row filter, which costs the flat colours of game frames
    // only a few per cent in size and takes about a quarter of the time.
    enum class Encoding { Small, Fast };
    // Largest width or height accepted from a file: larger ones are refused as damaged.
    static constexpr int kMaxDimension = 4096;

    // A new auto-released image from a PNG file, premultiplied; null and a log line naming the
    // file when it is missing or cannot be decoded.
    static Image* createWithFile(const std::string& path);
    // From PNG bytes in memory (premultiplied); null when they cannot be decoded.
    static Image* createWithPngData(const std::uint8_t* data, std::size_t size);
    // From RGBA pixels, rows top-down; premultiplied says how the colour is stored.
    static Image* createWithRGBA(int width, int height, std::vector<std::uint8_t> pixels,
                                 bool premultiplied);

    bool init() { return true; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool isPremultiplied() const { return premultiplied_; }
    const std::vector<std::uint8_t>& getData() const { return pixels_; }
    // The pixel at (x, y), y counted from the top row.
    std::uint32_t pixelAt(int x, int y) const;
    // The RGBA bytes at (x, y), y from the top.
    const std::uint8_t* pixel(int x, int y) const { return &pixels_[(y * width_ + x) * 4]; }

    // Premultiplies (or un-premultiplies) the colour in place. A texture made of an image
    // without a file holds the image for a new GL context: change no image after that.
    void premultiply();
    void unpremultiply();
    // Where the picture has anything to draw (TexelCoverage::measure of its pixels), measured
    // at the first ask; the un-premultiply measures it in its own pass over the texels.
    const TexelCoverage& coverage() const;

    // Writes the picture as PNG. RGBA stores straight (un-premultiplied) alpha; RGB stores the
    // picture as seen over black. Written through AtomicFile: a reader or a power cut never
    // sees half a picture. A write to path still queued on the PictureWriter ends first.
    // Returns an empty string or the error.
    std::string saveToFile(const std::string& path, Format format,
                           Encoding encoding = Encoding::Small) const;
    // A new auto-released image of exactly the pixels that a file saved in format reads back
    // as (premultiplied): a picture can be shown from memory while its file is written.
    Image* asSaved(Format format) const;

private:
    friend class PictureWriter;
    // The pixels as stored in a file of format: 3 or 4 channels, straight alpha.
    std::vector<std::uint8_t> fileChannels(Format format) const;
    // Encodes and writes without looking at the picture writer's queue.
    std::string write(const std::string& path, Format format, Encoding encoding) const;
    bool decodePng(const std::uint8_t* data, std::size_t size, std::string& error);
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = false;
    std::vector<std::uint8_t> pixels_;
    // The coverage of pixels_ as they are now; dropped by whatever changes them.
    mutable std::optional<TexelCoverage> coverage_;
};

} // namespace stagekit
