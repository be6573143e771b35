#include "TapTargets.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/render/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace mendora::monkey {

namespace {
// Enabled buttons and tools are what play is made of; disabled ones and pictures are still
// touched, only less often.
constexpr int kEnabledItemWeight = 6;
constexpr int kDisabledItemWeight = 1;
constexpr int kSpriteWeight = 1;

// The node's content rectangle in design space (the bounding box of its four corners), clipped
// to the window; false when nothing of it is in the window.
bool windowBox(const stagekit::Node& node, stagekit::Rect& out) {
    const stagekit::Size size = node.getContentSize();
    if (!(size.width > 0) || !(size.height > 0)) return false;
    const stagekit::Vec2 corners[] = {node.convertToWorldSpace({0, 0}),
                                      node.convertToWorldSpace({size.width, 0}),
                                      node.convertToWorldSpace({0, size.height}),
                                      node.convertToWorldSpace({size.width, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const stagekit::Vec2& c : corners) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return false;
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const stagekit::Size window = stagekit::Director::getInstance()->getWinSize();
    minX = std::max(minX, 0.0f);
    minY = std::max(minY, 0.0f);
    maxX = std::min(maxX, window.width);
    maxY = std::min(maxY, window.height);
    // A box thinner than a point is not something a finger finds.
    if (maxX - minX < 1 || maxY - minY < 1) return false;
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

void collect(const stagekit::Node& node, std::vector<TapTarget>& out) {
    if (!node.isVisible()) return;
    // Opacity is the node's own (menus pass theirs on): a transparent parent still shows its
    // children.
    const bool shown = node.getOpacity() > 0;
    stagekit::Rect box;
    if (const auto* item = dynamic_cast<const stagekit::MenuItem*>(&node)) {
        // The item's images are its children: the item is the target, not its pictures.
        if (shown && windowBox(node, box))
            out.push_back({box, item->isEnabled() ? kEnabledItemWeight : kDisabledItemWeight});
        return;
    }
    if (const auto* sprite = dynamic_cast<const stagekit::Sprite*>(&node)) {
        if (shown && sprite->getTexture() && windowBox(node, box))
            out.push_back({box, kSpriteWeight});
    }
    for (const stagekit::Ref<stagekit::Node>& child : node.getChildren()) collect(*child, out);
}
} // namespace

std::vector<TapTarget> findTapTargets(const stagekit::Node* root) {
    std::vector<TapTarget> targets;
    if (root) collect(*root, targets);
    return targets;
}

} // namespace mendora::monkey
