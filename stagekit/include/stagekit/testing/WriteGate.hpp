#pragma once
// WriteGate: holds the picture writer's thread inside a write (just before the rename) until a
// test opens it, so a test knows for certain that a write is still running, with no sleeps.
// The first write that reaches the gate stops there; later ones pass.

#include "stagekit/core/AtomicFile.hpp"
#include "stagekit/render/PictureWriter.hpp"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace stagekit::harness {

class WriteGate {
public:
    // Installs the gate; what runs before it (an extra step of the write) may be given.
    explicit WriteGate(std::function<void()> atTheGate = {}) : atTheGate_(std::move(atTheGate)) {
        AtomicFile::setBeforeRenameHook([this] { pass(); });
    }
    ~WriteGate() {
        open();
        // The writer's thread reads the hook: it is cleared only once every write has ended.
        PictureWriter::wait();
        AtomicFile::setBeforeRenameHook({});
    }
    WriteGate(const WriteGate&) = delete;
    WriteGate& operator=(const WriteGate&) = delete;

    // Blocks until a write has reached the gate.
    void waitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_; });
    }
    // Lets the held write (and every later one) go on.
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    void pass() {
        if (atTheGate_) atTheGate_();
        std::unique_lock lock(mutex_);
        if (held_) return; // only the first write stops
        held_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
    }

    std::function<void()> atTheGate_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool open_ = false;
};

} // namespace stagekit::harness
