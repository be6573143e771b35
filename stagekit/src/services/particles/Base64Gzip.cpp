/*
 * Turns base64 text into bytes and inflates gzip or zlib data in memory, with a cap on the
 * inflated size. The two functions are separate steps that share no state, and a caller may use
 * either alone. Both build their result in a local vector and return nothing on failure, so
 * partial output does not get out.
 */
#include "services/particles/Base64Gzip.hpp"

#include <zlib.h>

#include <array>
#include <climits>

namespace stagekit::particles {

namespace {
// Builds the reverse lookup at compile time: a character's byte value indexes its sextet, so 'A'
// gives 0 and '/' gives 63, while -1 marks bytes outside the alphabet.
constexpr std::array<signed char, 256> makeTable() {
    std::array<signed char, 256> t{};
    for (auto& v : t) v = -1;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return t;
}
constexpr auto kTable = makeTable();
} // namespace

std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text) {
    std::vector<unsigned char> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int count = 0;   // sextets in bits
    int padding = 0; // '=' seen
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding || kTable[c] < 0) return std::nullopt; // data after padding, or a stray byte
        // Four sextets fill 24 bits: "TWFu" gives 19, 22, 5 and 46, which come out as the bytes
        // 77, 97 and 110.
        bits = (bits << 6) | static_cast<std::uint32_t>(kTable[c]);
        if (++count == 4) {
            out.push_back(static_cast<unsigned char>(bits >> 16));
            out.push_back(static_cast<unsigned char>(bits >> 8));
            out.push_back(static_cast<unsigned char>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A final group of 2 or 3 sextets carries 1 or 2 bytes; 1 sextet is never valid.
    if (count == 1 || padding > 2 || (padding && count + padding != 4)) return std::nullopt;
    // Two sextets hold 12 bits, of which the low 4 are filler: "QQ" and "QQ==" both give the byte
    // 65.
    if (count == 2) out.push_back(static_cast<unsigned char>(bits >> 4));
    if (count == 3) {
        // Three sextets hold 18 bits: two bytes and 2 bits of filler.
        out.push_back(static_cast<unsigned char>(bits >> 10));
        out.push_back(static_cast<unsigned char>(bits >> 2));
    }
    return out;
}

std::optional<std::vector<unsigned char>> inflateBounded(const std::vector<unsigned char>& data,
                                                         std::size_t maxBytes, std::string& error) {
    // avail_in is a uInt, so a larger size would be cut by the cast below.
    if (data.size() > UINT_MAX) {
        error = "compressed texture too large";
        return std::nullopt;
    }
    z_stream zs{};
    // 15 + 32: the window size of any stream, and detect gzip or zlib from the header.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) {
        error = "cannot start inflating";
        return std::nullopt;
    }
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    std::vector<unsigned char> out;
    std::array<unsigned char, 64 * 1024> chunk;
    int rc = Z_OK;
    // Each pass offers an empty 64 KiB chunk, and only the stream's end marker ends the loop
    // normally. When the input runs out early, inflate can make no progress and returns
    // Z_BUF_ERROR, so truncated data cannot loop forever.
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk.data();
        zs.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            error = rc == Z_BUF_ERROR ? "compressed texture is cut off"
                                      : "compressed texture is broken";
            inflateEnd(&zs);
            return std::nullopt;
        }
        const std::size_t produced = chunk.size() - zs.avail_out;
        // Checked before growing: a small bomb never gets the memory it asks for.
        if (out.size() + produced > maxBytes) {
            error = "compressed texture inflates beyond the limit";
            inflateEnd(&zs);
            return std::nullopt;
        }
        out.insert(out.end(), chunk.data(), chunk.data() + produced);
    }
    inflateEnd(&zs);
    return out;
}

} // namespace stagekit::particles
