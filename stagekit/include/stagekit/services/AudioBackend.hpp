#pragma once
// AudioBackend: what the audio engine plays through. The engine hands it full paths, ids it
// has made and volumes already limited to [0, 1].

#include <string>

namespace stagekit {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Loads and keeps the decoded sound, or starts its decoding beside the caller for the
    // first play to take (the real back end); false when the file cannot be read or decoded
    // (known at once, or only at the play when it is decoded beside the caller).
    virtual bool preload(const std::string& path) = 0;
    // Forgets the decoded sound (effects already playing finish).
    virtual void unload(const std::string& path) = 0;
    // Starts the sound under id, once or looping until stopped; false when it cannot play.
    virtual bool play(unsigned id, const std::string& path, bool loop) = 0;
    // Stops one effect; unknown and finished ids are ignored.
    virtual void stop(unsigned id) = 0;
    virtual void stopAll() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
    // Why the last preload or play of path failed, when the back end knows (empty otherwise);
    // the engine puts it in its one line about the file.
    virtual std::string failureOf(const std::string& path) const {
        (void)path;
        return {};
    }
};

} // namespace stagekit
