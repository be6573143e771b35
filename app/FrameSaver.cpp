#include "FrameSaver.hpp"

#include "stagekit/render/GLContext.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Renderer.hpp"

namespace mendora::launcher {

std::string saveFrame(stagekit::GLContext& context, const std::string& path) {
    if (stagekit::Renderer* renderer = stagekit::Renderer::getInstance()) renderer->flush();
    const stagekit::Size size = context.pixelSize();
    stagekit::Image* image = stagekit::Image::createWithRGBA(
        static_cast<int>(size.width), static_cast<int>(size.height), context.readFrame(), true);
    if (!image) return "the frame is empty";
    // The frame is stored premultiplied over black; RGB is exactly what the screen shows.
    // Saved fast: a run saves hundreds of frames, and encoding was most of its time.
    return image->saveToFile(path, stagekit::Image::Format::RGB, stagekit::Image::Encoding::Fast);
}

} // namespace mendora::launcher
