// A mono sound being built sample by sample: tones, noise and envelopes mixed into a buffer,
// written as a 16-bit WAV file for the encoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mendora::synth {

inline constexpr int kRate = 44100;

class Sound {
public:
    explicit Sound(double seconds);

    // A bell-like tone: sine with a soft attack and an exponential decay, plus an overtone.
    void bell(double start, double freq, double length, double gain, double overtone = 0.3);
    // A tone whose pitch glides from f0 to f1, shaped by a short attack and a release.
    void glide(double start, double f0, double f1, double length, double gain);
    // Filtered noise burst (a breath or a soft "h").
    void breath(double start, double length, double gain, double brightness);
    // A sung vowel-like burst: a glottal pulse train at pitch f0 through two formants.
    void vowel(double start, double length, double f0Start, double f0End, double f1, double f2,
               double gain);

    // Fades the first and last milliseconds to silence so the sound starts, ends and loops
    // without a click.
    void softEdges(double ms);
    // Scales the sound so that its loudest sample reaches peak (0..1).
    void normalise(double peak);

    // Writes the sound as a 16-bit PCM mono WAV file; false when the file cannot be written.
    bool writeWav(const std::string& path) const;

private:
    std::vector<double> s_;
    std::uint32_t noise_ = 0x2545f491u; // a fixed seed: every build makes the same noise
    double nextNoise();
};

} // namespace mendora::synth
