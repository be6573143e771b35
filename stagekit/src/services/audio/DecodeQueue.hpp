#pragma once
// DecodeQueue: the sound files waiting to be decoded off the main thread, and what their
// decoding gave. The main thread asks for files ahead of their first play (request) and takes
// a file's result when it plays it (claim); a worker thread decodes them in the order asked
// (serve). A play never waits for other files: a file still waiting is taken back and
// decoded by its caller, and only a file being decoded at that moment is waited for.

#include "services/audio/Pcm.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace stagekit::audio {

class DecodeQueue {
public:
    struct Result {
        std::shared_ptr<const Pcm> pcm; // null when the file could not be decoded
        std::string error;              // why not
        bool cutOff = false;            // the file was longer than an effect may be
    };
    using Decode = std::function<Result(const std::string& path)>;

    explicit DecodeQueue(Decode decode) : decode_(std::move(decode)) {}

    // Main thread: queues the file unless it is queued, being decoded or decoded already.
    void request(const std::string& path);
    // Main thread: the file's result if its decoding is over (waiting for it while the worker
    // decodes it now); nothing when it was not asked for or had not begun (it is then no
    // longer queued: the caller decodes it). A result is handed out once.
    std::optional<Result> claim(const std::string& path);
    // Main thread: forgets a queued file and a result not yet claimed.
    void forget(const std::string& path);
    // True while the file is queued or being decoded.
    bool pending(const std::string& path) const;
    // True while a claim waits for the file being decoded (a test holding a decode lets it
    // go then).
    bool claimWaiting() const;

    // Worker: decodes the queued files in order until stop().
    void serve();
    // Any thread: serve() returns after the file it decodes now.
    void stop();

private:
    const Decode decode_;
    mutable std::mutex lock_;
    std::condition_variable work_;     // a request or the stop
    std::condition_variable finished_; // a file's decoding is over
    std::deque<std::string> queue_;
    std::string current_; // being decoded (empty: none)
    int waiting_ = 0;     // claims waiting for current_
    std::map<std::string, Result> done_;
    bool stopped_ = false;
};

} // namespace stagekit::audio
