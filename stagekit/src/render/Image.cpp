#include "stagekit/render/Image.hpp"
#include "stagekit/render/PictureWriter.hpp"

#include "render/CoverageRows.hpp"
#include "render/PngDecode.hpp"

#include "stagekit/core/AtomicFile.hpp"
#include "stagekit/core/BadFiles.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/LoadStats.hpp"
#include "stagekit/core/Log.hpp"

#include <png.h>

#include <cstring>

namespace stagekit {

namespace {
// A picture file larger than this is refused before decoding.
constexpr std::size_t kMaxFileBytes = 64u << 20;

// Encodes rows of width x height pixels of `channels` bytes into file. Kept apart from the
// caller so that nothing of it lives across libpng's longjmp.
// libpng's output goes into a byte string, which the atomic writer then puts on the disk.
void appendPng(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
}
void flushPng(png_structp) {}

// Un-premultiplies one texel in place; 1 when it is not empty afterwards (alpha above 0).
std::uint8_t unpremultiplyTexel(std::uint8_t* p) {
    const unsigned a = p[3];
    if (a == 255) return 1;
    if (a == 0) {
        p[0] = p[1] = p[2] = 0;
        return 0;
    }
    for (int c = 0; c < 3; ++c) {
        const unsigned v = (p[c] * 255u + a / 2) / a;
        p[c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
    }
    return 1;
}

bool encodePng(std::string& out, int width, int height, int channels, const std::uint8_t* data,
               Image::Encoding encoding, std::string& error) {
    png::ErrorState state;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, png::onError, png::onWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(data + static_cast<std::size_t>(y) * width * channels);
    if (!info || setjmp(png_jmpbuf(png))) {
        error = state.message[0] ? state.message : "PNG encoder failed";
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendPng, flushPng);
    if (encoding == Image::Encoding::Fast) {
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

Image* Image::createWithFile(const std::string& path) {
    LoadStats::Scope timing(LoadStats::Kind::Picture);
    auto bytes = FileUtils::readFile(path, kMaxFileBytes);
    if (!bytes) {
        BadFiles::report(path, "cannot read picture " + path);
        return nullptr;
    }
    auto* image = createAutoreleased<Image>();
    std::string error;
    if (!image->decodePng(bytes->data(), bytes->size(), error)) {
        BadFiles::report(path, "cannot decode picture " + path + ": " + error);
        return nullptr; // the pool frees the half-made image
    }
    BadFiles::loaded(path);
    return image;
}

Image* Image::createWithPngData(const std::uint8_t* data, std::size_t size) {
    auto* image = createAutoreleased<Image>();
    std::string error;
    if (!image->decodePng(data, size, error)) {
        SKLOG("cannot decode picture data: %s", error.c_str());
        return nullptr;
    }
    return image;
}

Image* Image::createWithRGBA(int width, int height, std::vector<std::uint8_t> pixels,
                             bool premultiplied) {
    // The buffer must fit exactly: 2 x 3 pixels need 24 bytes. The product is taken in std::size_t
    // because it could overflow an int.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return nullptr;
    auto* image = createAutoreleased<Image>();
    image->width_ = width;
    image->height_ = height;
    image->pixels_ = std::move(pixels);
    // Taken at the caller's word; the bytes are not converted to match.
    image->premultiplied_ = premultiplied;
    return image;
}

bool Image::decodePng(const std::uint8_t* data, std::size_t size, std::string& error) {
    png::Pixels decoded;
    if (!png::decode(data, size, decoded, error)) return false;
    width_ = decoded.width;
    height_ = decoded.height;
    pixels_ = std::move(decoded.rgba);
    premultiplied_ = true;
    return true;
}

// Packs the stored bytes with red highest: 255, 128, 0, 255 gives 0xFF8000FF. In a premultiplied
// picture the colours come out premultiplied.
std::uint32_t Image::pixelAt(int x, int y) const {
    const std::uint8_t* p = pixel(x, y);
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

void Image::premultiply() {
    if (premultiplied_) return;
    png::premultiply(pixels_);
    premultiplied_ = true;
    coverage_.reset(); // a clear texel that held colour is empty now
}

void Image::unpremultiply() {
    if (!premultiplied_) return;
    // The texels' coverage comes out of the same pass: after it a texel is empty exactly
    // when its alpha is 0 (its colour goes to black), so the pass marks alpha, row by row.
    CoverageRows rows(width_, height_);
    // Two texels at a time: their alphas are bytes 3 and 7 of the eight.
    static constexpr std::uint8_t kAlphaBytes[8] = {0, 0, 0, 255, 0, 0, 0, 255};
    std::uint64_t alphas;
    std::memcpy(&alphas, kAlphaBytes, 8);
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* p = pixels_.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* marks = rows.marks();
        std::uint8_t* opaqueMarks = rows.opaqueMarks();
        bool opaque = true;
        int x = 0;
        for (; x + 1 < width_; x += 2, p += 8) {
            // Most of a capture is clear, already all zero: four texels at a time are only
            // marked, nothing is written.
            if (x + 3 < width_) {
                std::uint64_t four[2];
                std::memcpy(four, p, 16);
                if ((four[0] | four[1]) == 0) {
                    opaque = false;
                    std::memset(marks + x, 0, 4);
                    std::memset(opaqueMarks + x, 0, 4);
                    x += 2;
                    p += 8;
                    continue;
                }
            }
            std::uint64_t pair;
            std::memcpy(&pair, p, 8);
            // An opaque texel divides back to itself, (v * 255 + 127) / 255 == v for every
            // byte v, and a clear one becomes black: neither needs the division, and most of
            // a captured picture is one or the other.
            if ((pair & alphas) == alphas) {
                marks[x] = marks[x + 1] = 1;
                opaqueMarks[x] = opaqueMarks[x + 1] = 1;
                continue;
            }
            opaque = false;
            opaqueMarks[x] = p[3] == 255;
            opaqueMarks[x + 1] = p[7] == 255;
            if ((pair & alphas) == 0) {
                std::memset(p, 0, 8);
                marks[x] = marks[x + 1] = 0;
                continue;
            }
            marks[x] = unpremultiplyTexel(p);
            marks[x + 1] = unpremultiplyTexel(p + 4);
        }
        if (x < width_) {
            opaque = opaque && p[3] == 255;
            opaqueMarks[x] = p[3] == 255;
            marks[x] = unpremultiplyTexel(p);
        }
        rows.endRow(y, opaque);
    }
    premultiplied_ = false;
    coverage_ = rows.finish();
}

const TexelCoverage& Image::coverage() const {
    if (!coverage_) coverage_ = TexelCoverage::measure(pixels_.data(), width_, height_);
    return *coverage_;
}

std::vector<std::uint8_t> Image::fileChannels(Format format) const {
    const int channels = format == Format::RGBA ? 4 : 3;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * channels);
    for (std::size_t i = 0, o = 0; i < pixels_.size(); i += 4, o += channels) {
        const unsigned a = pixels_[i + 3];
        for (int c = 0; c < 3; ++c) {
            unsigned v = pixels_[i + c];
            if (format == Format::RGBA && premultiplied_)
                v = a == 0 ? 0 : std::min(255u, (v * 255u + a / 2) / a);
            else if (format == Format::RGB && !premultiplied_)
                v = png::mul255(v, a); // as seen over black
            out[o + c] = static_cast<std::uint8_t>(v);
        }
        if (channels == 4) out[o + 3] = static_cast<std::uint8_t>(a);
    }
    return out;
}

Image* Image::asSaved(Format format) const {
    if (width_ <= 0 || height_ <= 0) return nullptr;
    const std::vector<std::uint8_t> stored = fileChannels(format);
    std::vector<std::uint8_t> rgba(pixels_.size());
    const std::size_t channels = format == Format::RGBA ? 4 : 3;
    for (std::size_t i = 0, o = 0; o < rgba.size(); i += channels, o += 4) {
        for (std::size_t c = 0; c < 3; ++c) rgba[o + c] = stored[i + c];
        rgba[o + 3] = channels == 4 ? stored[i + 3] : 255; // RGB reads back opaque
    }
    // Premultiplied as the decoder does it, so the pixels match a read of the file.
    png::premultiply(rgba);
    return createWithRGBA(width_, height_, std::move(rgba), true);
}

std::string Image::saveToFile(const std::string& path, Format format, Encoding encoding) const {
    // Two writes to one path would share its temporary: a queued one ends first.
    PictureWriter::wait(path);
    return write(path, format, encoding);
}

std::string Image::write(const std::string& path, Format format, Encoding encoding) const {
    if (width_ <= 0 || height_ <= 0) return "empty picture";
    const int channels = format == Format::RGBA ? 4 : 3;
    const std::vector<std::uint8_t> out = fileChannels(format);
    std::string png;
    std::string error;
    if (!encodePng(png, width_, height_, channels, out.data(), encoding, error))
        return "cannot write " + path + ": " + error;
    // Beside its place and renamed, after an fsync: a reader never sees half a picture, and a
    // power cut cannot leave an empty one under the name.
    return AtomicFile::write(path, png);
}

} // namespace stagekit
