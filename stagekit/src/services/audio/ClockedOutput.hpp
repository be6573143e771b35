#pragma once
// ClockedOutput: the output of an audio device that keeps no time of its own (SDL's disk
// writer, which writes whatever it is given as fast as it is given). The mix is made on the
// main thread in step with the engine's clock rather than when the device asks for it: frame
// n of the output is the mix at clock time start + n / rate, so a sound started at a clock
// time is in the recording from that frame on, however fast or slow the game's frames run.
// The device's thread takes the frames as they are made and waits for them.
//
// Threads: mixUntil() and close() on the main thread (which alone touches the mixer then),
// fill() on the device's thread; the queue between them has its own lock.

#include "services/audio/Mixer.hpp"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace stagekit::audio {

class ClockedOutput {
public:
    // startMicros: the clock time of the output's first frame.
    explicit ClockedOutput(std::int64_t startMicros) : start_(startMicros) {}

    // Main thread: mixes the frames from the last one mixed up to the clock time nowMicros
    // and queues them for the device (nothing when the clock has not passed a new frame).
    void mixUntil(Mixer& mixer, std::int64_t nowMicros);
    // Device thread: the next frames of the output, waited for until they are mixed; once
    // closed, what is left and then silence.
    void fill(float* out, std::size_t frames);
    // Main thread: no more frames come. Returns once the device has taken every queued frame,
    // or after a generous wait should the device have stopped asking.
    void close();

    // Frames mixed so far (main thread).
    std::uint64_t mixedFrames() const { return mixed_; }

private:
    const std::int64_t start_;
    std::uint64_t mixed_ = 0;    // main thread
    std::vector<float> scratch_; // main thread

    std::mutex lock_;
    std::condition_variable changed_; // frames queued, taken, or the output closed
    std::deque<float> queue_;         // under lock_
    bool closed_ = false;             // under lock_
};

} // namespace stagekit::audio
