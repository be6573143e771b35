/*
 * Builds a mono sound in memory and saves it as a 16-bit WAV file. The voices (bell, glide,
 * breath, vowel) add their samples to one shared buffer, so they can overlap, and whatever runs
 * past its end is dropped. Fading the edges and setting the peak work on the finished mix, so they
 * belong after the voices and before writing. Times are in seconds, turned into sample positions
 * with kRate; starts and lengths must not be negative.
 */
#include "Sound.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mendora::synth {

Sound::Sound(double seconds) : s_(static_cast<std::size_t>(seconds * kRate), 0.0) {}

// A xorshift generator scaled to -1 to 1. The state must not be zero, since zero stays zero and
// each call would return -1. Breath and vowel draw from the same sequence, so their order changes
// the noise they get.
double Sound::nextNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return (noise_ / 4294967295.0) * 2 - 1;
}

void Sound::bell(double start, double freq, double length, double gain, double overtone) {
    const auto i0 = static_cast<std::size_t>(start * kRate);
    const auto n = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < n && i0 + i < s_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A 4 ms rise avoids a click at the start; the decay is down to e^-5, about 0.7%, at the
        // end of the note.
        const double env = std::min(1.0, t / 0.004) * std::exp(-t * 5.0 / length);
        s_[i0 + i] += gain * env *
                      (std::sin(2 * M_PI * freq * t) +
                       overtone * std::sin(2 * M_PI * freq * 2.01 * t) * std::exp(-t * 8));
    }
}

void Sound::glide(double start, double f0, double f1, double length, double gain) {
    const auto i0 = static_cast<std::size_t>(start * kRate);
    const auto n = static_cast<std::size_t>(length * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < n && i0 + i < s_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, u = t / length;
        // Moves by equal ratios, as the ear hears pitch: from 400 to 1600 Hz the halfway point is
        // 800, not 1000. Both frequencies must be above zero.
        const double f = f0 * std::pow(f1 / f0, u);
        // The phase is summed step by step because the frequency changes; computing it as
        // frequency times time would bend the pitch wrongly.
        phase += 2 * M_PI * f / kRate;
        const double env = std::min(1.0, t / 0.003) * std::pow(1 - u, 2);
        s_[i0 + i] += gain * env * (std::sin(phase) + 0.2 * std::sin(2 * phase));
    }
}

void Sound::breath(double start, double length, double gain, double brightness) {
    const auto i0 = static_cast<std::size_t>(start * kRate);
    const auto n = static_cast<std::size_t>(length * kRate);
    double low = 0;
    for (std::size_t i = 0; i < n && i0 + i < s_.size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        // A one-pole low-pass filter: low moves by the share brightness towards each new noise
        // value. At 1 the noise passes unchanged; smaller values make it duller and also quieter.
        low += brightness * (nextNoise() - low);
        s_[i0 + i] += gain * std::sin(M_PI * u) * low;
    }
}

void Sound::vowel(double start, double length, double f0a, double f0b, double f1, double f2,
                  double gain) {
    const auto i0 = static_cast<std::size_t>(start * kRate);
    const auto n = static_cast<std::size_t>(length * kRate);
    // Two resonators (formants) driven by a pulse train.
    struct Reso {
        double a1, a2, b0, y1 = 0, y2 = 0;
        double run(double x) {
            const double y = b0 * x + a1 * y1 - a2 * y2;
            y2 = y1;
            y1 = y;
            return y;
        }
    };
    auto make = [](double f, double bw) {
        // A positive bandwidth keeps r below 1, so the ringing dies away; a wider band gives a
        // smaller r and a shorter ring.
        const double r = std::exp(-M_PI * bw / kRate);
        return Reso{2 * r * std::cos(2 * M_PI * f / kRate), r * r, 1 - r};
    };
    Reso r1 = make(f1, 90), r2 = make(f2, 140);
    double phase = 0;
    for (std::size_t i = 0; i < n && i0 + i < s_.size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        const double f0 = f0a + (f0b - f0a) * u;
        phase += f0 / kRate;
        double pulse = 0;
        if (phase >= 1) {
            // Phase counts whole cycles. Taking off 1 instead of resetting to 0 keeps the
            // remainder, so rounding to whole samples doesn't shift the average pitch.
            phase -= 1;
            pulse = 1;
        }
        // The factor 1.3 makes the envelope peak at about 38% of the length and reach zero at
        // about 77%: a vowel of 1 s is silent after 0.77 s.
        const double env = std::sin(M_PI * std::min(1.0, u * 1.3));
        const double x = pulse + 0.05 * nextNoise();
        s_[i0 + i] += gain * env * (r1.run(x) * 1.0 + r2.run(x) * 0.6);
    }
}

void Sound::softEdges(double ms) {
    // Limited to half of the buffer so that the two fades can't overlap; an empty buffer gives n =
    // 0 and is left alone.
    const auto n = std::min(s_.size() / 2, static_cast<std::size_t>(ms / 1000.0 * kRate));
    for (std::size_t i = 0; i < n; ++i) {
        const double g = 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / n);
        s_[i] *= g;
        s_[s_.size() - 1 - i] *= g;
    }
}

void Sound::normalise(double peak) {
    double m = 0;
    for (double v : s_) m = std::max(m, std::abs(v));
    // Silence has no peak to scale from and would divide by zero.
    if (m <= 0) return;
    for (double& v : s_) v *= peak / m;
}

bool Sound::writeWav(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    // Writes the bytes lowest first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](std::uint32_t v) {
        const unsigned char b[4] = {
            static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
            static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](std::uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v),
                                    static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    const auto bytes = static_cast<std::uint32_t>(s_.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The size counts what follows this field: 100 samples make 200 data bytes, so 236 is written.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    for (double v : s_) {
        const double c = std::clamp(v, -1.0, 1.0);
        // The signed step keeps the two's complement bits: -0.5 becomes -16384, stored as 49152.
        // Without the clamp above, louder samples would wrap round to the opposite sign.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767))));
    }
    return std::fclose(f) == 0;
}

} // namespace mendora::synth
