#pragma once
// The real audio back end: decodes each file once (kept per path) and mixes the playing
// effects into an SDL audio device. Without an audio device it stays silent: effects still
// get ids, nothing is heard. On SDL's disk writer (SDL_AUDIODRIVER=disk, the file named by
// SDL_DISKAUDIOFILE) the mix is made in step with the engine's clock instead of when the
// device asks (ClockedOutput): the recording then holds every sound from the clock time it was
// played at, which with the test harness's clock is the frame it was played in. Its start (the
// decoder module, SDL audio, the device) runs on a thread of its own from the moment the back end
// is made, so a game that makes it early (AudioEngine::backend()) finds it ready at its first
// sound; the first call waits for it. Going away never waits for the start: a back end
// destroyed while its start still runs leaves the device to the starting thread, which closes
// it once it is done.

#include "services/audio/Pcm.hpp"
#include "stagekit/services/AudioBackend.hpp"

#include <cstdint>
#include <functional>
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

    // Starts of back ends (those let go included) whose thread has not finished.
    static int startsRunning();
    // Waits until no start runs (the process's exit does, see the constructor).
    static void waitForStarts();
    // For tests: called on the starting thread as each start begins ("begin") and once it
    // is over ("end": it no longer counts as running and closed what it opened when its
    // back end had already gone).
    using StartHook = std::function<void(const char* moment)>;
    static void setStartHook(StartHook hook);
    // For tests: called on the back end's thread before it decodes a file asked for ahead,
    // with a question that is true while a play waits for that file.
    using DecodeHook =
        std::function<void(const std::string& path, const std::function<bool()>& playWaits)>;
    static void setDecodeHook(DecodeHook hook);

private:
    // What the starting thread opens and the audio thread mixes into; shared by the back end
    // and its starter, so that either may be the last to let it go.
    struct Device;
    // The starting thread's work; it only records what went wrong (the log is the main
    // thread's).
    static void start(const std::shared_ptr<Device>& device);
    // Waits for the start once and logs its failures; every call that plays begins with it.
    void waitStarted();
    std::shared_ptr<const Pcm> load(const std::string& path);
    static void callback(void* device, std::uint8_t* stream, int bytes);
    // On a clocked output: the mix made up to the clock's now, so that what a call changes
    // starts at the right frame.
    void catchUp();
    // The device whose lock guards the mixer: none on a clocked output, whose mixer is the
    // main thread's alone (the device's thread may be waiting for frames under that lock).
    std::uint32_t mixerDevice() const;

    bool started_ = false;               // main thread: starter_ is joined
    std::optional<float> pendingVolume_; // main thread: set before the start was over
    std::shared_ptr<Device> device_;
    std::map<std::string, std::shared_ptr<const Pcm>> cache_;
    // Why each file that failed last time failed (the engine logs it, once per file).
    std::map<std::string, std::string> failures_;
    std::thread starter_; // the start, begun in the constructor
};

} // namespace stagekit::audio
