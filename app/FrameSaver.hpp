#pragma once
// Saves the frame just drawn as a PNG file.

#include <string>

namespace stagekit {
class GLContext;
}

namespace mendora::launcher {

// Writes the context's default framebuffer to path (RGB, as seen on screen). Returns an
// empty string or the error.
std::string saveFrame(stagekit::GLContext& context, const std::string& path);

} // namespace mendora::launcher
