#include "kit/MaskNode.hpp"

#include "kit/KitAssert.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/render/BlendFunc.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"

#include <GLES2/gl2.h>

#include <algorithm>

using namespace stagekit;

MaskNode::~MaskNode() = default;

MaskNode* MaskNode::createMaskForObject(Node* object, Sprite* mask) {
    // Without both there is nothing to cut.
    if (!checkParts({object}, {mask})) return nullptr;
    auto* node = new MaskNode();
    if (!node->initWithObjects({object}, {mask})) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool MaskNode::checkParts(const std::vector<Node*>& objects, const std::vector<Sprite*>& masks) {
    const bool objectsThere =
        !objects.empty() && std::find(objects.begin(), objects.end(), nullptr) == objects.end();
    const bool masksThere =
        !masks.empty() && std::find(masks.begin(), masks.end(), nullptr) == masks.end();
    KIT_ASSERT(objectsThere, "Invalid sprite for object");
    KIT_ASSERT(masksThere, "Invalid sprite for mask");
    return objectsThere && masksThere;
}

bool MaskNode::initWithObjects(const std::vector<Node*>& objects,
                               const std::vector<Sprite*>& masks) {
    if (!Node::init()) return false;
    objects_.assign(objects.begin(), objects.end());
    masks_.assign(masks.begin(), masks.end());
    // Where a mask is opaque, the destination's alpha goes to zero.
    for (const Ref<Sprite>& mask : masks_) mask->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    const Size win = Director::getInstance()->getWinSize();
    RenderTexture* texture =
        RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!texture) {
        SKLOG("MaskNode: the render texture could not be made");
        return false;
    }
    setMasked(texture);
    return true;
}

void MaskNode::mask() {
    maskWithClear(0, 0, 0, 0);
}

void MaskNode::maskWithClear(float r, float g, float b, float a) {
    masked_->beginWithClear(r, g, b, a);
    for (const Ref<Node>& object : objects_) object->visit();
    // Only the alpha channel takes the masks: the colour stays as the objects left it.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    for (const Ref<Sprite>& mask : masks_) mask->visit();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    masked_->end();
}

RenderTexture* MaskNode::getMasked() const {
    return masked_.get();
}

void MaskNode::setMasked(RenderTexture* masked) {
    if (masked == masked_.get() || !masked) return;
    // The node shows the texture it draws into: the old one leaves, the new one takes its
    // place at the window centre.
    if (masked_ && masked_->getParent() == this) removeChild(masked_.get(), true);
    masked_ = masked;
    masked->getSprite()->setBlendFunc({GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
    const Size win = Director::getInstance()->getWinSize();
    masked->setPosition(win.width / 2, win.height / 2);
    if (!masked->getParent()) addChild(masked);
}
