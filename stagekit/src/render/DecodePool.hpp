#pragma once
// DecodePool: pictures decoded off the main thread. A few threads decode the PNG files handed
// to them in the order they come; the texture that needs the pixels waits for them at its
// first use (Texture2D). A scene's set-up therefore only reads its files, and its pictures
// decode side by side while it goes on.

#include "render/PngDecode.hpp"
#include "stagekit/render/TexelCoverage.hpp"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace stagekit {

// A picture on its way: done once a decoding thread has filled in pixels or error. A picture
// kept for later holds its file's bytes until the first wait queues them.
struct PendingPicture {
    std::mutex mutex;
    std::condition_variable decoded;
    bool done = false;
    png::Pixels pixels;
    TexelCoverage coverage; // of pixels, measured where they were decoded
    std::string error;
    // A picture not queued yet: its bytes, queued by the first wait (main thread only).
    bool kept = false;
    std::vector<std::uint8_t> bytes;
};

class DecodePool {
public:
    // Queues the bytes of a PNG file for decoding; with later, keeps them instead, and the
    // first wait queues them (a picture that is never shown is never decoded: frames drawn
    // on demand).
    static std::shared_ptr<PendingPicture> submit(std::vector<std::uint8_t> bytes,
                                                  bool later = false);
    // Waits until the picture is decoded (queueing a picture kept for later first).
    static void wait(const std::shared_ptr<PendingPicture>& picture);
};

} // namespace stagekit
