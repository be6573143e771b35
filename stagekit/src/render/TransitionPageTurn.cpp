#include "stagekit/render/TransitionPageTurn.hpp"

#include <cmath>
#include <numbers>

namespace stagekit {

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* incoming) {
    return make<TransitionPageTurn>(duration, incoming);
}

void TransitionPageTurn::drawEffect(float p) {
    const Size win = winSize();
    const float pi = std::numbers::pi_v<float>;
    const float radius = win.width / 8;
    drawWhole(inTexture(), {0.5f, 0.5f}, {win.width / 2, win.height / 2}, 1, 1, 0);
    // The fold line sweeps from the right edge until the whole page has rolled off the left.
    // It leans so the lower corner turns first, like a page lifted at its corner.
    const float lean = 0.3f;
    const float travel = win.width + pi * radius + lean * win.height;
    const float fold = win.width + lean * win.height / 2 - travel * p;
    drawMesh(outTexture(), 24, 12, [&](Vec2 unit, float& shade) {
        const float x = unit.x * win.width;
        const float y = unit.y * win.height;
        const float line = fold + lean * (y - win.height / 2);
        const float past = x - line;
        if (past <= 0) return Vec3{x, y, 0}; // still flat on the stack
        const float phi = past / radius;
        if (phi <= pi) {
            // Rolled around a cylinder lying on the fold line; its far half shows the back.
            shade = phi > pi / 2 ? 0.7f : 1 - 0.3f * phi / (pi / 2) * 0.5f;
            return Vec3{line + radius * std::sin(phi), y, radius * (1 - std::cos(phi))};
        }
        // Past the roll the page lies flat again, face down, on top.
        shade = 0.7f;
        return Vec3{line - (past - pi * radius), y, 2 * radius};
    });
}

} // namespace stagekit
