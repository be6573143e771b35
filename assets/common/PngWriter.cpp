/*
 * Builds a whole PNG in memory, then writes it in one call. Pixels become straight RGBA bytes,
 * each row is filtered and prefixed with its filter type, and the result is compressed as one
 * stream and wrapped in chunks. The file is opened only after compression succeeds, so a failure
 * there leaves an existing file untouched.
 */
#include "PngWriter.hpp"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace mendora::art {

namespace {

// Most significant byte first, as PNG stores integers whatever the machine's byte order.
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

void chunk(std::vector<unsigned char>& out, const char* type,
           const std::vector<unsigned char>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and data but not the length, which is why start is taken after
    // the length is written.
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<std::uint32_t>(crc));
}

int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    // Ties must go to a, then b, then c, because decoders repeat the same choice. For a 10, b 20
    // and c 15, p is 15 and c wins with distance 0.
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

} // namespace

bool writeRgbaPng(cairo_surface_t* surface, const std::string& path) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* px = cairo_image_surface_get_data(surface);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;

    // Straight RGBA rows: cairo keeps native-endian premultiplied 0xAARRGGBB words.
    std::vector<unsigned char> rows(rowBytes * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(px + static_cast<std::size_t>(y) * stride);
        unsigned char* dst = rows.data() + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = src[x];
            const unsigned a = v >> 24;
            unsigned r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
            // Alpha 0 would divide by zero, and 255 needs no change. Adding a / 2 rounds to
            // nearest: a 128 and r 64 give 16384 / 128 = 128.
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
    // Each row takes the filter with the smallest sum of magnitudes (the usual heuristic).
    std::vector<unsigned char> filtered;
    filtered.reserve((rowBytes + 1) * static_cast<std::size_t>(h));
    std::vector<unsigned char> best(rowBytes), trial(rowBytes);
    for (int y = 0; y < h; ++y) {
        const unsigned char* cur = rows.data() + static_cast<std::size_t>(y) * rowBytes;
        const unsigned char* prev = y > 0 ? cur - rowBytes : nullptr;
        long bestScore = -1;
        int bestType = 0;
        for (int type = 0; type < 5; ++type) {
            long score = 0;
            for (std::size_t i = 0; i < rowBytes; ++i) {
                // Predictions use the unfiltered rows; four bytes back is the same channel of the
                // pixel to the left. Neighbours outside the picture count as 0.
                const int a = i >= 4 ? cur[i - 4] : 0, b = prev ? prev[i] : 0;
                const int c = (i >= 4 && prev) ? prev[i - 4] : 0;
                int pred = 0;
                if (type == 1) pred = a;
                if (type == 2) pred = b;
                if (type == 3) pred = (a + b) / 2;
                if (type == 4) pred = paeth(a, b, c);
                trial[i] = static_cast<unsigned char>(cur[i] - pred);
                // Differences wrap modulo 256, so -2 is stored as 254 and scores 2.
                score += trial[i] < 128 ? trial[i] : 256 - trial[i];
            }
            // A tie keeps the lower type. The swap saves the winning row without a copy, and the
            // next type overwrites all of trial.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestType = type;
                best.swap(trial);
            }
        }
        filtered.push_back(static_cast<unsigned char>(bestType));
        filtered.insert(filtered.end(), best.begin(), best.end());
    }
    // Goes in as the worst-case capacity and comes back as the real length, hence the resize
    // below.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()),
                  9) != Z_OK) {
        return false;
    }
    packed.resize(packedSize);

    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(w));
    put32(ihdr, static_cast<std::uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter set, no interlace
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first so that the file is closed even after a short write; its result counts
    // because buffered bytes may fail only then.
    return std::fclose(f) == 0 && ok;
}

} // namespace mendora::art
