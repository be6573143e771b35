#pragma once
// The real audio back end: decodes each file once (kept per path) and mixes the playing
// effects into an SDL audio device. Without an audio device it stays silent: effects still
// get ids, nothing is heard.

#include "services/audio/Mixer.hpp"
#include "stagekit/AudioBackend.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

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

private:
    std::shared_ptr<const Pcm> load(const std::string& path);
    static void callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0; // 0: no device, silent
    bool sdlAudioStarted_ = false;
    std::map<std::string, std::shared_ptr<const Pcm>> cache_;
    Mixer mixer_; // touched by the audio thread: only under the device lock
};

} // namespace stagekit::audio
