#include "kit/MaskNode.hpp"

#include "kit/KitAssert.hpp"

#include "stagekit/BlendFunc.hpp"
#include "stagekit/Director.hpp"
#include "stagekit/RenderTexture.hpp"
#include "stagekit/Sprite.hpp"

#include <GLES2/gl2.h>

using namespace stagekit;

MaskNode::~MaskNode() = default;

MaskNode* MaskNode::createMaskForObject(Node* object, Sprite* mask) {
    KIT_ASSERT(object, "Invalid sprite for object");
    KIT_ASSERT(mask, "Invalid sprite for mask");
    // Without both there is nothing to cut: no node is made rather than one that would
    // draw a missing object later.
    if (!object || !mask) return nullptr;
    auto* node = new MaskNode();
    if (!node->initWithObject(object, mask)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool MaskNode::initWithObject(Node* object, Sprite* mask) {
    if (!Node::init()) return false;
    object_ = object;
    mask_ = mask;
    // Where the mask is opaque, the destination's alpha goes to zero.
    mask_->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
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
    object_->visit();
    // Only the alpha channel takes the mask: the colour stays as the object left it.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    mask_->visit();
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
