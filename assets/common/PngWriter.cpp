#include "PngWriter.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace mendora::art {

namespace {

// Straight RGBA rows from cairo's native-endian premultiplied 0xAARRGGBB words.
std::vector<unsigned char> straightRows(cairo_surface_t* surface, int w, int h) {
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* px = cairo_image_surface_get_data(surface);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    std::vector<unsigned char> rows(rowBytes * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(px + static_cast<std::size_t>(y) * stride);
        unsigned char* dst = rows.data() + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = src[x];
            const unsigned a = v >> 24;
            unsigned r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            dst[x * 4 + 0] = static_cast<unsigned char>(r);
            dst[x * 4 + 1] = static_cast<unsigned char>(g);
            dst[x * 4 + 2] = static_cast<unsigned char>(b);
            dst[x * 4 + 3] = static_cast<unsigned char>(a);
        }
    }
    return rows;
}

// libpng reports a failure by jumping back to the setjmp in writeRows; the message goes to
// stderr so the build shows which picture failed and why.
void onError(png_structp png, png_const_charp message) {
    std::fprintf(stderr, "mendora_draw: png: %s\n", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp message) {
    std::fprintf(stderr, "mendora_draw: png warning: %s\n", message);
}

// Everything that libpng touches between setjmp and its return lives in the caller, so no
// object with a destructor is skipped by the jump.
bool writeRows(std::FILE* f, std::vector<png_bytep>& rowPointers, int w, int h) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    // The smallest files: the same pictures are built on every clean build and are never
    // written in a hurry.
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writeRgbaPng(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    std::vector<unsigned char> rows = straightRows(surface, w, h);
    std::vector<png_bytep> rowPointers(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        rowPointers[static_cast<std::size_t>(y)] =
            rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = writeRows(f, rowPointers, w, h);
    return std::fclose(f) == 0 && written;
}

} // namespace mendora::art
