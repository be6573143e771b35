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
    // The sum of the voices is scaled by the headroom, so that two effects at full scale
    // together still fit; what rises above the knee is rounded off towards full scale without
    // ever reaching it. A hard clamp there flattens the tops of overlapping voices, which is
    // heard as a crackle. Below the knee the output is the scaled sum exactly.
    static constexpr float kHeadroom = 0.5f;
    static constexpr float kKnee = 0.75f;
    // The output sample for a scaled sum: itself up to the knee, then a smooth curve (its
    // slope continuous at the knee) that stays below 1 in magnitude.
    static float softLimit(float x);

    // Starts sound under id; false when the mixer is full or the sound is empty.
    bool add(unsigned id, std::shared_ptr<const Pcm> sound, bool loop);
    void stop(unsigned id);
    void stopAll();
    void setVolume(float volume) { volume_ = volume; }
    // Fills frames stereo frames of out with the mix (the voices' sum times the volume and the
    // headroom, softly limited); finished one-shot voices are dropped.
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
