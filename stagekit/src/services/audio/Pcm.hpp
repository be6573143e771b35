#pragma once
// Decoded sound: interleaved stereo float samples at the mixer's rate.

#include <vector>

namespace stagekit::audio {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

struct Pcm {
    std::vector<float> samples; // kChannels values per frame
    std::size_t frames() const { return samples.size() / kChannels; }
};

} // namespace stagekit::audio
