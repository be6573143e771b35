#pragma once
// AudioEngine: the sound effects of the game and the two volumes. Effects play through the
// installed back end; without one, the real back end (decoding with FFmpeg, playing with SDL
// audio) is made at the first call that needs it.

#include "stagekit/services/AudioBackend.hpp"

#include <functional>
#include <memory>
#include <string>

namespace stagekit {

class AudioEngine {
public:
    // The process-wide engine (reset by Director::reset()).
    static AudioEngine* getInstance();

    // Plays the effect file (a name in the asset directory or a full path) once or looping;
    // returns its id, unique for the process and never 0, or 0 when it cannot be played.
    unsigned playEffect(const std::string& file, bool loop = false);
    // Stops one effect; 0, unknown and finished ids do nothing.
    void stopEffect(unsigned id);
    void stopAllEffects();
    // Decodes the file ahead of its first play; the real back end decodes it on its own
    // thread and returns at once (a play that comes first waits for that one file only).
    void preloadEffect(const std::string& file);
    // Drops the decoded file.
    void unloadEffect(const std::string& file);
    // Volumes from 0 (silent) to 1 (full); larger values are full volume, smaller ones silent.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // Installs the back end (tests install a RecordingAudioBackend); it gets the current
    // volumes at once.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The back end in use, made now if none is installed.
    AudioBackend* backend();

    // Makes the default back end: the installed factory's, else the real one.
    static std::unique_ptr<AudioBackend> createDefaultBackend();
    using BackendFactory = std::function<std::unique_ptr<AudioBackend>()>;
    // Replaces the default back end for the rest of the process (also across
    // Director::reset()); test harnesses install one that makes a RecordingAudioBackend.
    // An empty function restores the real back end.
    static void setDefaultBackendFactory(BackendFactory factory);
    // True while the start of a real back end (its own thread: the decoder's libraries, the
    // device) is still running, also of one that was already let go. The process's normal
    // exit would wait for it: the C library's exit takes the dynamic loader's lock, which the
    // library loading holds.
    static bool startInFlight();
    // Waits until no such start runs. The process's exit waits too, before the sanitizers'
    // leak check: it must not scan the process while another thread loads libraries.
    static void waitForStarts();

private:
    AudioEngine() = default;
    std::unique_ptr<AudioBackend> backend_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

} // namespace stagekit
