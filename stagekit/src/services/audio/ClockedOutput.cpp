#include "services/audio/ClockedOutput.hpp"

#include "stagekit/core/Log.hpp"

#include <algorithm>
#include <chrono>

namespace stagekit::audio {

namespace {
// Frames mixed per step, so the scratch buffer stays small however long the gap between calls.
constexpr std::size_t kChunkFrames = 4096;
// Beyond the time the queued frames take to play, how long close() waits for the device.
constexpr auto kCloseGrace = std::chrono::seconds(2);
// At most this much is mixed at one call: a clock that jumps far (a clock source replaced
// under a running back end) must not queue hours of frames.
constexpr std::uint64_t kMaxGapFrames = std::uint64_t{60} * kSampleRate;
} // namespace

void ClockedOutput::mixUntil(Mixer& mixer, std::int64_t nowMicros) {
    if (nowMicros <= start_) return;
    // Frame n plays at start + n / rate: the frames whose time has come are those below this.
    const auto due = static_cast<std::uint64_t>((nowMicros - start_) * kSampleRate / 1000000);
    if (due > mixed_ + kMaxGapFrames) {
        SKLOG("audio: the clock jumped %.1f s ahead; the output skips to its last minute",
              static_cast<double>(due - mixed_) / kSampleRate);
        mixed_ = due - kMaxGapFrames;
    }
    while (mixed_ < due) {
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(due - mixed_, kChunkFrames));
        scratch_.resize(n * kChannels);
        mixer.mix(scratch_.data(), n);
        {
            std::lock_guard<std::mutex> hold(lock_);
            queue_.insert(queue_.end(), scratch_.begin(), scratch_.end());
        }
        mixed_ += n;
        changed_.notify_all();
    }
}

void ClockedOutput::fill(float* out, std::size_t frames) {
    const std::size_t want = frames * kChannels;
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [&] { return closed_ || queue_.size() >= want; });
    const std::size_t n = std::min(want, queue_.size());
    std::copy_n(queue_.begin(), n, out);
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
    std::fill(out + n, out + want, 0.0f);
    if (queue_.empty()) changed_.notify_all(); // close() waits for this
}

void ClockedOutput::close() {
    std::unique_lock<std::mutex> hold(lock_);
    closed_ = true;
    changed_.notify_all();
    const auto playing = std::chrono::microseconds(
        static_cast<std::int64_t>(queue_.size() / kChannels) * 1000000 / kSampleRate);
    changed_.wait_for(hold, playing + kCloseGrace, [&] { return queue_.empty(); });
}

} // namespace stagekit::audio
