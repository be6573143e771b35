#include "stagekit/render/PictureWriter.hpp"

#include "stagekit/core/Director.hpp"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace stagekit {

// The writing thread's way to the write itself.
class PictureWriterThread {
public:
    static std::string write(const Image& image, const std::string& path, Image::Format format) {
        return PictureWriter::writeNow(image, path, format);
    }
};

namespace {

struct Job {
    Ref<Image> image; // released on the main thread only: the count is not atomic
    std::string path;
    Image::Format format;
    PictureWriter::Done done;
    bool finished = false;
    bool taken = false; // by takeWritten, once
};

// The queue and its thread. The thread starts with the first write and lives until the
// process ends; the last waits come from the engine's teardown, and the destructor (normal
// exit of a test binary) lets the thread finish what is queued and joins it.
class Writer {
public:
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        queued_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void save(std::unique_ptr<Job> job) {
        std::lock_guard lock(mutex_);
        dropFinished();
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        queued_.notify_all();
    }

    void wait(const std::string& path) {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [&] {
            for (const auto& job : jobs_)
                if (!job->finished && (path.empty() || job->path == path)) return false;
            return true;
        });
        dropFinished();
    }

    Image* takeWritten(const std::string& path) {
        std::lock_guard lock(mutex_);
        for (auto it = jobs_.rbegin(); it != jobs_.rend(); ++it) {
            Job& job = **it;
            if (job.path != path) continue;
            if (job.taken) return nullptr;
            job.taken = true;
            // Both threads only read the image; the writer converts its own copy.
            return job.image->asSaved(job.format);
        }
        return nullptr;
    }

    std::size_t pending() {
        std::lock_guard lock(mutex_);
        std::size_t count = 0;
        for (const auto& job : jobs_) count += job->finished ? 0 : 1;
        return count;
    }

private:
    // Finished jobs leave the queue on the main thread, which releases their images.
    void dropFinished() {
        while (!jobs_.empty() && jobs_.front()->finished) jobs_.pop_front();
    }

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            Job* next = nullptr;
            queued_.wait(lock, [&] {
                for (const auto& job : jobs_)
                    if (!job->finished) {
                        next = job.get();
                        return true;
                    }
                return stopping_;
            });
            if (!next) return;
            lock.unlock();
            // The job stays in the queue (not finished) while it is written, so nothing else
            // touches it; the image is only read.
            const std::string error =
                PictureWriterThread::write(*next->image, next->path, next->format);
            if (next->done) next->done(error);
            lock.lock();
            next->finished = true;
            ended_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable ended_;
    std::deque<std::unique_ptr<Job>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

Writer& writer() {
    static Writer instance;
    // Leaving the game (the engine's teardown) never leaves a saved picture half written.
    static const bool hooked = [] {
        Director::addResetHook([] { PictureWriter::wait(); });
        return true;
    }();
    (void)hooked;
    return instance;
}

} // namespace

void PictureWriter::save(Ref<Image> image, std::string path, Image::Format format, Done done) {
    auto job = std::make_unique<Job>();
    job->image = std::move(image);
    job->path = std::move(path);
    job->format = format;
    job->done = std::move(done);
    writer().save(std::move(job));
}

void PictureWriter::wait(const std::string& path) {
    writer().wait(path);
}

Image* PictureWriter::takeWritten(const std::string& path) {
    return writer().takeWritten(path);
}

std::string PictureWriter::writeNow(const Image& image, const std::string& path,
                                    Image::Format format) {
    return image.write(path, format, Image::Encoding::Small);
}

std::size_t PictureWriter::pending() {
    return writer().pending();
}

} // namespace stagekit
