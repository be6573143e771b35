#include "services/audio/SdlAudioBackend.hpp"

#include "services/audio/AudioDecoder.hpp"
#include "stagekit/Clock.hpp"
#include "stagekit/LoadStats.hpp"
#include "stagekit/Log.hpp"

#include <SDL.h>
#if STAGEKIT_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include <cstring>

namespace stagekit::audio {

namespace {
// Locks the device for the scope so the audio thread never sees the mixer half-changed.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

#if STAGEKIT_HAS_ALSA
// ALSA writes its own error lines to the standard error stream while SDL looks for a device
// (eight of them on a machine without a sound card) before our one "no audio device" line.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// SDL's drivers that write what they are given without playing it in real time.
bool keepsNoTime(const char* driver) {
    return driver && std::strcmp(driver, "disk") == 0;
}
} // namespace

SdlAudioBackend::SdlAudioBackend()
    : clockStart_(Clock::nowMicros()), starter_([this] { start(); }) {}

void SdlAudioBackend::start() {
    LoadStats::Scope timing(LoadStats::Kind::AudioStart);
    // SDL keeps its error text in storage of the calling thread, which it frees itself only
    // for threads it made: this one hands it back as it ends.
    struct ThreadStorage {
        ~ThreadStorage() { SDL_TLSCleanup(); }
    } storage;
#if STAGEKIT_HAS_ALSA
    // SDL loads the same libasound, so the handler set here is the one it sees.
    snd_lib_error_set_handler(&ignoreAlsaError);
#endif
    std::string error;
    if (!loadDecoder(error)) startErrors_ = "audio: " + error + "; sound effects are silent\n";
    // Only the audio part of SDL: the renderer starts and stops video on its own.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        startErrors_ += std::string("audio: no audio device (") + SDL_GetError() +
                        "); sound effects are silent";
        return;
    }
    sdlAudioStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants behind our back.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        startErrors_ += std::string("audio: no audio device (") + SDL_GetError() +
                        "); sound effects are silent";
        return;
    }
    // The device is paused until now, so its thread has not asked for frames yet.
    if (keepsNoTime(SDL_GetCurrentAudioDriver()))
        clocked_ = std::make_unique<ClockedOutput>(clockStart_);
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioBackend::waitStarted() {
    if (started_) return;
    starter_.join();
    started_ = true;
    if (pendingVolume_) {
        DeviceLock lock(mixerDevice());
        mixer_.setVolume(*pendingVolume_);
        pendingVolume_.reset();
    }
    std::size_t begin = 0;
    while (begin < startErrors_.size()) {
        const std::size_t end = startErrors_.find('\n', begin);
        SKLOG("%s", startErrors_.substr(begin, end - begin).c_str());
        begin = end == std::string::npos ? startErrors_.size() : end + 1;
    }
}

SdlAudioBackend::~SdlAudioBackend() {
    waitStarted();
    if (clocked_) {
        // Everything up to now reaches the device before it closes.
        catchUp();
        clocked_->close();
    }
    if (device_) SDL_CloseAudioDevice(device_);
    if (sdlAudioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels);
    if (backend->clocked_)
        backend->clocked_->fill(reinterpret_cast<float*>(stream), frames);
    else
        backend->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioBackend::catchUp() {
    if (clocked_) clocked_->mixUntil(mixer_, Clock::nowMicros());
}

std::shared_ptr<const Pcm> SdlAudioBackend::load(const std::string& path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    std::string error;
    LoadStats::Scope timing(LoadStats::Kind::Sound);
    auto pcm = decodeFile(path, error);
    if (!pcm) {
        // Not logged here: the engine says it once per file, with this reason.
        failures_[path] = "cannot decode " + path + ": " + error;
        return nullptr;
    }
    failures_.erase(path);
    auto shared = std::make_shared<const Pcm>(std::move(*pcm));
    cache_.emplace(path, shared);
    return shared;
}

std::string SdlAudioBackend::failureOf(const std::string& path) const {
    const auto it = failures_.find(path);
    return it == failures_.end() ? std::string() : it->second;
}

bool SdlAudioBackend::preload(const std::string& path) {
    waitStarted();
    return load(path) != nullptr;
}

void SdlAudioBackend::unload(const std::string& path) {
    cache_.erase(path); // the cache is the main thread's alone
}

bool SdlAudioBackend::play(unsigned id, const std::string& path, bool loop) {
    waitStarted();
    auto sound = load(path);
    if (!sound) return false;
    if (!device_) return true; // silent: the effect "plays" without being heard
    catchUp();
    DeviceLock lock(mixerDevice());
    if (!mixer_.add(id, std::move(sound), loop)) SKLOG("audio: too many effects at once");
    return true;
}

void SdlAudioBackend::stop(unsigned id) {
    if (!started_) return; // nothing plays before the first play, which waits for the start
    catchUp();
    DeviceLock lock(mixerDevice());
    mixer_.stop(id);
}

void SdlAudioBackend::stopAll() {
    if (!started_) return;
    catchUp();
    DeviceLock lock(mixerDevice());
    mixer_.stopAll();
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    // The volume waits for the start, not its caller (the engine sets it as it makes the back
    // end, which would otherwise wait for the whole start at once).
    if (!started_) {
        pendingVolume_ = volume;
        return;
    }
    catchUp();
    DeviceLock lock(mixerDevice());
    mixer_.setVolume(volume);
}

} // namespace stagekit::audio
