#pragma once
// DiskRecording: what the player hears, recorded, for tests that check sounds by their sound
// and not by the calls that asked for them. The audio engine's back end is replaced by the
// real one on SDL's disk writer (SDL_AUDIODRIVER=disk into a file of the test's), which mixes
// in step with the engine's clock; the harness moves that clock with its frames, so frame n of
// the recording is the mix at the clock time the recording began plus n / 44100 s, and a sound
// played in a frame (or in a touch between frames) starts at the frame of that clock time.
//
// The writer may put whole buffers of silence before the mix (while SDL opens the device), so
// the recording starts with a one-frame click played at its frame 0; finish() finds the click
// and counts from it.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stagekit {

class RecordingAudioBackend;

namespace harness {

class DiskRecording {
public:
    static constexpr int kRate = 44100;

    // Starts recording into a file in directory (which must exist); frame 0 is the clock's now.
    // The effects volume is set to 1.
    explicit DiskRecording(const std::string& directory);
    // Finishes the recording when the test did not.
    ~DiskRecording();
    DiskRecording(const DiskRecording&) = delete;
    DiskRecording& operator=(const DiskRecording&) = delete;

    // The recording's frame at a time of the engine's clock (microseconds), and at its now.
    std::int64_t frameAt(std::int64_t clockMicros) const;
    std::int64_t frameNow() const;

    // Ends the recording: the real back end closes (everything mixed up to the clock's now is
    // in the file), a new test recorder takes its place (returned; the audio engine owns it)
    // and the file is read back. Later calls return null.
    RecordingAudioBackend* finish();

    // After finish(): the frames recorded from frame 0 (the file's silence after the mix
    // included), and the sample of one channel (0 left, 1 right) of one frame.
    std::int64_t frames() const { return static_cast<std::int64_t>(samples_.size() / 2); }
    float sample(std::int64_t frame, int channel) const;
    // The loudest sample of frames [from, to) (0 for an empty span).
    float peak(std::int64_t from, std::int64_t to) const;
    // The first frame in [from, to) with a sample that is not 0, or -1.
    std::int64_t firstSound(std::int64_t from, std::int64_t to) const;

    // A sound the test expects to hear: a file as the game names it, from frame start, once or
    // looping, cut off at frame end (exclusive) when it was stopped.
    struct Voice {
        std::string file;
        std::int64_t start = 0;
        bool loop = false;
        std::int64_t end = std::numeric_limits<std::int64_t>::max();
    };
    // The largest difference over frames [from, to) between the recording and these voices
    // mixed as the engine mixes them (at volume 1, with its headroom and soft limit), the click
    // at frame 0 included. Infinity when the span reaches past the recording.
    float mismatch(std::int64_t from, std::int64_t to, const std::vector<Voice>& voices) const;
    // Frames of a sound file as the engine decodes it (0 when it cannot be decoded).
    std::int64_t length(const std::string& file) const;

private:
    // The decoded file (stereo), cached; an empty one when it cannot be decoded.
    const std::vector<float>& decoded(const std::string& file) const;

    std::string rawPath_;
    std::string clickPath_;
    std::int64_t startMicros_ = 0;
    bool finished_ = false;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment_;
    std::vector<float> samples_;
    mutable std::map<std::string, std::shared_ptr<std::vector<float>>> decoded_;
};

} // namespace harness
} // namespace stagekit
