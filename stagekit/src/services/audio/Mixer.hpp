#pragma once
// Mixer: sums the playing effects into the output buffer. Not locked itself: the SDL back end
// calls it under the audio device's lock.

#include "services/audio/Pcm.hpp"

#include <memory>
#include <vector>

namespace stagekit::audio {

class Mixer {
public:
    // Voices beyond this many are refused (a runaway loop of plays cannot eat the CPU).
    static constexpr std::size_t kMaxVoices = 64;

    // Starts sound under id; false when the mixer is full or the sound is empty.
    bool add(unsigned id, std::shared_ptr<const Pcm> sound, bool loop);
    void stop(unsigned id);
    void stopAll();
    void setVolume(float volume) { volume_ = volume; }
    // Fills frames stereo frames of out with the mix; finished one-shot voices are dropped.
    void mix(float* out, std::size_t frames);
    bool isPlaying(unsigned id) const;
    std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        unsigned id;
        std::shared_ptr<const Pcm> sound; // shared: unloading a file never cuts a voice off
        std::size_t frame;
        bool loop;
    };
    std::vector<Voice> voices_;
    float volume_ = 1;
};

} // namespace stagekit::audio
