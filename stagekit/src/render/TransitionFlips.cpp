/*
 * Turns the outgoing scene edge-on about an axis through the window's centre, then turns the
 * incoming one from edge-on to flat. The create overloads without an orientation pick a default
 * that fits the axis and pass it on to the full ones. drawEffect derives one angle from the
 * progress and sends each mesh point through rotate, so the picture stays a rigid plane.
 */
#include "stagekit/render/TransitionFlips.hpp"

#include <cmath>
#include <numbers>

namespace stagekit {

namespace {
// Both defaults turn in the positive direction, as drawEffect reverses only LeftOver and DownOver.
FlipOrientation defaultOrientation(FlipAxis axis) {
    return axis == FlipAxis::Y ? FlipOrientation::UpOver : FlipOrientation::RightOver;
}

// Rotates v by angle (radians) about the unit axis k (Rodrigues' formula).
Vec3 rotate(Vec3 v, Vec3 k, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const Vec3 cross{k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x};
    const float dot = k.x * v.x + k.y * v.y + k.z * v.z;
    return {v.x * c + cross.x * s + k.x * dot * (1 - c),
            v.y * c + cross.y * s + k.y * dot * (1 - c),
            v.z * c + cross.z * s + k.z * dot * (1 - c)};
}
} // namespace

TransitionFlip* TransitionFlip::create(float duration, Scene* incoming, FlipAxis axis) {
    return create(duration, incoming, axis, defaultOrientation(axis));
}

TransitionFlip* TransitionFlip::create(float duration, Scene* incoming, FlipAxis axis,
                                       FlipOrientation orientation) {
    return make<TransitionFlip>(duration, incoming, axis, orientation, false);
}

TransitionZoomFlip* TransitionZoomFlip::create(float duration, Scene* incoming, FlipAxis axis) {
    return create(duration, incoming, axis, defaultOrientation(axis));
}

TransitionZoomFlip* TransitionZoomFlip::create(float duration, Scene* incoming, FlipAxis axis,
                                               FlipOrientation orientation) {
    return make<TransitionZoomFlip>(duration, incoming, axis, orientation);
}

void TransitionFlip::drawEffect(float p) {
    const Size win = winSize();
    const float half = std::numbers::pi_v<float> / 2;
    // The outgoing scene turns from 0 to 90 degrees, then the incoming one from -90 to 0.
    const bool first = p < 0.5f;
    // At p = 0.25 this gives 45 degrees, at 0.75 it gives -45. The jump from 90 to -90 at the
    // middle goes unseen because the picture is edge-on there.
    const float angle = first ? 2 * p * half : -(2 * (1 - p)) * half;
    const bool reversed =
        orientation_ == FlipOrientation::LeftOver || orientation_ == FlipOrientation::DownOver;
    const float sign = reversed ? -1.0f : 1.0f;
    const float r2 = std::numbers::sqrt2_v<float> / 2;
    // FlipAxis::X turns about the vertical axis, so the picture moves sideways, and Y about the
    // horizontal one. The diagonal uses r2 for both parts to keep length 1, which rotate relies
    // on.
    const Vec3 axis = axis_ == FlipAxis::X   ? Vec3{0, 1, 0}
                      : axis_ == FlipAxis::Y ? Vec3{1, 0, 0}
                                             : Vec3{r2, r2, 0};
    // The zoom goes from 1 down to 0.5 at the middle and back to 1.
    const float zoom = zoom_ ? 1 - 0.5f * std::sin(std::numbers::pi_v<float> * p) : 1;
    Texture2D* picture = first ? outTexture() : inTexture();
    drawMesh(picture, 8, 8, [&](Vec2 unit, float& shade) {
        // Measured from the window's centre so that the turn leaves the centre in place; the
        // return value adds the centre back.
        const Vec3 v{(unit.x - 0.5f) * win.width * zoom, (unit.y - 0.5f) * win.height * zoom, 0};
        const Vec3 r = rotate(v, axis, sign * angle);
        // Turned away from the viewer means darker, as in light from the front.
        shade = 0.6f + 0.4f * std::cos(angle);
        return Vec3{r.x + win.width / 2, r.y + win.height / 2, r.z};
    });
}

} // namespace stagekit
