/*
 * Passes encoded pictures to a few worker threads and their results back. A job shares ownership
 * of its PendingPicture with the caller; a worker takes the oldest job, decodes it and publishes
 * the result under the picture's own mutex, on which wait blocks. The queue has a separate mutex,
 * so waiting for one picture does not hold up the others.
 */
#include "render/DecodePool.hpp"

#include "stagekit/core/LoadStats.hpp"

#include <algorithm>
#include <deque>
#include <thread>

namespace stagekit {

namespace {
struct Job {
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<PendingPicture> picture;
};

// Decodes bytes into picture and marks it done.
void decodeInto(const std::vector<std::uint8_t>& bytes, PendingPicture& picture) {
    // Decoding fills locals, so the picture's mutex is held only for the moves below. After a
    // failed decode the coverage stays as constructed and done is still set, so a waiter wakes
    // either way.
    png::Pixels pixels;
    TexelCoverage coverage;
    std::string error;
    {
        LoadStats::Scope timing(LoadStats::Kind::PictureDecode);
        if (png::decode(bytes.data(), bytes.size(), pixels, error))
            coverage = TexelCoverage::measure(pixels.rgba.data(), pixels.width, pixels.height);
    }
    {
        std::lock_guard<std::mutex> lock(picture.mutex);
        picture.pixels = std::move(pixels);
        picture.coverage = std::move(coverage);
        picture.error = std::move(error);
        picture.done = true;
    }
    picture.decoded.notify_all();
}

class Pool {
public:
    Pool() {
        // A few threads: the GL driver's own threads need the rest of the machine.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        // hardware_concurrency may report 0, which the floor of 2 turns into one thread; 4 cores
        // give 3 threads, 8 give 4.
        const unsigned count = std::min(4u, cores - 1);
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    void push(Job job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void work() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                // Tested before the queue is: jobs still queued at shutdown are dropped, and the
                // join waits only for decodes under way.
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            decodeInto(job.bytes, *job.picture);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_; // last: they use the members above
};

Pool& pool() {
    // Built by the first push, so pictures merely kept for later start no threads.
    static Pool p;
    return p;
}
} // namespace

std::shared_ptr<PendingPicture> DecodePool::submit(std::vector<std::uint8_t> bytes, bool later) {
    auto picture = std::make_shared<PendingPicture>();
    if (later) {
        picture->kept = true;
        picture->bytes = std::move(bytes);
    } else {
        pool().push({std::move(bytes), picture});
    }
    return picture;
}

void DecodePool::wait(const std::shared_ptr<PendingPicture>& shared) {
    PendingPicture& picture = *shared;
    if (picture.kept) {
        // Queued now that it is needed: decoding stays on the decoding threads, as for the
        // pictures queued as they load.
        picture.kept = false;
        // With kept now false, another wait skips this branch and the picture is queued once.
        std::vector<std::uint8_t> bytes = std::move(picture.bytes);
        picture.bytes = {};
        pool().push({std::move(bytes), shared});
    }
    std::unique_lock<std::mutex> lock(picture.mutex);
    // The predicate lets a picture already decoded through at once.
    picture.decoded.wait(lock, [&] { return picture.done; });
}

} // namespace stagekit
