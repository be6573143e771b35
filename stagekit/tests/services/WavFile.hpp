#pragma once
// Sound files the audio tests write: plain WAV, which the decoder reads like the game's files.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace stagekit::services_test {

// A mono 8 kHz 16-bit WAV file of n samples of a square wave.
inline void writeWav(const std::string& path, int rate, int n) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) samples[static_cast<std::size_t>(i)] = (i / 20) % 2 ? 8000 : -8000;
    auto u32 = [](std::ofstream& o, std::uint32_t v) {
        o.write(reinterpret_cast<const char*>(&v), 4);
    };
    auto u16 = [](std::ofstream& o, std::uint16_t v) {
        o.write(reinterpret_cast<const char*>(&v), 2);
    };
    std::ofstream o(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(n * 2);
    o.write("RIFF", 4);
    u32(o, 36 + dataBytes);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, static_cast<std::uint32_t>(rate));
    u32(o, static_cast<std::uint32_t>(rate * 2));
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, dataBytes);
    o.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

} // namespace stagekit::services_test
