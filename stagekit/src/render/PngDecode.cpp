/*
 * Reads PNG files held in memory, along two separate paths. decode drives libpng: bytes come
 * through readFromMemory, and a failure goes through onError, which jumps back to the setjmp in
 * decode. Whatever the source layout, the result is 8-bit RGBA, premultiplied as the last step.
 * readSize does without libpng's reader and walks the chunks itself with zlib's crc32, inflating
 * nothing. Both work only on their arguments and locals, so calls share no state.
 */
#include "render/PngDecode.hpp"

#include "stagekit/render/Image.hpp"

#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace stagekit::png {

namespace {
struct ReadCursor {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // offset stays at or below size, so the subtraction cannot wrap; offset + length could.
    // png_error does not return, so the copy below runs only when the bytes are there.
    if (cursor->size - cursor->offset < length) png_error(png, "truncated data");
    std::memcpy(out, cursor->data + cursor->offset, length);
    cursor->offset += length;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
} // namespace

// libpng requires that its error handler not return. The message is copied first, cut to the
// buffer's size, because decode reads it after the jump.
void onError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ErrorState*>(png_get_error_ptr(png));
    if (state) std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}

// Being empty, it keeps libpng from printing its warnings to stderr; decoding goes on after them.
void onWarning(png_structp, png_const_charp) {}

bool decode(const std::uint8_t* data, std::size_t size, Pixels& out, std::string& error) {
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    ErrorState state;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, onError, onWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    ReadCursor cursor{data, size, 0};
    // Everything that can fail inside libpng lands here; the rows live in out.rgba, so
    // nothing leaks on the jump.
    std::vector<png_bytep> rows;
    // png and info get their values before setjmp and keep them until the jump, so both can be
    // relied on in this branch. The libpng calls below need no checks of their own.
    if (!info || setjmp(png_jmpbuf(png))) {
        error = state.message[0] ? state.message : "damaged PNG data";
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        // An error may come midway through the rows: the caller gets an empty picture, not a
        // partial one.
        out = Pixels();
        return false;
    }
    png_set_read_fn(png, &cursor, readFromMemory);
    // Every chunk's CRC is still checked, which covers the compressed data too; the zlib
    // stream's own Adler-32 over the inflated bytes costs a tenth of the decoding on top.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    // Bounded dimensions: a damaged or hostile header cannot ask for gigabytes.
    png_set_user_limits(png, Image::kMaxDimension, Image::kMaxDimension);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    const int colourType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    // The steps from here bring every layout to four 8-bit channels. A 4-bit grey picture without
    // tRNS is widened to 8 bits, spread to RGB and given a 0xFF filler as alpha; a palette with
    // tRNS becomes RGB and takes its alpha from there, so it gets no filler.
    if (depth == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Has to be asked for before png_read_update_info; png_read_image then makes all the passes of
    // an interlaced file itself.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row size now includes the conversions above. A width of 10 must give 40 bytes: with
    // more, libpng would write past the rows laid out below.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(w) * 4)
        png_error(png, "unsupported pixel layout");
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    // The pointers go into out.rgba, so it must keep its size from here until the image is read.
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = &out.rgba[static_cast<std::size_t>(y) * w * 4];
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels still fails.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    premultiply(out.rgba);
    return true;
}

void premultiply(std::vector<std::uint8_t>& rgba) {
    std::uint8_t* p = rgba.data();
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = p[i + 3];
        // Most texels of the game's pictures are opaque or clear: both have a short way
        // (with the same result as the product).
        if (a == 255) continue;
        if (a == 0) {
            p[i] = p[i + 1] = p[i + 2] = 0;
            continue;
        }
        // For example 200 at alpha 128: (25600 + 127) / 255 gives 100.
        for (int c = 0; c < 3; ++c) p[i + c] = mul255(p[i + c], a);
    }
}

// width and height are written as soon as the header passes, so they may be set even when a later
// chunk makes the call fail.
bool readSize(const std::uint8_t* data, std::size_t size, int& width, int& height,
              std::string& error) {
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    bool header = false, imageData = false;
    for (std::size_t at = 8;;) {
        // A chunk takes at least 12 bytes: length, type and CRC, 4 each. at does not pass size,
        // since the length check below bounds each advance, so neither subtraction wraps.
        if (size - at < 12) {
            error = "truncated data";
            return false;
        }
        const std::uint32_t length = bigEndian(data + at);
        const std::uint8_t* type = data + at + 4;
        if (length > size - at - 12) {
            error = "truncated data";
            return false;
        }
        // The CRC covers the type and the data.
        const auto crc = crc32(crc32(0, nullptr, 0), type, length + 4);
        if (crc != bigEndian(type + 4 + length)) {
            error = "damaged chunk (CRC)";
            return false;
        }
        if (!header) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) {
                error = "no header";
                return false;
            }
            const std::uint32_t w = bigEndian(type + 4), h = bigEndian(type + 8);
            // Compared unsigned, before the casts to int, and against the same limit that decode
            // gives libpng.
            if (w == 0 || h == 0 || w > std::uint32_t(Image::kMaxDimension) ||
                h > std::uint32_t(Image::kMaxDimension)) {
                error = "the size is out of bounds";
                return false;
            }
            width = static_cast<int>(w);
            height = static_cast<int>(h);
            header = true;
        }
        if (std::memcmp(type, "IDAT", 4) == 0) imageData = true;
        // The walk ends here; bytes after the end chunk are not looked at.
        if (std::memcmp(type, "IEND", 4) == 0) {
            if (!imageData) error = "no image data";
            return imageData;
        }
        at += 12 + length;
    }
}

} // namespace stagekit::png
