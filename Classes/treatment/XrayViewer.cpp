#include "treatment/XrayViewer.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "treatment/FinishBurst.hpp"
#include "treatment/LegMotion.hpp"
#include "treatment/ToolMotion.hpp"
#include "treatment/XrayHost.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/actions/DelayTime.hpp"
#include "stagekit/actions/InstantActions.hpp"
#include "stagekit/actions/MoveActions.hpp"
#include "stagekit/actions/RepeatForever.hpp"
#include "stagekit/actions/ScaleActions.hpp"
#include "stagekit/actions/Sequence.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <GLES2/gl2.h>

using namespace stagekit;
using canvas::s;
using canvas::sx;
using canvas::sy;

namespace {

// The hint waits this far to the right of the spot (canvas units).
constexpr float kHintOffset = 70;

Sprite* addParked(Node* scene, const char* picture, int z, Vec2 at) {
    Sprite* sprite = Sprite::create(picture);
    if (!sprite) sprite = Sprite::create(); // a missing picture still leaves a node to move
    sprite->setScaleX(sx);
    sprite->setScaleY(sy);
    ToolMotion::park(sprite, at);
    scene->addChild(sprite, z);
    return sprite;
}

// A window's pulse while it sits locked on the spot.
Action* lockedPulse() {
    return RepeatForever::create(Sequence::create({
        ScaleTo::create(0.5f, s),
        ScaleTo::create(0.5f, 0.9f * s),
        ScaleTo::create(0.5f, s),
        ScaleTo::create(0.5f, 0.9f * s),
    }));
}

} // namespace

void XrayViewer::addSprites(Node* scene) {
    scene_ = scene;
    plate_ = addParked(scene, "Move_Xray1.png", kPlateZ, ToolMotion::kFarCanvas);
    window_ = addParked(scene, "Move_Xray2.png", kWindowZ, ToolMotion::kFarCanvas);
    // Wherever the window is drawn it takes away what lies under it, in proportion to its
    // alpha: drawn into the frozen picture, that is the see-through window.
    window_->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    bone_ = addParked(scene, rules_.bonePicture, kBoneZ, ToolMotion::kParked);
}

void XrayViewer::BTN_XrayAction() {
    if (!host_.xrayGateOpen()) return;
    busy_ = true;
    host_.xrayFreeze();
    stillLeg();
    if (!rules_.tiredAfterSounds) host_.xrayTired();
    NUVSound::playEffect("Button.m4a");
    NUVSound::playEffect("x ray machine.m4a", true);
    NUVSound::playEffect("x ray.m4a");
    if (rules_.tiredAfterSounds) host_.xrayTired();

    if (!tapped_ && parts_.hint && parts_.spot) {
        const Vec2 spot = parts_.spot->getPosition();
        if (rules_.dragged) {
            ToolMotion::showHint(parts_.hint, spot, {kHintOffset, 0});
        } else {
            parts_.hint->stopAllActions();
            parts_.hint->setVisible(true);
            parts_.hint->setPosition(spot.x + kHintOffset * sx, spot.y);
        }
    }
    placeTexture();
    // The hint is not in the frozen picture here: it must draw above it to be seen.
    if (!rules_.hintInPicture && parts_.hint && parts_.hint->getParent() == scene_ &&
        parts_.hint->getZOrder() <= kWindowZ)
        scene_->reorderChild(parts_.hint, kWindowZ + 1);

    bone_->setPosition(host_.xrayBoneSpot());
    bone_->setVisible(!rules_.dragged);
    Xray_Close_Animation();
    if (rules_.dragged) held_ = true;
    const Vec2 start = canvas::toDesign(rules_.plateStart.x, rules_.plateStart.y);
    popPlate();
    plate_->setPosition(start);
    window_->stopAllActions();
    window_->setVisible(true);
    window_->setPosition(start);
    window_->setScaleX(sx);
    window_->setScaleY(sy);
    if (!rules_.dragged) showUp();
}

void XrayViewer::popPlate() {
    plate_->stopAllActions();
    plate_->setVisible(true);
    plate_->runAction(Sequence::create({
        ScaleTo::create(0.15f, sx, sy),
        ScaleTo::create(0.15f, 0.9f * sx, 0.9f * sy),
        ScaleTo::create(0.3f, sx, sy),
        ScaleTo::create(0.1f, sx, sy),
    }));
}

void XrayViewer::showUp() {
    shown_ = true;
    NUVSound::playEffect("X ray detected.m4a");
    if (parts_.hint) {
        parts_.hint->stopAllActions();
        parts_.hint->setVisible(true);
    }
    clearTexture();
    drawTexture();
}

void XrayViewer::placeTexture() {
    const Size win = Director::getInstance()->getWinSize();
    if (!texture_) {
        // Made once: the window-size picture is drawn again at every opening, so a new one
        // per opening would only pile up hidden textures in the scene.
        texture_ = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
        if (!texture_) return;
        texture_->getSprite()->setBlendFunc({GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
        scene_->addChild(texture_, kWindowZ);
    } else {
        // A reused texture starts as see-through as a new one would: the dragged plate draws
        // nothing into it before the first move.
        texture_->clear(0, 0, 0, 0);
    }
    texture_->setPosition(win.width / 2, win.height / 2);
    texture_->setVisible(true);
}

void XrayViewer::clearTexture() {
    if (!texture_) return;
    texture_->beginWithClear(0, 0, 0, 1);
    {
        // One flush for the scene and the nodes drawn again over it: the full-screen
        // background among them then hides the scene under it instead of being filled over
        // it. No GL state changes between these visits.
        Renderer::JoinedVisits joined;
        // The texture skips itself while it is the target, so the scene that holds it can be
        // drawn.
        scene_->visit();
        for (Node* node : host_.xrayPictureNodes())
            if (node) node->visit();
    }
    texture_->end();
}

void XrayViewer::drawTexture() {
    if (!texture_) return;
    texture_->begin();
    // The window takes only alpha away: the picture's colour stays, so where it turns
    // see-through it shows what lies under it rather than a darkened copy of itself.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    window_->visit();
    // The renderer does not restore the mask itself; every later draw needs all four channels.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    texture_->end();
}

void XrayViewer::Change_Xray_Image() {
    if (Texture2D* picture = TextureCache::getInstance()->addImage(rules_.tappedBonePicture)) {
        bone_->setTexture(picture);
        bone_->setTextureRect(
            {0, 0, picture->getContentSize().width, picture->getContentSize().height});
    }
    clearTexture();
    drawTexture();
    window_->stopAllActions();
    plate_->stopAllActions();
}

bool XrayViewer::touchBegan(Vec2 p) {
    if (!shown_ || closePending_ || !window_->boundingBox().containsPoint(p)) return false;
    if (parts_.hint) ToolMotion::hideHint(parts_.hint);
    NUVSound::playEffect("Button.m4a");
    tapped_ = true;
    closePending_ = true;
    Change_Xray_Image();
    afterWait(&XrayViewer::remove_xray_screen);
    return true;
}

void XrayViewer::touchMoved(Vec2 p) {
    if (!held_) return;
    window_->setPosition(p);
    plate_->setPosition(p);
    bone_->setVisible(true);
    if (!tapped_ && parts_.spot && parts_.spot->boundingBox().containsPoint(p)) lock();
    clearTexture();
    drawTexture();
}

void XrayViewer::lock() {
    held_ = false;
    shown_ = true;
    if (parts_.hint) {
        parts_.hint->stopAllActions();
        parts_.hint->setVisible(true);
    }
    plate_->runAction(lockedPulse());
    window_->setScaleX(1.05f * sx);
    window_->setScaleY(sy);
    // No frozen picture of its own: the move that locks draws one at once, over the same
    // scene, and a picture here would only be cleared away unseen.
}

void XrayViewer::touchEnded() {
    if (!held_) return;
    remove_xray_screen();
    if (parts_.hint) {
        ToolMotion::hideHint(parts_.hint);
        parts_.hint->setRotation(0);
    }
}

void XrayViewer::remove_xray_screen() {
    held_ = false;
    closePending_ = false;
    NUVSound::stopAllEffects();
    // No frozen picture drawn again here: the texture is hidden below, and a later opening
    // clears it to see-through before it shows, so nobody would ever see this one.
    if (shown_) {
        shown_ = false;
        if (tapped_ && parts_.spot) {
            host_.xrayTappedClose();
            host_.xrayFinished(FinishBurst::play(scene_, parts_.spot->getPosition(), kBurstZ));
        }
    }
    const Vec2 exit = canvas::toDesign(rules_.plateExit.x, rules_.plateExit.y);
    for (Sprite* sprite : {window_, plate_}) {
        sprite->stopAllActions();
        sprite->runAction(Sequence::create({MoveTo::create(kSlideTime, exit), Hide::create()}));
    }
    afterWait(&XrayViewer::Xray_Open_Animation);
    stillLeg();
    LegMotion::sway(parts_.leg);
    bone_->setPosition(kAway);
    bone_->setVisible(true); // off the screen all the same
    if (texture_) {
        texture_->setPosition(kAway);
        texture_->setVisible(false);
    }
}

void XrayViewer::Xray_Close_Animation() {
    if (parts_.button) parts_.button->setVisible(false);
}

void XrayViewer::Xray_Open_Animation() {
    busy_ = false;
    const auto showButton = [this] {
        if (parts_.button) parts_.button->setVisible(true);
    };
    if (rules_.returnOrder == XrayRules::Return::FaceButtonSoundFree) {
        host_.xrayNeutralFace();
        showButton();
        NUVSound::playEffect("palce back all tools sound.m4a");
        host_.xrayUnfreeze();
    } else {
        showButton();
        host_.xrayNeutralFace();
        host_.xrayUnfreeze();
        NUVSound::playEffect("palce back all tools sound.m4a");
    }
}

void XrayViewer::stillLeg() {
    if (!parts_.leg) return;
    parts_.leg->stopAllActions();
    parts_.leg->setScaleX(1);
    parts_.leg->setScaleY(1);
    parts_.leg->setRotation(0);
}

void XrayViewer::afterWait(void (XrayViewer::*fn)()) {
    if (!parts_.button) return;
    // The wait runs on a child of the scene: replacing the scene stops it with the scene's
    // other actions, before the scene (and this viewer, one of its members) is gone.
    parts_.button->runAction(Sequence::create(
        {DelayTime::create(kWait), CallFunc::create([this, fn] { (this->*fn)(); })}));
}
