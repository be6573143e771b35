#pragma once
// RecordingAudioBackend: the audio back end of tests. It plays nothing and records every
// call with its arguments; an effect counts as playing until it is stopped or a test says
// that it has finished.

#include "stagekit/services/AudioBackend.hpp"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace stagekit {

class RecordingAudioBackend : public AudioBackend {
public:
    enum class Op { Preload, Unload, Play, Stop, StopAll, EffectsVolume, MusicVolume };
    struct Call {
        Op op;
        std::string path; // Preload, Unload, Play
        unsigned id = 0;  // Play, Stop
        bool loop = false;
        float volume = 0; // EffectsVolume, MusicVolume
        bool ok = true;   // Preload, Play: whether the file was there
        bool operator==(const Call&) const = default;
    };

    bool preload(const std::string& path) override;
    void unload(const std::string& path) override;
    // Succeeds when the file exists (the call is recorded either way).
    bool play(unsigned id, const std::string& path, bool loop) override;
    void stop(unsigned id) override;
    void stopAll() override;
    void setEffectsVolume(float volume) override;
    void setMusicVolume(float volume) override;

    const std::vector<Call>& calls() const { return calls_; }
    // The ids playing now (started, not stopped, not finished).
    const std::set<unsigned>& playing() const { return playing_; }
    // How many plays of a path (its file name or full path suffix) were asked for.
    int playCount(const std::string& pathSuffix) const;
    // A one-shot effect reached its end (looping effects never do).
    void finish(unsigned id);
    // Called with every call as it is recorded (empty: none), so that a test can look at the
    // game at the moment a sound starts or stops, in the middle of the code that asks for it.
    using Hook = std::function<void(const Call&)>;
    void setHook(Hook hook) { hook_ = std::move(hook); }

private:
    void record(Call call);
    Hook hook_;
    std::vector<Call> calls_;
    std::set<unsigned> playing_;
    std::set<unsigned> looping_;
};

} // namespace stagekit
