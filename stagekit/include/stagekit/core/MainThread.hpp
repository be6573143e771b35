#pragma once
// Work handed to the engine's thread from anywhere: the platform's natives may arrive on other
// threads, while scenes, the scheduler and the tree are only safe on the engine's own.

#include <functional>

namespace stagekit {

class MainThread {
public:
    // Queues job to run on the engine's thread at the start of the next frame. Safe to call
    // from any thread; jobs run in the order they were posted.
    static void post(std::function<void()> job);
    // Runs the jobs queued so far (the director calls it at the start of every frame). Jobs
    // posted while they run wait for the next frame.
    static void runPending();
    // Drops the queued jobs (the engine's reset).
    static void clear();
};

} // namespace stagekit
