/*
 * Passes files from the thread that plays them to a decoding worker, with one lock over all shared
 * state. A path moves from queue_ to current_ to done_, and claim() removes it from the queue or
 * the results. serve() sleeps on work_ and claim() on finished_.
 */
#include "services/audio/DecodeQueue.hpp"

#include "stagekit/core/LoadStats.hpp"

#include <algorithm>

namespace stagekit::audio {

void DecodeQueue::request(const std::string& path) {
    std::lock_guard<std::mutex> l(lock_);
    if (current_ == path || done_.count(path) ||
        std::find(queue_.begin(), queue_.end(), path) != queue_.end())
        return;
    queue_.push_back(path);
    work_.notify_one();
}

std::optional<DecodeQueue::Result> DecodeQueue::claim(const std::string& path) {
    std::unique_lock<std::mutex> l(lock_);
    if (current_ == path) {
        // The main thread waits, but only for this one file.
        LoadStats::Scope waiting(LoadStats::Kind::SoundWait);
        ++waiting_;
        // Waits for current_ to change, not to be empty: the worker may have begun the next file
        // before this thread wakes.
        finished_.wait(l, [&] { return current_ != path; });
        --waiting_;
    }
    if (auto it = done_.find(path); it != done_.end()) {
        Result out = std::move(it->second);
        done_.erase(it);
        return out;
    }
    // Not begun (or forgotten meanwhile): the caller decodes it itself, so it leaves the queue.
    queue_.erase(std::remove(queue_.begin(), queue_.end(), path), queue_.end());
    return std::nullopt;
}

void DecodeQueue::forget(const std::string& path) {
    std::lock_guard<std::mutex> l(lock_);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), path), queue_.end());
    done_.erase(path);
}

bool DecodeQueue::pending(const std::string& path) const {
    std::lock_guard<std::mutex> l(lock_);
    return current_ == path || std::find(queue_.begin(), queue_.end(), path) != queue_.end();
}

bool DecodeQueue::claimWaiting() const {
    std::lock_guard<std::mutex> l(lock_);
    return waiting_ > 0;
}

void DecodeQueue::serve() {
    std::unique_lock<std::mutex> l(lock_);
    for (;;) {
        work_.wait(l, [&] { return stopped_ || !queue_.empty(); });
        // Tested before the queue is touched, so files still waiting at a stop stay undecoded.
        if (stopped_) return;
        current_ = queue_.front();
        queue_.pop_front();
        // The copy names the file while the lock is released, which lets other calls proceed
        // during a long decode.
        const std::string path = current_;
        l.unlock();
        Result result;
        {
            LoadStats::Scope timing(LoadStats::Kind::SoundDecode);
            result = decode_(path);
        }
        l.lock();
        // Stored under the same lock hold that clears current_, so a woken claim() finds the
        // result.
        done_[path] = std::move(result);
        current_.clear();
        finished_.notify_all();
    }
}

void DecodeQueue::stop() {
    std::lock_guard<std::mutex> l(lock_);
    stopped_ = true;
    work_.notify_all();
}

} // namespace stagekit::audio
