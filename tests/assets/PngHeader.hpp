// The size and pixel format of a PNG file, read from its header.
#pragma once

#include <optional>
#include <string>

namespace mendora::assets {

struct PngHeader {
    int width = 0, height = 0;
    int bitDepth = 0, colourType = 0; // colour type 6 is RGBA
};

// The header of the PNG file at path; nullopt when it is missing or not a PNG.
std::optional<PngHeader> readPngHeader(const std::string& path);

} // namespace mendora::assets
