// PNG bytes (the render area's loader): any input must give an image within the size limit
// or nothing.
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Object.hpp"
#include "stagekit/render/Image.hpp"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace stagekit;
    static const bool quiet = [] {
        Log::setSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    if (Image* image = Image::createWithPngData(data, size)) {
        const int w = image->getWidth(), h = image->getHeight();
        if (w <= 0 || h <= 0 || w > Image::kMaxDimension || h > Image::kMaxDimension ||
            image->getData().size() != static_cast<std::size_t>(w) * h * 4)
            std::abort();
    }
    AutoreleasePool::instance().drain();
    return 0;
}
