/*
 * Turns a list of keys and typed values into a property list, and wraps bytes in the layers such
 * data can be carried in. A dictionary tree is built first, then serialised as XML or binary and
 * copied into a std::string, so callers own plain bytes and no library memory. The compression and
 * base64 steps take any byte string, so they can be chained, for example
 * base64(gzip(toXml(items))).
 */
#pragma once
// Builds particle-designer property lists for the tests, as XML text or binary.

#include <plist/plist.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

namespace stagekit::services_test {

struct PlistItem {
    std::string key;
    // real, integer, string, bool, or a nested array (holding one string) to give a wrong type
    std::variant<double, std::int64_t, std::string, bool, std::vector<std::string>> value;
};

// The caller owns the returned tree and must release it with plist_free.
inline plist_t buildDict(const std::vector<PlistItem>& items) {
    plist_t dict = plist_new_dict();
    for (const PlistItem& item : items) {
        // A variant holds one alternative at a time, so exactly one of the tests below fills in
        // the node. Text should be passed as std::string, since a bare literal could select bool.
        plist_t node = nullptr;
        if (auto* d = std::get_if<double>(&item.value)) node = plist_new_real(*d);
        if (auto* i = std::get_if<std::int64_t>(&item.value))
            node = plist_new_uint(static_cast<std::uint64_t>(*i));
        if (auto* s = std::get_if<std::string>(&item.value)) node = plist_new_string(s->c_str());
        if (auto* b = std::get_if<bool>(&item.value)) node = plist_new_bool(*b);
        if (auto* a = std::get_if<std::vector<std::string>>(&item.value)) {
            node = plist_new_array();
            for (const std::string& s : *a)
                plist_array_append_item(node, plist_new_string(s.c_str()));
        }
        // The dictionary takes ownership of the node, so freeing the dictionary later frees its
        // values too.
        plist_dict_set_item(dict, item.key.c_str(), node);
    }
    return dict;
}

inline std::string toXml(const std::vector<PlistItem>& items) {
    plist_t dict = buildDict(items);
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(dict, &xml, &length);
    // Copied by length, not up to a terminator, before the library's buffer is freed.
    std::string out(xml, length);
    std::free(xml);
    plist_free(dict);
    return out;
}

inline std::string toBinary(const std::vector<PlistItem>& items) {
    plist_t dict = buildDict(items);
    char* bin = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(dict, &bin, &length);
    // Binary lists contain zero bytes, so the explicit length is essential here.
    std::string out(bin, length);
    std::free(bin);
    plist_free(dict);
    return out;
}

inline std::string gzip(const std::string& data) {
    z_stream zs{};
    // 15 asks for the largest window, and adding 16 makes zlib write a gzip header and trailer in
    // place of its own.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // Sized for the worst case up front, so that a single deflate call with Z_FINISH can write the
    // whole stream.
    std::string out(deflateBound(&zs, static_cast<uLong>(data.size())) + 64, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    // Cuts the buffer from its worst-case size to the bytes really written.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

inline std::string base64(const std::string& data) {
    static const char* alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < data.size(); i += 3) {
        const auto n = (static_cast<unsigned char>(data[i]) << 16) |
                       (static_cast<unsigned char>(data[i + 1]) << 8) |
                       static_cast<unsigned char>(data[i + 2]);
        // Shifts of 18, 12, 6 and 0 take the 24 bits out as four 6-bit indexes, highest first.
        for (int k = 18; k >= 0; k -= 6) out += alphabet[(n >> k) & 63];
    }
    // One byte left: "M" (0x4D) gives indexes 19 and 16, so "TQ==".
    if (i + 1 == data.size()) {
        const auto n = static_cast<unsigned char>(data[i]) << 16;
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == data.size()) {
        // Two bytes left fill three characters and one pad: "Ma" becomes "TWE=".
        const auto n = (static_cast<unsigned char>(data[i]) << 16) |
                       (static_cast<unsigned char>(data[i + 1]) << 8);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

} // namespace stagekit::services_test
