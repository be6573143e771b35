/*
 * Reads the first 26 bytes of a file and takes the picture's size, bit depth and colour type from
 * them, without decoding any pixels.
 */
#include "PngHeader.hpp"

#include <array>
#include <cstring>
#include <fstream>

namespace mendora::assets {

std::optional<PngHeader> readPngHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Signature (8 bytes), chunk length (4) and "IHDR" (4) come first, so the width starts at 16,
    // the height at 20, and depth and colour type are bytes 24 and 25.
    std::array<unsigned char, 26> b{};
    if (!in.read(reinterpret_cast<char*>(b.data()), b.size())) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    auto be32 = [&](std::size_t at) {
        // PNG stores the highest byte first: 00 00 04 00 gives 1024.
        return static_cast<int>((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]);
    };
    return PngHeader{be32(16), be32(20), b[24], b[25]};
}

} // namespace mendora::assets
