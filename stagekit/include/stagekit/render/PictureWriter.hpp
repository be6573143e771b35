#pragma once
// PictureWriter: pictures saved as PNG off the main thread. One thread encodes and writes the
// pictures handed to it in the order they came, each through AtomicFile as Image::saveToFile
// does, so a reader sees the old file or the new one whole. A write to a path that is still
// queued waits for it first (Image::saveToFile does), and the engine's teardown waits for all,
// so leaving the game never leaves a picture half written. Main thread only, except done.

#include "stagekit/core/Ref.hpp"
#include "stagekit/render/Image.hpp"

#include <cstddef>
#include <functional>
#include <string>

namespace stagekit {

class PictureWriter {
public:
    // Runs on the writing thread once the write has ended: the error, or empty.
    using Done = std::function<void(const std::string& error)>;

    // Queues image to be saved at path in format. The writer holds the image until the write
    // has ended; nobody may change its pixels meanwhile.
    static void save(Ref<Image> image, std::string path, Image::Format format, Done done = {});
    // Blocks until every queued write to path has ended (with an empty path, every write).
    static void wait(const std::string& path = {});
    // The picture that the latest write to path queued since the last wait leaves in the
    // file, as a read of the file gives it (an auto-released image), while the write runs or
    // just after: the one reader that opens on a picture just saved takes it from memory
    // instead of reading the file back. Taken once: null for any later reader, which reads
    // the file.
    static Image* takeWritten(const std::string& path);
    // How many writes are queued or running.
    static std::size_t pending();

private:
    friend class PictureWriterThread;
    // The write itself, on the writing thread (it must not wait for the queue it serves).
    static std::string writeNow(const Image& image, const std::string& path, Image::Format format);
};

} // namespace stagekit
