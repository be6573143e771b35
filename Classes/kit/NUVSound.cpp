/*
 * Passes each sound-effect call on to the shared audio engine and keeps no state of its own; the
 * short play form means no looping.
 */
#include "kit/NUVSound.hpp"

#include "stagekit/services/AudioEngine.hpp"

using stagekit::AudioEngine;

unsigned NUVSound::playEffect(const std::string& file) {
    return playEffect(file, false);
}

unsigned NUVSound::playEffect(const std::string& file, bool loop) {
    return AudioEngine::getInstance()->playEffect(file, loop);
}

void NUVSound::stopEffect(unsigned id) {
    AudioEngine::getInstance()->stopEffect(id);
}

void NUVSound::stopAllEffects() {
    AudioEngine::getInstance()->stopAllEffects();
}
