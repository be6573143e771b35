#include "services/audio/SdlAudioBackend.hpp"

#include "services/audio/AudioDecoder.hpp"
#include "services/audio/ClockedOutput.hpp"
#include "services/audio/DecodeQueue.hpp"
#include "services/audio/Mixer.hpp"
#include "stagekit/core/Clock.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/LoadStats.hpp"
#include "stagekit/core/Log.hpp"

#include <SDL.h>
#if STAGEKIT_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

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

// Serialises SDL's audio start and stop across back ends: SDL's initialisation is not
// thread-safe, and the start of a back end that was let go may still be running when the
// next back end starts.
std::mutex& sdlAudioLock() {
    static std::mutex lock;
    return lock;
}

std::atomic<int> runningStarts{0};

// Told when the last running start ends (startsDone() waits for it).
std::mutex& startsLock() {
    static std::mutex lock;
    return lock;
}
std::condition_variable& startsEnded() {
    static std::condition_variable ended;
    return ended;
}

// One file decoded for the mixer; it logs nothing (it may run on the back end's thread).
DecodeQueue::Result decodeForMixer(const std::string& path) {
    DecodeQueue::Result out;
    auto pcm = decodeFile(path, out.error, kMaxDecodedFrames, &out.cutOff);
    if (pcm) out.pcm = std::make_shared<const Pcm>(std::move(*pcm));
    return out;
}

// The tests' hold on the decoding ahead (see setDecodeHook); read as each file begins.
std::mutex& decodeHookLock() {
    static std::mutex lock;
    return lock;
}
SdlAudioBackend::DecodeHook& decodeHook() {
    static SdlAudioBackend::DecodeHook hook;
    return hook;
}

// Each back end takes a copy as it is made: a test may change it while starts run.
SdlAudioBackend::StartHook& startHook() {
    static SdlAudioBackend::StartHook hook;
    return hook;
}
} // namespace

struct SdlAudioBackend::Device {
    explicit Device(std::int64_t startMicros)
        : clockStart(startMicros), decodes([this](const std::string& path) {
              SdlAudioBackend::DecodeHook hook;
              {
                  std::lock_guard<std::mutex> l(decodeHookLock());
                  hook = decodeHook();
              }
              if (hook) hook(path, [this] { return decodes.claimWaiting(); });
              return decodeForMixer(path);
          }) {}

    std::mutex lock; // guards over and abandoned
    std::condition_variable overSet;
    bool over = false;      // the start is done
    bool abandoned = false; // the back end went before the start was over
    std::string errors;     // written by the starter before it is over, read after
    SDL_AudioDeviceID id = 0;
    bool sdlAudioStarted = false;
    Mixer mixer; // touched by the audio thread: only under the device lock
    // The clock time of the first frame of a clocked output (read as the back end is made).
    const std::int64_t clockStart;
    // Made by the starter, before the device runs, when the device keeps no time of its own.
    std::unique_ptr<ClockedOutput> clocked;
    // The files asked for ahead of their play; the starting thread decodes them once the
    // start is over (the decoder module is loaded by then).
    DecodeQueue decodes;

    // Closes the device and SDL's audio, once no one plays into it any more.
    void close() {
        // A device that keeps no time waits for frames: it is told that none come.
        if (clocked) clocked->close();
        std::lock_guard<std::mutex> sdl(sdlAudioLock());
        if (id) SDL_CloseAudioDevice(id);
        if (sdlAudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        id = 0;
        sdlAudioStarted = false;
    }
    // True once the back end has gone: the start stops where it is.
    bool gone() {
        std::lock_guard<std::mutex> l(lock);
        return abandoned;
    }
};

int SdlAudioBackend::startsRunning() {
    return runningStarts.load();
}

void SdlAudioBackend::waitForStarts() {
    std::unique_lock<std::mutex> lock(startsLock());
    startsEnded().wait(lock, [] { return runningStarts.load() == 0; });
}

void SdlAudioBackend::setStartHook(StartHook hook) {
    startHook() = std::move(hook);
}

void SdlAudioBackend::setDecodeHook(DecodeHook hook) {
    std::lock_guard<std::mutex> l(decodeHookLock());
    decodeHook() = std::move(hook);
}

SdlAudioBackend::SdlAudioBackend() : device_(std::make_shared<Device>(Clock::nowMicros())) {
    // SDL's audio start brings up its event part, which would put in SDL's own SIGINT and
    // SIGTERM handlers: they turn the signals into quit events that only an SDL event loop
    // reads, so a program without one (headless, tests) could no longer be stopped. The
    // process's signals are its owner's; an owner that wants SDL's handlers says so with a
    // hint of a higher priority.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
    // The process's exit waits for a start that is still running (its handler, put in after
    // the sanitizers' own, runs before their leak check, which must not scan the process
    // while another thread loads libraries). The C library's exit would wait anyway for a
    // start loading its libraries; the launcher leaves without it (app/ProcessEnd.cpp).
    static const bool exitWaits = [] {
        startsLock();
        startsEnded();
        return std::atexit(&SdlAudioBackend::waitForStarts) == 0;
    }();
    (void)exitWaits;
    {
        // counted here, so a start is never missed before its thread runs
        std::lock_guard<std::mutex> lock(startsLock());
        ++runningStarts;
    }
    starter_ = std::thread([device = device_, hook = startHook()] {
        if (hook) hook("begin");
        start(device);
        {
            // Told under the lock: the waiter cannot return (and the exit go on to destroy
            // the lock) before this is done with it.
            std::lock_guard<std::mutex> lock(startsLock());
            --runningStarts;
            startsEnded().notify_all();
        }
        if (hook) hook("end");
        // The thread stays for the decoding of the sounds asked for ahead, until its back end
        // goes (one that went during the start has nothing to decode for).
        if (!device->gone()) device->decodes.serve();
    });
}

void SdlAudioBackend::start(const std::shared_ptr<Device>& device) {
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
    std::string errors;
    std::string error;
    if (!loadDecoder(error)) errors = "audio: " + error + "; sound effects are silent\n";
    {
        std::lock_guard<std::mutex> sdl(sdlAudioLock());
        // A back end that went during the decoder's loading opens no device at all.
        if (!device->gone()) {
            // Only the audio part of SDL: the renderer starts and stops video on its own.
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                errors += std::string("audio: no audio device (") + SDL_GetError() +
                          "); sound effects are silent";
            } else {
                device->sdlAudioStarted = true;
                SDL_AudioSpec want{};
                want.freq = kSampleRate;
                want.format = AUDIO_F32SYS;
                want.channels = kChannels;
                want.samples = 1024;
                want.callback = &SdlAudioBackend::callback;
                want.userdata = device.get();
                SDL_AudioSpec have{};
                // No allowed changes: SDL converts to whatever the hardware wants behind our
                // back.
                device->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
                if (device->id == 0) {
                    errors += std::string("audio: no audio device (") + SDL_GetError() +
                              "); sound effects are silent";
                } else {
                    // The device is paused until now, so its thread has not asked for frames.
                    if (keepsNoTime(SDL_GetCurrentAudioDriver()))
                        device->clocked = std::make_unique<ClockedOutput>(device->clockStart);
                    SDL_PauseAudioDevice(device->id, 0);
                }
            }
        }
    }
    bool abandoned = false;
    {
        std::lock_guard<std::mutex> l(device->lock);
        device->errors = std::move(errors);
        device->over = true;
        abandoned = device->abandoned;
        device->overSet.notify_all();
    }
    // Nobody will play into it: the device goes with the start.
    if (abandoned) device->close();
}

void SdlAudioBackend::waitStarted() {
    if (started_) return;
    {
        std::unique_lock<std::mutex> l(device_->lock);
        device_->overSet.wait(l, [&] { return device_->over; });
    }
    started_ = true;
    if (pendingVolume_) {
        DeviceLock lock(mixerDevice());
        device_->mixer.setVolume(*pendingVolume_);
        pendingVolume_.reset();
    }
    const std::string& errors = device_->errors;
    std::size_t begin = 0;
    while (begin < errors.size()) {
        const std::size_t end = errors.find('\n', begin);
        SKLOG("%s", errors.substr(begin, end - begin).c_str());
        begin = end == std::string::npos ? errors.size() : end + 1;
    }
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!started_) {
        std::unique_lock<std::mutex> l(device_->lock);
        if (!device_->over) {
            // Still starting (loading the decoder, probing the device): the starter closes
            // what it opens when it is done, and this returns at once.
            device_->abandoned = true;
            l.unlock();
            starter_.detach();
            return;
        }
        l.unlock();
        // Done but never waited for: nothing played, so its failures are not worth a line.
        started_ = true;
    }
    // The thread decodes at most the file it has begun.
    device_->decodes.stop();
    starter_.join();
    // Everything up to now reaches a clocked device before it closes.
    catchUp();
    device_->close();
}

void SdlAudioBackend::callback(void* device, std::uint8_t* stream, int bytes) {
    auto* d = static_cast<Device*>(device);
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels);
    if (d->clocked)
        d->clocked->fill(reinterpret_cast<float*>(stream), frames);
    else
        d->mixer.mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioBackend::catchUp() {
    if (device_->clocked) device_->clocked->mixUntil(device_->mixer, Clock::nowMicros());
}

std::uint32_t SdlAudioBackend::mixerDevice() const {
    return device_->clocked ? 0 : device_->id;
}

std::shared_ptr<const Pcm> SdlAudioBackend::load(const std::string& path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    // Asked for ahead: its result, waiting only while the thread decodes this very file.
    std::optional<DecodeQueue::Result> result = device_->decodes.claim(path);
    if (!result) {
        LoadStats::Scope timing(LoadStats::Kind::Sound);
        result = decodeForMixer(path);
    }
    if (result->cutOff) SKLOG("audio: %s is longer than an effect may be; cut off", path.c_str());
    if (!result->pcm) {
        // Not logged here: the engine says it once per file, with this reason.
        failures_[path] = "cannot decode " + path + ": " + result->error;
        return nullptr;
    }
    failures_.erase(path);
    cache_.emplace(path, result->pcm);
    return result->pcm;
}

std::string SdlAudioBackend::failureOf(const std::string& path) const {
    const auto it = failures_.find(path);
    return it == failures_.end() ? std::string() : it->second;
}

bool SdlAudioBackend::preload(const std::string& path) {
    // Waits for nothing: the back end's thread decodes it once its start is over, and the
    // first play takes the result. A file that is not there fails as a play of it would:
    // after the start, whose lines come before the failure's.
    if (cache_.count(path)) return true;
    if (!FileUtils::isFileExist(path)) {
        waitStarted();
        return load(path) != nullptr;
    }
    device_->decodes.request(path);
    return true;
}

void SdlAudioBackend::unload(const std::string& path) {
    cache_.erase(path); // the cache is the main thread's alone
    device_->decodes.forget(path);
}

bool SdlAudioBackend::play(unsigned id, const std::string& path, bool loop) {
    waitStarted();
    auto sound = load(path);
    if (!sound) return false;
    if (!device_->id) return true; // silent: the effect "plays" without being heard
    catchUp();
    DeviceLock lock(mixerDevice());
    if (!device_->mixer.add(id, std::move(sound), loop)) SKLOG("audio: too many effects at once");
    return true;
}

void SdlAudioBackend::stop(unsigned id) {
    if (!started_) return; // nothing plays before the first play, which waits for the start
    catchUp();
    DeviceLock lock(mixerDevice());
    device_->mixer.stop(id);
}

void SdlAudioBackend::stopAll() {
    if (!started_) return;
    catchUp();
    DeviceLock lock(mixerDevice());
    device_->mixer.stopAll();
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
    device_->mixer.setVolume(volume);
}

} // namespace stagekit::audio
