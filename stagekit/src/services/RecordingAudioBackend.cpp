/*
 * Plays no sound: each request is appended to a call list and shown to an optional hook, so a run
 * can be examined afterwards. Beside the list it keeps the sets of playing and looping ids, which
 * play(), the stop calls and finish() update. A play or preload succeeds exactly when the file
 * exists.
 */
#include "stagekit/services/RecordingAudioBackend.hpp"

#include "stagekit/core/FileUtils.hpp"

namespace stagekit {

void RecordingAudioBackend::record(Call call) {
    calls_.push_back(std::move(call));
    // A copy: the hook may make calls of its own, which grow the list.
    if (hook_) hook_(Call(calls_.back()));
}

bool RecordingAudioBackend::preload(const std::string& path) {
    const bool ok = FileUtils::isFileExist(path);
    record({Op::Preload, path, 0, false, 0, ok});
    return ok;
}

void RecordingAudioBackend::unload(const std::string& path) {
    record({Op::Unload, path, 0, false, 0, true});
}

bool RecordingAudioBackend::play(unsigned id, const std::string& path, bool loop) {
    const bool ok = FileUtils::isFileExist(path);
    record({Op::Play, path, id, loop, 0, ok});
    // record() has already run the hook, so during that call a new id is not yet in playing_.
    if (ok) {
        playing_.insert(id);
        if (loop) looping_.insert(id);
    }
    return ok;
}

void RecordingAudioBackend::stop(unsigned id) {
    record({Op::Stop, {}, id, false, 0, true});
    playing_.erase(id);
    looping_.erase(id);
}

void RecordingAudioBackend::stopAll() {
    record({Op::StopAll, {}, 0, false, 0, true});
    playing_.clear();
    looping_.clear();
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record({Op::EffectsVolume, {}, 0, false, volume, true});
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    record({Op::MusicVolume, {}, 0, false, volume, true});
}

// Matches the end of the path, so "a.mp3" counts both "fx/a.mp3" and "fx/ba.mp3"; plays that
// failed count too.
int RecordingAudioBackend::playCount(const std::string& suffix) const {
    int n = 0;
    for (const Call& c : calls_)
        if (c.op == Op::Play && c.path.size() >= suffix.size() &&
            c.path.compare(c.path.size() - suffix.size(), suffix.size(), suffix) == 0)
            ++n;
    return n;
}

// A loop has no natural end: its id stays until stop() or stopAll().
void RecordingAudioBackend::finish(unsigned id) {
    if (!looping_.count(id)) playing_.erase(id);
}

} // namespace stagekit
