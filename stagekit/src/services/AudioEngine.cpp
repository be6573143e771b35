#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/core/ResettableInstance.hpp"

#include "services/audio/SdlAudioBackend.hpp"
#include "stagekit/core/BadFiles.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Log.hpp"

#include <atomic>
#include <cmath>

namespace stagekit {

namespace {

// Ids stay unique across engine resets: an id kept by a scene can never name a later effect.
unsigned nextEffectId() {
    static std::atomic<unsigned> counter{0};
    unsigned id = ++counter;
    if (id == 0) id = ++counter; // after wrapping around, 0 stays "no effect"
    return id;
}

// Volumes live in [0, 1]; the game passes 10.0 for "on", which is full volume.
float limitVolume(float v) {
    if (!(v > 0)) return 0; // also NaN
    return v > 1 ? 1.0f : v;
}

// Not reset with the engine: a test harness installs it once for the whole process.
AudioEngine::BackendFactory& defaultFactory() {
    static AudioEngine::BackendFactory factory;
    return factory;
}

} // namespace

AudioEngine* AudioEngine::getInstance() {
    return ResettableInstance<AudioEngine>::get(
        [] { return std::unique_ptr<AudioEngine>(new AudioEngine()); });
}

std::unique_ptr<AudioBackend> AudioEngine::createDefaultBackend() {
    if (defaultFactory()) return defaultFactory()();
    return std::make_unique<audio::SdlAudioBackend>();
}

void AudioEngine::setDefaultBackendFactory(BackendFactory factory) {
    defaultFactory() = std::move(factory);
}

bool AudioEngine::startInFlight() {
    return audio::SdlAudioBackend::startsRunning() > 0;
}

void AudioEngine::waitForStarts() {
    audio::SdlAudioBackend::waitForStarts();
}

AudioBackend* AudioEngine::backend() {
    if (!backend_) setBackend(createDefaultBackend());
    return backend_.get();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    if (backend_) {
        backend_->setEffectsVolume(effectsVolume_);
        backend_->setMusicVolume(musicVolume_);
    }
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    const unsigned id = nextEffectId();
    const std::string path = FileUtils::fullPathForFilename(file);
    if (!backend()->play(id, path, loop)) {
        // One line per bad file, however often the game plays it.
        const std::string why = backend()->failureOf(path);
        BadFiles::report(path, "audio: cannot play effect " + file +
                                   (why.empty() ? "" : " (" + why + ")"));
        return 0;
    }
    BadFiles::loaded(path);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    if (id != 0) backend()->stop(id);
}

void AudioEngine::stopAllEffects() {
    backend()->stopAll();
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (!backend()->preload(FileUtils::fullPathForFilename(file)))
        SKLOG("audio: cannot preload effect %s", file.c_str());
}

void AudioEngine::unloadEffect(const std::string& file) {
    backend()->unload(FileUtils::fullPathForFilename(file));
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = limitVolume(volume);
    backend()->setEffectsVolume(effectsVolume_);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = limitVolume(volume);
    backend()->setMusicVolume(musicVolume_);
}

} // namespace stagekit
