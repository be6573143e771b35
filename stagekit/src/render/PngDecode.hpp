#pragma once
// PNG decoding without engine objects, so that it can run on the picture-decoding threads:
// the pixels of a file in memory, premultiplied, and a quick check of a file's structure
// that gives its size without decoding it.

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stagekit::png {

// libpng reports errors by longjmp; the handlers keep the message for the log line.
struct ErrorState {
    char message[160] = "";
};
void onError(png_structp png, png_const_charp message);
void onWarning(png_structp png, png_const_charp message);

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows top-down, premultiplied
};

// Decodes data into out; false with the reason in error.
bool decode(const std::uint8_t* data, std::size_t size, Pixels& out, std::string& error);
// Checks the signature, the header, every chunk's length and CRC and that the image data and
// the end are there, and reads the size; false with the reason in error. What passes decodes,
// unless the compressed data itself is wrong.
bool readSize(const std::uint8_t* data, std::size_t size, int& width, int& height,
              std::string& error);
// a * b / 255, rounded.
inline std::uint8_t mul255(unsigned a, unsigned b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}
// Premultiplies RGBA bytes in place.
void premultiply(std::vector<std::uint8_t>& rgba);

} // namespace stagekit::png
