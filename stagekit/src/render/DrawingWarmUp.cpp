#include "stagekit/render/DrawingWarmUp.hpp"

#include "stagekit/core/Ref.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"

#include <algorithm>

namespace stagekit {

namespace {
// Big enough that every sprite covers texels of its own (a draw the driver rasterises), small
// enough that the fill costs nothing.
constexpr float kPoints = 4;
} // namespace

void warmUpDrawing(const std::vector<Texture2D*>& textures) {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer || textures.empty()) return;
    const Ref<Scene> scene = Scene::create();
    for (Texture2D* texture : textures) {
        if (!texture) continue;
        Sprite* sprite = Sprite::createWithTexture(texture);
        if (!sprite) continue;
        const float side = float(std::max(texture->getPixelsWide(), texture->getPixelsHigh()));
        sprite->setScale(kPoints / side);
        sprite->setPosition(kPoints, kPoints);
        scene->addChild(sprite);
    }
    renderer->drawFrame(scene.get());
}

} // namespace stagekit
