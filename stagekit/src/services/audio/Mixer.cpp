#include "services/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>

namespace stagekit::audio {

bool Mixer::add(unsigned id, std::shared_ptr<const Pcm> sound, bool loop) {
    if (!sound || sound->frames() == 0 || voices_.size() >= kMaxVoices) return false;
    voices_.push_back({id, std::move(sound), 0, loop});
    return true;
}

void Mixer::stop(unsigned id) {
    // Removes every voice with this id; an unknown id changes nothing.
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Mixer::stopAll() {
    voices_.clear();
}

bool Mixer::isPlaying(unsigned id) const {
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * kChannels, 0.0f);
    for (Voice& v : voices_) {
        const std::size_t length = v.sound->frames();
        const float* samples = v.sound->samples.data();
        std::size_t done = 0;
        while (done < frames && v.frame < length) {
            const std::size_t n = std::min(frames - done, length - v.frame);
            const float* src = samples + v.frame * kChannels;
            float* dst = out + done * kChannels;
            for (std::size_t i = 0; i < n * kChannels; ++i) dst[i] += src[i] * volume_;
            done += n;
            v.frame += n;
            // A loop continues with its first frame in the same buffer: no gap at the seam.
            if (v.frame == length && v.loop) v.frame = 0;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.frame >= v.sound->frames(); });
    for (std::size_t i = 0; i < frames * kChannels; ++i) out[i] = softLimit(out[i] * kHeadroom);
}

float Mixer::softLimit(float x) {
    const float a = std::fabs(x);
    if (!(a > kKnee)) return x;
    // Above the knee u / (1 + u) starts with slope 1 (no corner where the line ends) and
    // approaches 1 slowly, so louder sums stay audibly louder instead of saturating; the last
    // step keeps absurd sums below full scale too.
    constexpr float kRoom = 1.0f - kKnee;
    const float u = (a - kKnee) / kRoom;
    const float y = kKnee + kRoom * (u / (1.0f + u));
    return std::copysign(std::min(y, std::nextafter(1.0f, 0.0f)), x);
}

} // namespace stagekit::audio
