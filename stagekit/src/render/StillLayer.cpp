#include "stagekit/render/StillLayer.hpp"

#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"

#include <bit>
#include <typeinfo>

namespace stagekit {

namespace {

bool copying = true;

std::uint64_t bitsOf(const void* p) {
    return std::uint64_t(reinterpret_cast<std::uintptr_t>(p));
}

std::uint64_t bitsOf(float a, float b) {
    return std::uint64_t(std::bit_cast<std::uint32_t>(a)) << 32 | std::bit_cast<std::uint32_t>(b);
}

void describeTransform(const AffineTransform& t, std::vector<std::uint64_t>& out) {
    out.push_back(bitsOf(t.a, t.b));
    out.push_back(bitsOf(t.c, t.d));
    out.push_back(bitsOf(t.tx, t.ty));
}

} // namespace

StillLayer* StillLayer::create() {
    return createAutoreleased<StillLayer>();
}

StillLayer::~StillLayer() = default;

void StillLayer::setCopying(bool on) {
    copying = on;
}

bool StillLayer::isCopying() {
    return copying;
}

bool StillLayer::describeChildren(const Renderer& renderer, const Renderer::TargetExtent& extent,
                                  const AffineTransform* toTarget,
                                  std::vector<std::uint64_t>& out) const {
    out.clear();
    out.push_back(renderer.contextCount());
    out.push_back(std::uint64_t(std::uint32_t(extent.width)) << 32 | std::uint32_t(extent.height));
    out.push_back(bitsOf(extent.pointsWide, extent.pointsHigh));
    if (toTarget) describeTransform(*toTarget, out);
    // The switches that change how the children are drawn (for comparing frames).
    out.push_back((Sprite::isTrimming() ? 1 : 0) | (Renderer::isOccluding() ? 2 : 0));
    for (const Ref<Node>& child : getChildren())
        if (!describe(*child, out)) return false;
    return true;
}

bool StillLayer::describe(const Node& node, std::vector<std::uint64_t>& out) const {
    // Exact kinds only: a subclass may draw from state of its own that is not looked at here.
    const std::type_info& kind = typeid(node);
    const bool sprite = kind == typeid(Sprite);
    if (!sprite && kind != typeid(Node)) return false;
    out.push_back(bitsOf(&node));
    out.push_back(node.isVisible() ? 1 : 0);
    if (!node.isVisible()) return true;
    describeTransform(node.nodeToParentTransform(), out);
    const Color3B c = node.getColor();
    out.push_back(std::uint64_t(c.r) << 24 | std::uint64_t(c.g) << 16 | std::uint64_t(c.b) << 8 |
                  node.getOpacity());
    if (sprite) {
        const Sprite& s = static_cast<const Sprite&>(node);
        const Texture2D* texture = s.getTexture();
        // A render target's texels change without the sprite changing; a program of its own
        // may take uniforms that change.
        if ((texture && texture->isRenderTarget()) || s.getShaderProgram()) return false;
        if (copiesOverClear_ && s.getBlendFunc() != BlendFunc::premultiplied() &&
            s.getBlendFunc() != BlendFunc::replace())
            return false;
        out.push_back(bitsOf(texture));
        out.push_back(texture && texture->isAntiAliased() ? 1 : 0);
        const Rect r = s.getTextureRect();
        out.push_back(bitsOf(r.origin.x, r.origin.y));
        out.push_back(bitsOf(r.size.width, r.size.height));
        const BlendFunc b = s.getBlendFunc();
        out.push_back(std::uint64_t(b.src) << 32 | b.dst);
        out.push_back((s.isFlipX() ? 1 : 0) | (s.isFlipY() ? 2 : 0));
    }
    out.push_back(node.getChildrenCount());
    for (const Ref<Node>& child : node.getChildren())
        if (!describe(*child, out)) return false;
    return true;
}

void StillLayer::visit() {
    drewCopy_ = false;
    if (!isVisible()) return;
    Renderer* renderer = Renderer::getInstance();
    // Drawn into a render texture (a transition, the x-ray, a snapshot), the layer may stand
    // under any transform and target: it draws itself.
    if (!renderer || !copying || !renderer->drawsIntoFrame()) {
        Node::visit();
        return;
    }
    const AffineTransform toTarget = renderer->modelView() * nodeToParentTransform();
    const Renderer::TargetExtent extent = renderer->currentTargetExtent();
    if (!describeChildren(*renderer, extent, &toTarget, scratch_)) {
        look_.clear();
        steadyVisits_ = 0;
        Node::visit();
        return;
    }
    if (scratch_ == look_) {
        ++steadyVisits_;
    } else {
        look_.swap(scratch_);
        steadyVisits_ = 1;
    }
    if (copy_ && look_ == copiedLook_) {
        drawCopy(*renderer, extent);
        return;
    }
    if (steadyVisits_ >= kSteadyVisits && makeCopy(toTarget, extent)) {
        copiedLook_ = look_;
        ++copiesMade_;
        drawCopy(*renderer, extent);
        return;
    }
    Node::visit();
}

bool StillLayer::makeCopy(const AffineTransform& toTarget, const Renderer::TargetExtent& extent) {
    Renderer* renderer = Renderer::getInstance();
    if (extent.width <= 0 || extent.height <= 0 || extent.pointsWide <= 0 || extent.pointsHigh <= 0)
        return false;
    if (!copy_ || copy_->getPixelsWide() != extent.width ||
        copy_->getPixelsHigh() != extent.height) {
        copy_ = RenderTexture::create(extent.width, extent.height);
        if (!copy_) return false;
        // Texel centres fall on pixel centres: nearest sampling reads each texel once, as it
        // is, and the children covered the window opaquely, so blending has nothing to add.
        copy_->getTexture()->setAliasTexParameters();
        copy_->getSprite()->setBlendFunc(BlendFunc::replace());
    }
    copy_->beginWithClear(0, 0, 0, 0);
    // The children land on the copy's texels exactly where they land on the target's pixels.
    const float sx = float(extent.width) / extent.pointsWide;
    const float sy = float(extent.height) / extent.pointsHigh;
    renderer->pushModelViewBase(AffineTransform{sx, 0, 0, sy, 0, 0} * toTarget);
    for (const Ref<Node>& child : getChildren()) child->visit();
    renderer->popModelView();
    copy_->end();
    // Sampled from a still copy from the first frame on: drawn on demand or every frame, the
    // frame samples the same texture (a moving layer's opaque cover over the room sampled
    // straight from its render texture left the nails of the third scene drawn wrong in
    // frames drawn on demand). Drawn over the whole of itself, the copy is not measured.
    copy_->keepStillNow(false);
    // Held while the copy shows them, so that no other node or picture can come to stand at
    // an address the copy's look names.
    copiedHeld_.clear();
    holdDescribed(*this);
    return true;
}

void StillLayer::holdDescribed(Node& node) {
    for (const Ref<Node>& child : node.getChildren()) {
        copiedHeld_.emplace_back(child.get());
        if (typeid(*child) == typeid(Sprite))
            if (Texture2D* texture = static_cast<Sprite&>(*child).getTexture())
                copiedHeld_.emplace_back(texture);
        holdDescribed(*child);
    }
}

void StillLayer::drawCopy(Renderer& renderer, const Renderer::TargetExtent& extent) {
    // The copy's sprite stands centred on its render texture; this puts texel (i, j) on the
    // target's pixel (i, j).
    const float sx = float(extent.width) / extent.pointsWide;
    const float sy = float(extent.height) / extent.pointsHigh;
    renderer.pushModelViewBase(AffineTransform{1 / sx, 0, 0, 1 / sy, float(extent.width) / 2 / sx,
                                               float(extent.height) / 2 / sy});
    copy_->getSprite()->visit();
    renderer.popModelView();
    drewCopy_ = true;
}

void StillLayer::forgetCopy() {
    copy_.reset();
    copiedLook_.clear();
    copiedHeld_.clear();
    look_.clear();
    steadyVisits_ = 0;
}

void StillLayer::onExit() {
    forgetCopy();
    Node::onExit();
}

} // namespace stagekit
