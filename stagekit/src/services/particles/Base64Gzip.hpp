#pragma once
// Decoding the embedded texture of a particle file: base64, then gzip (or zlib) inflation,
// both bounded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stagekit::particles {

// The bytes of base64 text (whitespace ignored); nothing on any other stray character or
// wrong padding.
std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text);
// The inflated gzip or zlib data; nothing when it is broken or would exceed maxBytes.
std::optional<std::vector<unsigned char>> inflateBounded(const std::vector<unsigned char>& data,
                                                         std::size_t maxBytes, std::string& error);

} // namespace stagekit::particles
