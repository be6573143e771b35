#include "stagekit/render/MovingStillLayer.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TexelCoverage.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <vector>

namespace stagekit {

namespace {

// The moving still layers on the stage (entered and not yet exited). Not owning: each takes
// itself out when it leaves the stage or goes.
std::vector<MovingStillLayer*>& onStage() {
    static std::vector<MovingStillLayer*> layers;
    return layers;
}

void leaveStage(MovingStillLayer* layer) {
    auto& layers = onStage();
    layers.erase(std::remove(layers.begin(), layers.end(), layer), layers.end());
}

// The box in the layer's points that the visible sprites under a node cover.
struct Bounds {
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    bool empty() const { return x0 > x1 || y0 > y1; }
};

// Grows box by what node and its children draw; toLayer maps node's parent to the layer.
void addBounds(const Node& node, const AffineTransform& toLayer, Bounds& box) {
    if (!node.isVisible()) return;
    const AffineTransform t = toLayer * node.nodeToParentTransform();
    const Size size = node.getContentSize();
    // A sprite at zero opacity draws nothing (a scratch parked off the screen once cleaned):
    // it must not stretch the copy.
    if (typeid(node) == typeid(Sprite) && node.getOpacity() > 0 && size.width > 0 &&
        size.height > 0) {
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height},
                                  Vec2{size.width, size.height}}) {
            const Vec2 p = t.apply(corner);
            box.x0 = std::min(box.x0, p.x);
            box.y0 = std::min(box.y0, p.y);
            box.x1 = std::max(box.x1, p.x);
            box.y1 = std::max(box.y1, p.y);
        }
    }
    for (const Ref<Node>& child : node.getChildren()) addBounds(*child, t, box);
}

} // namespace

MovingStillLayer* MovingStillLayer::create() {
    MovingStillLayer* layer = createAutoreleased<MovingStillLayer>();
    if (layer) layer->copiesOverClear_ = true;
    return layer;
}

MovingStillLayer::~MovingStillLayer() {
    leaveStage(this);
}

void MovingStillLayer::setCopyScale(float scale) {
    // The copy there is drawn no more; the next is made at the new scale.
    if (scale > 0 && std::isfinite(scale) && scale != copyScale_) {
        copyScale_ = scale;
        copiedLook_.clear();
        givenLook_.clear();
    }
}

void MovingStillLayer::onEnter() {
    StillLayer::onEnter();
    if (std::find(onStage().begin(), onStage().end(), this) == onStage().end())
        onStage().push_back(this);
}

void MovingStillLayer::onExit() {
    leaveStage(this);
    givenLook_.clear();
    StillLayer::onExit();
}

bool MovingStillLayer::shown() const {
    if (!isRunning()) return false;
    const Node* top = this;
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        top = n;
    }
    // A scene coming in or going out under a transition is drawn into the transition's
    // textures, where the layer draws its children: a copy made then would only cost the
    // transition's frames. The scene running gets its copy once the transition is over.
    return top == static_cast<const Node*>(Director::getInstance()->getRunningScene());
}

bool MovingStillLayer::frameLook(const Renderer& renderer) {
    // The copy is of the layer's own space: its transform to the target is no part of it.
    return describeChildren(renderer, renderer.currentTargetExtent(), nullptr, scratch_);
}

void MovingStillLayer::countLooks(const Renderer& renderer) {
    for (MovingStillLayer* layer : onStage()) {
        if (!isCopying() || !layer->shown() || !layer->frameLook(renderer)) {
            layer->look_.clear();
            layer->steadyVisits_ = 0;
            continue;
        }
        if (layer->scratch_ == layer->look_) {
            ++layer->steadyVisits_;
        } else {
            layer->look_.swap(layer->scratch_);
            layer->steadyVisits_ = 1;
        }
    }
    // One layer a frame run is given its copy: each copy is read back to be measured, and a
    // scene's first frames would otherwise read back every layer's copy in one frame. The
    // choice is made here, at every frame run, and the old copy is let go at once, so a
    // frame drawn on demand shows what the same frame drawn in turn shows: when every frame
    // is drawn the copy is made in this run; drawn on demand, at the next drawn frame, if the
    // look is still the one given (else neither has a copy of the look it then finds).
    for (MovingStillLayer* layer : onStage()) {
        if (layer->steadyVisits_ < kSteadyFrames || layer->look_.empty() ||
            layer->look_ == layer->copiedLook_ || layer->look_ == layer->givenLook_)
            continue;
        layer->givenLook_ = layer->look_;
        layer->copiedLook_.clear();
        break;
    }
}

void MovingStillLayer::makeDueCopies(Renderer& renderer) {
    if (!isCopying()) return;
    const Renderer::TargetExtent extent = renderer.currentTargetExtent();
    // By index, with no copy of the list made every frame: a copy draws only sprites and
    // plain nodes, so no layer comes or goes meanwhile, and were one to, the index stays in
    // bounds.
    const std::vector<MovingStillLayer*>& layers = onStage();
    for (std::size_t k = 0; k < layers.size(); ++k) {
        MovingStillLayer* layer = layers[k];
        // Not held to kSteadyFrames again: drawn on demand, a look given, changed and come
        // back since is the look whose copy the frames drawn in turn hold.
        if (layer->look_.empty() || layer->look_ != layer->givenLook_ ||
            layer->look_ == layer->copiedLook_ || !layer->shown())
            continue;
        if (layer->makeLocalCopy(renderer, extent)) {
            layer->copiedLook_ = layer->look_;
            ++layer->copiesMade_;
        }
    }
}

void MovingStillLayer::visit() {
    drewCopy_ = false;
    if (!isVisible()) return;
    Renderer* renderer = Renderer::getInstance();
    // Drawn into a render texture (a transition, the x-ray, a snapshot), or with no copy of
    // its look, the layer draws its children. The look is taken again here, not trusted from
    // the frame's count: game code may change a child between the two (a frame read without
    // a step in between).
    if (renderer && isCopying() && renderer->drawsIntoFrame() && copy_ && frameLook(*renderer) &&
        scratch_ == copiedLook_) {
        drawLocalCopy(*renderer);
        return;
    }
    Node::visit();
}

bool MovingStillLayer::makeLocalCopy(Renderer& renderer, const Renderer::TargetExtent& extent) {
    if (extent.width <= 0 || extent.height <= 0 || extent.pointsWide <= 0 || extent.pointsHigh <= 0)
        return false;
    Bounds box;
    for (const Ref<Node>& child : getChildren()) addBounds(*child, AffineTransform{}, box);
    if (box.empty()) return false;
    // Texels a point of the layer's own space: the target's pixels a point times the scale
    // the layer is drawn at, so a layer shrunk into a mirror gets a copy of its drawn size.
    const float sx = float(extent.width) / extent.pointsWide * copyScale_;
    const float sy = float(extent.height) / extent.pointsHigh * copyScale_;
    // Clear texels all round, and the size a whole number of the coverage's cells: the cells
    // along every side then hold nothing, so the measured boxes never reach a side and a
    // turned copy is drawn as its bands of boxes, not as the convex polygon around them (an
    // L-shaped leg and trousers would fill the corner between them). The edge fades out under
    // filtering as a picture's clear border does.
    constexpr int kCell = TexelCoverage::kCell;
    constexpr float kBorder = kCell + 2;
    const float x0 = std::floor(box.x0 * sx) - kBorder, y0 = std::floor(box.y0 * sy) - kBorder;
    auto cells = [](float texels) { return (int(texels) + kCell - 1) / kCell * kCell; };
    const int wide = cells(std::ceil(box.x1 * sx) + kBorder - x0);
    const int high = cells(std::ceil(box.y1 * sy) + kBorder - y0);
    if (wide > kMaxSide || high > kMaxSide) return false;
    if (!copy_ || copy_->getPixelsWide() != wide || copy_->getPixelsHigh() != high) {
        copy_ = RenderTexture::create(wide, high);
        if (!copy_) return false;
        copy_->getSprite()->setBlendFunc(BlendFunc::premultiplied());
    }
    copy_->beginWithClear(0, 0, 0, 0);
    renderer.pushModelViewBase(AffineTransform{sx, 0, 0, sy, -x0, -y0});
    for (const Ref<Node>& child : getChildren()) child->visit();
    renderer.popModelView();
    copy_->end();
    // Measured at once, the copy draws only the cells that hold anything and hides what lies
    // under its opaque part from its first frame, as the pictures it stands for did.
    copy_->keepStillNow(true);
    copyOrigin_ = {x0 / sx, y0 / sy};
    copyTexelsPerPoint_ = {sx, sy};
    copiedHeld_.clear();
    holdDescribed(*this);
    return true;
}

void MovingStillLayer::drawLocalCopy(Renderer& renderer) {
    // The copy's sprite stands centred on its render texture: this puts the corner of its
    // bottom-left texel on copyOrigin_ in the layer's points.
    const float sx = copyTexelsPerPoint_.x, sy = copyTexelsPerPoint_.y;
    const float wide = float(copy_->getPixelsWide()), high = float(copy_->getPixelsHigh());
    renderer.pushModelView(nodeToParentTransform() *
                           AffineTransform{1 / sx, 0, 0, 1 / sy, copyOrigin_.x + wide / 2 / sx,
                                           copyOrigin_.y + high / 2 / sy});
    copy_->getSprite()->visit();
    renderer.popModelView();
    drewCopy_ = true;
}

} // namespace stagekit
