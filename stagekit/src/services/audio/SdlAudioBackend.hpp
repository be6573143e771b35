#pragma once
// The real audio back end: decodes each file once (kept per path) and mixes the playing
// effects into an SDL audio device. Without an audio device it stays silent: effects still
// get ids, nothing is heard. On SDL's disk writer (SDL_AUDIODRIVER=disk, the file named by
// SDL_DISKAUDIOFILE) the mix is made in step with the engine's clock instead of when the
// device asks (ClockedOutput): the recording then holds every sound from the clock time it was
// played at, which with the test harness's clock is the frame it was played in. Its start (the
// decoder module, SDL audio, the device) runs on a thread of its own from the moment the back end
// is made, so a game that makes it early (AudioEngine::backend()) finds it ready at its first
// sound; the first call waits for it.

#include "services/audio/ClockedOutput.hpp"
#include "services/audio/Mixer.hpp"
#include "stagekit/AudioBackend.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace stagekit::audio {

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;

    bool preload(const std::string& path) override;
    void unload(const std::string& path) override;
    bool play(unsigned id, const std::string& path, bool loop) override;
    void stop(unsigned id) override;
    void stopAll() override;
    void setEffectsVolume(float volume) override;
    void setMusicVolume(float) override {} // the game plays no music
    std::string failureOf(const std::string& path) const override;

private:
    // The starting thread's work; it only records what went wrong (the log is the main
    // thread's).
    void start();
    // Waits for the start once and logs its failures; every public call begins with it.
    void waitStarted();
    std::shared_ptr<const Pcm> load(const std::string& path);
    static void callback(void* self, std::uint8_t* stream, int bytes);
    // On a clocked output: the mix made up to the clock's now, so that what a call changes
    // starts at the right frame.
    void catchUp();
    // The device whose lock guards the mixer: none on a clocked output, whose mixer is the
    // main thread's alone (the device's thread may be waiting for frames under that lock).
    std::uint32_t mixerDevice() const { return clocked_ ? 0 : device_; }

    bool started_ = false;               // main thread: starter_ is joined
    std::optional<float> pendingVolume_; // main thread: set before the start was over
    std::string startErrors_;  // written by the starter before it ends, read after the join
    std::uint32_t device_ = 0; // 0: no device, silent
    bool sdlAudioStarted_ = false;
    std::map<std::string, std::shared_ptr<const Pcm>> cache_;
    // Why each file that failed last time failed (the engine logs it, once per file).
    std::map<std::string, std::string> failures_;
    Mixer mixer_; // touched by the audio thread: only under the device lock
    // The clock time of the first frame of a clocked output (read as the back end is made).
    const std::int64_t clockStart_;
    // Made by the starter, before the device runs, when the device keeps no time of its own.
    std::unique_ptr<ClockedOutput> clocked_;
    // Last: the thread starts when it is made and uses every member above.
    std::thread starter_;
};

} // namespace stagekit::audio
