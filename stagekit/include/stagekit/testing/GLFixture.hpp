#pragma once
// The engine harness with OpenGL ES 2.0 up: a headless context (one per process, frames of
// 320 x 480 pixels, so one pixel is one design point), the renderer and its draw hook, with
// frames drawn on demand (only those a test reads). A machine where no context can be made
// fails the test loudly instead of skipping it.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <cstdint>
#include <vector>

namespace stagekit {

class HeadlessContext;
class RenderTexture;

namespace harness {

class GLFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The process-wide headless context (made on first use), or null when none can be made.
    static HeadlessContext* context();
    // The pixel of the last frame at (x, y), counted from the bottom-left. Frames are drawn on
    // demand: the frame that is due is drawn first, from the scene as it stands now.
    Color4B framePixel(int x, int y) const;
    // The pixel of a render texture at texel (x, y), counted from the bottom-left.
    static Color4B texturePixel(RenderTexture* texture, int x, int y);
};

} // namespace harness
} // namespace stagekit
