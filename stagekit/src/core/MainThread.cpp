/*
 * Collects jobs under a mutex and runs them in posting order on whichever thread calls runPending;
 * empty functions are dropped on posting.
 */
#include "stagekit/core/MainThread.hpp"

#include <mutex>
#include <vector>

namespace stagekit {

namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> jobs; // guarded by mutex
};

Queue& queue() {
    static Queue q;
    return q;
}
} // namespace

void MainThread::post(std::function<void()> job) {
    if (!job) return;
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.jobs.push_back(std::move(job));
}

void MainThread::runPending() {
    std::vector<std::function<void()>> jobs;
    {
        Queue& q = queue();
        std::lock_guard lock(q.mutex);
        // Taking the whole list lets the jobs run unlocked, so a job may post another without
        // deadlock; that one waits for the next runPending.
        jobs.swap(q.jobs);
    }
    for (auto& job : jobs) job();
}

void MainThread::clear() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.jobs.clear();
}

} // namespace stagekit
