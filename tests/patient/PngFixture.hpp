#pragma once
// Writes tiny solid-colour RGBA PNG files for the tests' asset directory (stored deflate
// blocks, so no compression library is needed).

#include <cstdint>
#include <filesystem>

namespace rigtest {

// A w x h picture of one colour; false when the file cannot be written.
bool writeSolidPng(const std::filesystem::path& file, int w, int h, std::uint32_t rgba);

} // namespace rigtest
