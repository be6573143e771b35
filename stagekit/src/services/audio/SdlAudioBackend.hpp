#pragma once
// The real audio back end: decodes each file once (kept per path) and mixes the playing
// effects into an SDL audio device. Without an audio device it stays silent: effects still
// get ids, nothing is heard. Its start (the decoder module, SDL audio, the device) runs on a
// thread of its own from the moment the back end is made, so a game that makes it early
// (AudioEngine::backend()) finds it ready at its first sound; the first call waits for it.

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

    bool started_ = false;               // main thread: starter_ is joined
    std::optional<float> pendingVolume_; // main thread: set before the start was over
    std::string startErrors_;  // written by the starter before it ends, read after the join
    std::uint32_t device_ = 0; // 0: no device, silent
    bool sdlAudioStarted_ = false;
    std::map<std::string, std::shared_ptr<const Pcm>> cache_;
    // Why each file that failed last time failed (the engine logs it, once per file).
    std::map<std::string, std::string> failures_;
    Mixer mixer_; // touched by the audio thread: only under the device lock
    // Last: the thread starts when it is made and uses every member above.
    std::thread starter_;
};

} // namespace stagekit::audio
