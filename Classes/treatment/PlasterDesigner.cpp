#include "treatment/PlasterDesigner.hpp"

#include "treatment/FinishBurst.hpp"
#include "treatment/PlasterBake.hpp"
#include "treatment/PlasterDesignerHost.hpp"
#include "treatment/PlasterStroke.hpp"

#include "kit/Canvas.hpp"
#include "kit/CanvasGeometry.hpp"
#include "kit/MaskNode.hpp"
#include "kit/MenuPanel.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVBeganMenu.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVFrameAnimation.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVString.hpp"

#include "stagekit/actions/Actions.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <algorithm>
#include <utility>

using namespace stagekit;
using canvas::design;
using canvas::s;
using canvas::sx;
using canvas::sy;
using canvas::toDesign;

namespace {

// Draw order on the board, bottom to top.
constexpr int kBackdropZ = 1000; // backdrop, and the covered mask object and stencil
constexpr int kBoardZ = 1003;
constexpr int kSurfaceZ = 1004; // surface, drawing, board mask, in that order of adding
constexpr int kButtonZ = 2000;
constexpr int kBakedZ = 24;
constexpr int kBurstZ = 11000;
constexpr int kKnifeTag = 1300;

// Where the plaster lies on the board (canvas); unscaled there.
constexpr Vec2 kPlasterOnBoard{464, 550};
// The board picture's place (canvas): it covers the window.
constexpr Vec2 kBoardPlace{384, 512};
// Far away for the sprites not in use (design points).
constexpr Vec2 kAwayDesign{10000, 10000};

// The bottles' column (canvas): x on screen, and each bottle's y, bottles 1 to 6.
constexpr float kBottleX = 105;
constexpr float kBottleOutX = -1000;
constexpr float kBottleY[6] = {755, 645, 535, 425, 315, 205};
// The buttons' places on screen (canvas) and when each starts sliding (s).
struct ButtonSlide {
    float x, shownY, delay;
};
constexpr ButtonSlide kEraserSlide{454, 166, 0.3f};
constexpr ButtonSlide kTickSlide{558, 171, 0.6f};
constexpr ButtonSlide kKnifeSlide{658, 166, 0.9f};
constexpr float kSlideTime = 0.5f;

// Removes a node from wherever it is and lets go of it (nothing when null or already out).
template <class T>
void detach(Ref<T>& node) {
    if (node) node->removeFromParent();
    node.reset();
}

// A menu holding one item, at a design point, added to parent.
template <class M>
Menu* addPanel(Node* parent, MenuItem* item, Vec2 at) {
    Menu* menu = M::create(item, nullptr);
    menu->setPosition(at);
    parent->addChild(menu, kButtonZ);
    return menu;
}

ActionInterval* slide(float delay, Vec2 to) {
    return Sequence::create(
        {DelayTime::create(delay), EaseBackOut::create(MoveTo::create(kSlideTime, to))});
}

} // namespace

const Color3B PlasterDesigner::kBottleColours[6] = {
    {117, 170, 71}, {114, 171, 216}, {160, 80, 140}, {215, 144, 15}, {106, 68, 167}, {241, 233, 59},
};

PlasterDesigner* PlasterDesigner::create(PlasterDesignerHost* host,
                                         const PlasterDesignerConfig& config) {
    return createAutoreleased<PlasterDesigner>(host, config);
}

bool PlasterDesigner::init(PlasterDesignerHost* host, const PlasterDesignerConfig& config) {
    if (!host) return false;
    host_ = host;
    config_ = config;
    for (const PlasterSpec& spec : config.plasters) {
        Plaster pl;
        pl.spec = spec;
        plasters_.push_back(std::move(pl));
    }
    return true;
}

PlasterDesigner::~PlasterDesigner() {
    // The scene goes away: no process-wide pointer may outlive the nodes it names.
    for (Plaster& pl : plasters_) {
        if (pl.spec.sharedMask && *pl.spec.sharedMask == pl.boardMask.get())
            *pl.spec.sharedMask = nullptr;
    }
}

PlasterDesigner::Plaster* PlasterDesigner::find(int n) {
    for (Plaster& pl : plasters_)
        if (pl.spec.number == n) return &pl;
    return nullptr;
}

const PlasterDesigner::Plaster* PlasterDesigner::plaster(int n) const {
    return const_cast<PlasterDesigner*>(this)->find(n);
}

void PlasterDesigner::squash(Node* node) {
    if (!node) return;
    node->runAction(Sequence::create({ScaleTo::create(0.1f, 0.8f * s), ScaleTo::create(0.1f, s)}));
}

// --- building ----------------------------------------------------------------------------

void PlasterDesigner::Create_Plaster_View_Init() {
    if (built_) return;
    built_ = true;
    Node* layer = host_->designerLayer();

    // The stamp waits behind everything; it is only ever drawn into a drawing texture.
    brush_ = Sprite::create("Design_Brush.png");
    brush_->setPosition(100000, 100000);
    brush_->setScale(0.5f * s);
    brush_->setOpacity(255);
    layer->addChild(brush_, -1);

    backdrop_ = Sprite::create("Plaster_BackGround.png");
    backdrop_->setPosition(design(config_.backdropParkedAt));
    backdrop_->setVisible(false);
    layer->addChild(backdrop_, kBackdropZ);

    board_ = Sprite::create("BG_Plaster_Board_Iphone.png");
    board_->setPosition(kAwayDesign);
    layer->addChild(board_, kBoardZ);

    for (int k = 0; k < 6; ++k) {
        // asset-range: "Color%d_Bottle.png" 1-6
        NUVString* name = NUVString::stringWithFormat("Color%d_Bottle.png", k + 1);
        MenuItem* item = NUVButtonImage::imageAdd(name->fetchstring(), name->fetchstring(), this,
                                                  &PlasterDesigner::PencilThumbAction);
        item->setScale(s);
        item->setTag(bottleTagCounter_++);
        bottles_[k] = item;
        bottlePanels_[k] = addPanel<MenuPanel>(layer, item, kAwayDesign);
    }

    eraserButton_ = NUVButtonImage::imageAdd("BTN_Plaster_Eraser.png", "BTN_Plaster_Eraser.png",
                                             this, &PlasterDesigner::EraserAction);
    eraserButton_->setScale(s);
    eraserPanel_ =
        addPanel<MenuPanel>(layer, eraserButton_, toDesign(kEraserSlide.x, kParkedButtonY));

    // The knife fires as the touch begins, so the same finger then drags it.
    knifeButton_ = NUVButtonImage::imageAdd("BTN_Plaster_Knife.png", "BTN_Plaster_Knife.png", this,
                                            &PlasterDesigner::ScissorAction);
    knifeButton_->setScale(s);
    knifeButton_->setTag(kKnifeTag);
    knifeMenu_ =
        addPanel<NUVBeganMenu>(layer, knifeButton_, toDesign(kKnifeSlide.x, kParkedButtonY));

    tickButton_ = NUVButtonImage::imageAdd("BTN_Plaster_Right.png", "BTN_Plaster_Right.png", this,
                                           &PlasterDesigner::RightAction);
    tickButton_->setScale(s);
    tickPanel_ = addPanel<MenuPanel>(layer, tickButton_, toDesign(kTickSlide.x, kParkedButtonY));

    Node* bakedLayer = host_->bakedPlasterLayer();
    for (Plaster& pl : plasters_) {
        pl.baked = Sprite::create(pl.spec.picture);
        pl.baked->setPosition(design(pl.spec.bakedAt));
        pl.baked->setVisible(false);
        bakedLayer->addChild(pl.baked, kBakedZ);
    }
}

void PlasterDesigner::dropBoardMask(Plaster& pl) {
    if (pl.spec.sharedMask && *pl.spec.sharedMask == pl.boardMask.get())
        *pl.spec.sharedMask = nullptr;
    detach(pl.boardMask);
}

void PlasterDesigner::setButtonsEnabled(bool enabled) {
    tickButton_->setEnabled(enabled);
    tickPanel_->setEnabled(enabled);
    eraserPanel_->setEnabled(enabled);
    knifeMenu_->setEnabled(enabled);
}

void PlasterDesigner::openBoard(int n) {
    Plaster* found = find(n);
    if (!found || !built_) return;
    Plaster& pl = *found;
    Node* layer = host_->designerLayer();
    setButtonsEnabled(true);

    detach(pl.drawing);
    dropBoardMask(pl);
    detach(boardCopy_);
    detach(pl.stencil);
    detach(pl.surface);

    backdrop_->setPosition(160, 240);
    backdrop_->setVisible(true);

    // A reopened board shows the last confirmed drawing: the surface and the stencil take
    // the baked plaster's picture, unless the eraser asked for a clean plaster. The baked
    // picture is already upright on this engine, so its flip (none) is what they take.
    const Vec2 place = design(kPlasterOnBoard);
    const auto plasterSprite = [&] {
        Sprite* sprite = Sprite::create(pl.spec.picture);
        sprite->setPosition(place);
        if (!boardRestarted_ && pl.baked && pl.baked->getTexture()) {
            sprite->setTexture(pl.baked->getTexture());
            sprite->setTextureRect(pl.baked->getTextureRect());
            sprite->setFlipY(pl.baked->isFlipY());
        }
        return sprite;
    };
    pl.surface = plasterSprite();
    layer->addChild(pl.surface, kSurfaceZ);

    boardCopy_ = Sprite::create("BG_Plaster_Board_Iphone.png");
    boardCopy_->setPosition(design(kBoardPlace));
    layer->addChild(boardCopy_, kBackdropZ);
    pl.stencil = plasterSprite();
    layer->addChild(pl.stencil, kBackdropZ);

    const Size win = Director::getInstance()->getWinSize();
    pl.drawing = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (pl.drawing) {
        pl.drawing->setPosition(win.width / 2, win.height / 2);
        layer->addChild(pl.drawing, kSurfaceZ);
    }

    // Added last, over the strokes: paint outside the plaster stays under the board.
    pl.boardMask = MaskNode::createMaskForObject(boardCopy_, pl.stencil);
    if (pl.boardMask) {
        if (pl.spec.sharedMask) *pl.spec.sharedMask = pl.boardMask.get();
        pl.boardMask->setAnchorPoint({0.5f, 0.5f});
        layer->addChild(pl.boardMask, kSurfaceZ);
        pl.boardMask->mask();
    }

    board_->setPosition(design(kBoardPlace));
    pl.onBoard = true;
    if (!capture_)
        capture_ = RenderTexture::create(static_cast<int>(canvas::kWidth),
                                         static_cast<int>(canvas::kHeight));
}

// --- the buttons' slides ------------------------------------------------------------------

void PlasterDesigner::Show_Menu() {
    if (!built_) return;
    // A board opened while the last one's buttons were still sliding out: their slides and
    // the pending park of the board and backdrop (which would unfreeze the frame under the
    // new board) end here.
    for (Node* node : {static_cast<Node*>(eraserPanel_.get()), static_cast<Node*>(tickPanel_.get()),
                       static_cast<Node*>(knifeMenu_.get()), static_cast<Node*>(board_.get()),
                       static_cast<Node*>(backdrop_.get())})
        node->stopAllActions();
    for (int k = 0; k < 6; ++k) {
        Menu* panel = bottlePanels_[k].get();
        panel->stopAllActions();
        panel->setPosition(toDesign(kBottleOutX, kBottleY[k]));
        panel->runAction(slide(0.1f * k, toDesign(kBottleX, kBottleY[k])));
    }
    eraserPanel_->runAction(
        slide(kEraserSlide.delay, toDesign(kEraserSlide.x, kEraserSlide.shownY)));
    tickPanel_->runAction(slide(kTickSlide.delay, toDesign(kTickSlide.x, kTickSlide.shownY)));
    knifeMenu_->runAction(slide(kKnifeSlide.delay, toDesign(kKnifeSlide.x, kKnifeSlide.shownY)));
    board_->setPosition(design(kBoardPlace));
}

void PlasterDesigner::Hide_Menu() {
    if (!built_) return;
    for (int k = 0; k < 6; ++k) {
        Menu* panel = bottlePanels_[k].get();
        panel->stopAllActions();
        panel->runAction(slide(0.1f * k, toDesign(kBottleOutX, kBottleY[k])));
    }
    eraserPanel_->runAction(slide(kEraserSlide.delay, toDesign(kEraserSlide.x, kParkedButtonY)));
    tickPanel_->runAction(slide(kTickSlide.delay, toDesign(kTickSlide.x, kParkedButtonY)));
    knifeMenu_->runAction(slide(kKnifeSlide.delay, toDesign(kKnifeSlide.x, kParkedButtonY)));
    board_->stopAllActions();
    board_->runAction(Sequence::create({DelayTime::create(0.8f), Place::create(kAwayDesign)}));
    backdrop_->stopAllActions();
    backdrop_->runAction(
        Sequence::create({DelayTime::create(1.0f), Hide::create(),
                          CallFunc::create(this, &PlasterDesigner::Remove_Pencils)}));
}

void PlasterDesigner::Remove_Pencils() {
    backdrop_->setPosition(toDesign(1000, 1000));
    backdrop_->setVisible(false);
    host_->unfreezeFrame();
}

bool PlasterDesigner::tickParked() const {
    return tickPanel_ && tickPanel_->getPositionY() == toDesign(0, kParkedButtonY).y;
}

// --- opening taps ---------------------------------------------------------------------------

void PlasterDesigner::openFromTap(Plaster& pl) {
    NUVSound::playEffect("Button.m4a");
    designerOpen_ = true;
    plasterChoice_ = pl.spec.number;
    openBoard(pl.spec.number);
    Show_Menu();
}

bool PlasterDesigner::reopenTaps(Vec2 p) {
    if (!built_) return false;
    // The later plaster is tested first: it lies over the earlier one on the leg layer.
    for (auto it = plasters_.rbegin(); it != plasters_.rend(); ++it) {
        Plaster& pl = *it;
        if (!pl.opened || designerOpen_ || pl.onBoard || pl.cut) continue;
        // A plaster cannot reopen while the buttons are still sliding out after a tick.
        if (!pl.baked->boundingBox().containsPoint(p) || !tickParked()) continue;
        openFromTap(pl);
        host_->freezeFrame();
        return true;
    }
    return false;
}

bool PlasterDesigner::firstOpenTaps(Vec2 p) {
    for (Plaster& pl : plasters_) {
        if (pl.opened || pl.cut || designerOpen_ || pl.onBoard) continue;
        if (!host_->plasterReady(pl.spec.number)) continue;
        Sprite* place = host_->plasterPlace(pl.spec.number);
        if (!place || !place->boundingBox().containsPoint(p)) continue;
        pl.opened = true;
        if (config_.buildOnFirstTap) Create_Plaster_View_Init();
        openFromTap(pl);
        place->setVisible(false);
        host_->plasterFirstOpened(pl.spec.number);
        host_->freezeFrame();
        return true;
    }
    return false;
}

bool PlasterDesigner::plasterTaps(Vec2 p) {
    return reopenTaps(p) || firstOpenTaps(p);
}

// --- buttons -----------------------------------------------------------------------------------

void PlasterDesigner::PencilThumbAction(Object* sender) {
    const Plaster* pl = chosen();
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!pl || pl->cut || !item) return;
    knifeMode_ = false;
    NUVSound::playEffect("Button.m4a");
    const int index = item->getTag() >= 6 ? item->getTag() % 6 : std::max(0, item->getTag());
    squash(bottles_[index]);
    SKLOG("color : %d", index);
    brush_->setColor(kBottleColours[index]);
    brush_->setBlendFunc(BlendFunc::premultiplied());
    brush_->setOpacity(255);
    drawingOn_ = true;
}

void PlasterDesigner::EraserAction(Object*) {
    knifeMode_ = false;
    NUVSound::playEffect("Button.m4a");
    drawingOn_ = false;
    Plaster* pl = chosen();
    if (pl && pl->surface && pl->surface->getOpacity() != 0 && !boardRestarted_) {
        squash(eraserButton_);
        boardRestarted_ = true;
        openBoard(pl->spec.number);
    }
    brush_->setOpacity(255);
}

void PlasterDesigner::ScissorAction(Object*) {
    const bool anyOnBoard = std::any_of(plasters_.begin(), plasters_.end(),
                                        [](const Plaster& pl) { return pl.onBoard; });
    if (!anyOnBoard) return;
    Sprite* knife = host_->plasterKnife();
    if (config_.knifeSoundFirst) NUVSound::playEffect("Scissor.m4a", true);
    NUVSound::playEffect("Button.m4a");
    drawingOn_ = false;
    squash(knifeButton_);
    knifeMode_ = true;
    host_->freezeFrame();
    Sisscer_Close_Animation2();
    if (!knife) return;
    knife->stopAllActions();
    knife->setVisible(true);
    if (!config_.knifeSoundFirst) NUVSound::playEffect("Scissor.m4a", true);
    NUVArray* frames = NUVArray::setObjects(NUVString::create("Move_Sisscer2.png"),
                                            NUVString::create("Move_Sisscer1.png"), nullptr);
    if (Animate* animate = NUVFrameAnimation::applyFrame(0.1f, frames))
        knife->runAction(RepeatForever::create(animate));
    knife->setPosition(toDesign(kKnifeSlide.x, kKnifeSlide.shownY));
    knife->runAction(Sequence::create({ScaleTo::create(0.15f, 1.3f * s), ScaleTo::create(0.15f, s),
                                       ScaleTo::create(0.1f, 1.1f * s), ScaleTo::create(0.1f, s)}));
}

void PlasterDesigner::Sisscer_Close_Animation2() {
    knifeMenu_->stopAllActions();
    knifeMenu_->setVisible(false);
}

void PlasterDesigner::Sisscer_Open_Animation2() {
    knifeMenu_->setVisible(true);
    NUVSound::playEffect("palce back all tools sound.m4a");
}

void PlasterDesigner::resetKnife() {
    if (!knifeMode_) return;
    knifeMode_ = false;
    host_->hideHint();
    NUVSound::stopAllEffects();
    Sprite* knife = host_->plasterKnife();
    if (Sprite* box = host_->plasterKnifeBox()) box->setPosition(kAwayDesign);
    if (!knife) return;
    knife->stopAllActions();
    knife->runAction(Sequence::create(
        {Spawn::create({MoveTo::create(0.5f, toDesign(kKnifeSlide.x, kKnifeSlide.shownY)),
                        ScaleTo::create(0.5f, 0.2f * s)}),
         Hide::create(), CallFunc::create(this, &PlasterDesigner::Sisscer_Open_Animation2)}));
}

// --- touch moved
// ----------------------------------------------------------------------------------

void PlasterDesigner::touchMoved(Vec2 cur, Vec2 prev) {
    knifeMoved(cur);
    strokeMoved(cur, prev);
}

void PlasterDesigner::knifeMoved(Vec2 p) {
    Plaster* pl = chosen();
    if (!knifeMode_ || !pl || !pl->onBoard) return;
    Sprite* knife = host_->plasterKnife();
    Sprite* box = host_->plasterKnifeBox();
    if (knife) knife->setPosition(p);
    if (!box) return;
    box->setPosition(p + Vec2{3, 50});
    if (!pl->surface || !box->boundingBox().intersectsRect(pl->surface->boundingBox())) return;
    const int opacity = pl->surface->getOpacity();
    // Each overlapping move fades the plaster by 5; the scenes differ in where it gives.
    const bool fading = config_.cutAtOpacityZero ? opacity != 0 : opacity >= 6;
    if (fading) {
        pl->surface->setOpacity(static_cast<std::uint8_t>(std::max(0, opacity - 5)));
        return;
    }
    cutAway(*pl);
}

void PlasterDesigner::cutAway(Plaster& pl) {
    if (!pl.cut) {
        pl.cut = true;
        const Size win = Director::getInstance()->getWinSize();
        host_->burstPlayed(
            FinishBurst::play(host_->designerLayer(), {win.width / 2, win.height / 2}, kBurstZ));
    }
    // Every later overlapping move runs these again; each is a no-op once done.
    dropBoardMask(pl);
    if (pl.surface) pl.surface->setVisible(false);
    if (pl.baked) pl.baked->setVisible(false);
    host_->plasterCutAway(pl.spec.number);
    detach(pl.drawing);
    if (!config_.knifeStaysAfterCut) {
        // The knife goes back at once through the scene's Reset_Flag, whose knife branch
        // runs only while knifeMode is on; the put-back clears it.
        knifeMode_ = true;
        host_->returnKnife();
    }
}

void PlasterDesigner::strokeMoved(Vec2 cur, Vec2 prev) {
    Plaster* pl = chosen();
    if (!drawingOn_ || !pl || !pl->onBoard || pl->cut) return;
    if (config_.strokesNeedDesignerOpen && !designerOpen_) return;
    Sprite* target = config_.strokeHitsStencil ? pl->stencil.get() : pl->surface.get();
    brush_->setPosition(cur);
    if (!target || !brush_->boundingBox().intersectsRect(target->boundingBox())) return;
    boardRestarted_ = false;
    if (!pl->drawing) return;
    pl->drawing->begin();
    forEachPlasterStamp(cur, prev, [&](Vec2 at) {
        brush_->setPosition(at);
        brush_->visit();
    });
    pl->drawing->end();
}

// --- the tick and the bake ----------------------------------------------------------------------

void PlasterDesigner::RightAction(Object*) {
    Plaster* pl = chosen();
    if (!pl) return;
    Node* layer = host_->designerLayer();
    NUVSound::playEffect("Button.m4a");
    designerOpen_ = false;
    setButtonsEnabled(false);
    drawingOn_ = false;
    knifeMode_ = false;
    if (pl->surface) pl->surface->setOpacity(255);
    TextureCache::getInstance()->removeAllTextures();
    squash(tickButton_);

    Image* image = captureDrawing(*pl);
    Texture2D* texture =
        image ? TextureCache::getInstance()->addImage(image, "Image_Key") : nullptr;
    Ref<Sprite> captured;
    if (texture) {
        captured = Sprite::createWithTexture(texture);
        captured->setPosition(design(kBoardPlace));
        layer->addChild(captured, kBackdropZ);
    }
    Ref<Sprite> mask = Sprite::create(pl->spec.picture);
    mask->setPosition(design(kPlasterOnBoard));
    layer->addChild(mask, kBackdropZ);
    if (!pl->cut && captured) maskedSpriteWithSprite(captured, mask, 0, 0);

    detach(mask);
    detach(captured);
    for (Plaster& each : plasters_) {
        detach(each.drawing);
        dropBoardMask(each);
        detach(each.stencil);
        detach(each.surface);
    }
    detach(boardCopy_);
    Hide_Menu();
    for (Plaster& each : plasters_) each.onBoard = false;
}

Image* PlasterDesigner::captureDrawing(const Plaster& pl) {
    // The capture: window point (x, y) is its texel (x, y); its sprite shows it upright. The
    // one made when the board opened is still clear (nothing else draws into it). It is let
    // go before the picture's texture is made, which then takes its storage over.
    const Ref<RenderTexture> capture =
        capture_ ? capture_
                 : Ref<RenderTexture>(RenderTexture::create(static_cast<int>(canvas::kWidth),
                                                            static_cast<int>(canvas::kHeight)));
    capture_ = nullptr;
    if (!capture) return nullptr;
    const Size win = Director::getInstance()->getWinSize();
    capture->setPosition(win.width / 2, win.height / 2);
    capture->begin();
    if (!pl.cut) {
        if (pl.surface) pl.surface->visit();
        if (pl.drawing) pl.drawing->visit();
    }
    capture->end();
    return capture->newImage();
}

void PlasterDesigner::maskedSpriteWithSprite(Sprite* picture, Sprite* mask, float ox, float oy) {
    Plaster* pl = chosen();
    Texture2D* texture = PlasterBake::cutToOutline(picture, mask, ox, oy);
    if (!pl || !pl->baked || !texture) return;
    // This engine's render textures already show upright: the baked plaster takes no flip,
    // so the drawing's top stays at the top however often it is reopened and baked.
    pl->baked->setTexture(texture);
    pl->baked->setTextureRect({0, 0, static_cast<float>(texture->getPixelsWide()),
                               static_cast<float>(texture->getPixelsHigh())});
    pl->baked->setFlipY(false);
    if (pl->spec.bakedScale.x != 0) {
        pl->baked->setScaleX(pl->spec.bakedScale.x * sx);
        pl->baked->setScaleY(pl->spec.bakedScale.y * sy);
    }
    Sprite* place = host_->plasterPlace(pl->spec.number);
    if (place) {
        pl->baked->setPosition(place->getPosition() + pl->spec.bakedOffset);
        if (pl->spec.hidePlaceOnBake) place->setVisible(false);
    }
    pl->baked->setVisible(true);
}
