// The nail salon's frame: the set-up in order, the tools, the exits, the clear button and the
// snapshot. The nails, painting and stickers are in NailPolishPainting.cpp.

#include "salon/NailPolish.hpp"

#include "common/BoardPiece.hpp"
#include "common/BridgeExit.hpp"
#include "common/PickerReport.hpp"
#include "common/SceneNavigation.hpp"
#include "common/demoClass.hpp"
#include "kit/Canvas.hpp"
#include "kit/CanvasGeometry.hpp"
#include "kit/NUVActions.hpp"
#include "kit/NUVBeganMenu.hpp"
#include "kit/NUVButton.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVImage.hpp"
#include "kit/NUVSound.hpp"
#include "kit/NUVTimer.hpp"
#include "salon/NailPolishSelection.hpp"
#include "salon/NailTatooSelection.hpp"
#include "salon/SalonState.hpp"

#include "stagekit/core/AtomicFile.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/PictureWriter.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/StillLayer.hpp"

#include <filesystem>
#include <system_error>

using namespace stagekit;

namespace {

using canvas::design;

// The snapshot of the painted hand, read by the design studio as its background.
// written-file: "Image_Save.png"
constexpr const char* kSnapshotFile = "Image_Save.png";

// The draw order (z) of the salon's own children.
constexpr int kBackgroundZ = 0;
constexpr int kMirrorZ = 12;
constexpr int kGirlZ = 13;
constexpr int kMirrorFrameZ = 14;
constexpr int kHandLayerZ = 14;
constexpr int kToolZ = 20;
constexpr int kMenuButtonZ = 100;
constexpr int kButtonZ = 5005;
constexpr int kHeldBrushZ = 9998;
// Inside the hand layer: the hand, and its copy that covers the marks the nail masks erase.
constexpr int kHandZ = 0;
constexpr int kHandCopyZ = 10;

constexpr int kMenuButtonTag = 1001;
constexpr float kMenuButtonScaleY = 0.8f;

// Canvas places.
constexpr Vec2 kCentre{384, 512};
constexpr Vec2 kMenuButton{100, 900};
constexpr Vec2 kMirror{615, 753};
constexpr Vec2 kToolPlate{384, 60};
constexpr Vec2 kHand{380, 405};
constexpr Vec2 kPaintButton{130, 750};
constexpr Vec2 kClearButton{120, 200};
// The tools wait below the screen, then stand on the plate.
constexpr Vec2 kPolishToolStart{241, -500};
constexpr Vec2 kTattooToolStart{521, -500};
constexpr Vec2 kPolishToolRest{241, 25};
constexpr Vec2 kTattooToolRest{521, 80};
// The polish tool is held near its foot, so its bounce lands it on the plate.
constexpr Vec2 kPolishToolAnchor{0.5f, 0.2f};
// Each tool waits a little, the tattoo tool a little longer, then slides up in 0.5 s and
// bounces to a stop.
constexpr float kPolishToolDelay = 0.1f;
constexpr float kTattooToolDelay = 0.2f;
constexpr float kToolSlide = 0.5f;
// Design points far off the screen, where the held brush waits until a polish is chosen.
constexpr Vec2 kParked{-1000000, -1000000};

} // namespace

Scene* NailPolish::scene() {
    Scene* scene = Scene::create();
    if (NailPolish* layer = NailPolish::create()) scene->addChild(layer);
    return scene;
}

NailPolish* NailPolish::create() {
    return createAutoreleased<NailPolish>();
}

NailPolish::~NailPolish() = default;

bool NailPolish::init() {
    if (!Layer::init()) return false;

    // 1. The back key and the gesture state.
    setKeypadEnabled(true);
    winSize_ = Director::getInstance()->getWinSize();
    touchMode = 1;
    paintingOn = 0;
    stickerCount = 0;
    selectedSticker = 0;
    polishChooserOpen = 0;
    tattooChooserOpen = 0;

    // 2. to 5. The room, the menu button, the mirror and the tool plate.
    // The room (the background and the mirror's glass) holds still under everything: the
    // frame draws it from one copy of itself.
    room_ = StillLayer::create();
    addChild(room_, kBackgroundZ);
    background_ = BoardPiece::addAtCanvas(room_, "Background_Ipad.png", kCentre, kBackgroundZ);

    menuItem_ =
        NUVButtonImage::imageAdd("BTN_Menu.png", "BTN_Menu.png", this, &NailPolish::method_one);
    NUVButtonImage::applyScaleX(menuItem_, canvas::sx);
    NUVButtonImage::applyScaleY(menuItem_, kMenuButtonScaleY * canvas::sy);
    menuItem_->setTag(kMenuButtonTag);
    const Vec2 menu = design(kMenuButton);
    reorderChild(NUVButton::btnAdd(menuItem_, this, menu.x, menu.y), kMenuButtonZ);

    mirror_ = BoardPiece::addAtCanvas(room_, "Mirror.png", kMirror, kMirrorZ,
                                      {.scale = PieceLook::mean()});
    mirrorFrame_ = BoardPiece::addAtCanvas(this, "Mirror_Frame.png", kMirror, kMirrorFrameZ,
                                           {.scale = PieceLook::mean()});

    toolPlate_ = BoardPiece::addAtCanvas(this, "Tool_Plate.png", kToolPlate, kToolZ);

    // 6. The girl's body and face layers.
    addPatientLayers(kGirlZ);

    // 7. The hand layer: the hand and its copy. Nothing in it moves until the scene ends, so
    // the frame draws it from one copy.
    handLayer_ = MovingStillLayer::create();
    addChild(handLayer_, kHandLayerZ);
    hand_ = BoardPiece::addAtCanvas(handLayer_, "NailPolish_New-Hand.png", kHand, kHandZ);
    handCopy_ = BoardPiece::addAtCanvas(handLayer_, "NailPolish_New-Hand.png", kHand, kHandCopyZ);

    // 8. The girl in her layers, placed for the mirror.
    setUpPatient(PatientRigSettings::forScene(PatientScene::NailSalon));

    // 9. The nails.
    fun_Set_Nail();

    // 10. and 11. The paint and clear buttons fire at touch-began.
    paintItem_ = NUVButtonImage::imageAdd("paint.png", "paint.png", this, &NailPolish::paintAction);
    NUVButtonImage::applyScale(paintItem_, canvas::s);
    const Vec2 paint = design(kPaintButton);
    paintMenu_ = NUVBeganMenu::btnAdd(this, paint.x, paint.y, paintItem_, nullptr);
    reorderChild(paintMenu_, kButtonZ);
    clearItem_ = NUVButtonImage::imageAdd("Nail_Delete.png", "Nail_Delete.png", this,
                                          &NailPolish::DeleteAction);
    NUVButtonImage::applyScale(clearItem_, canvas::s);
    const Vec2 clear = design(kClearButton);
    clearMenu_ = NUVBeganMenu::btnAdd(this, clear.x, clear.y, clearItem_, nullptr);
    reorderChild(clearMenu_, kButtonZ);

    // 12. The tools and the brush.
    fun_Set_Tools();

    // 13. to 16. The girl's own expressions (every 7 s), touch, the bridge, no promotion
    // popup.
    patientRig()->startRandomExpressionCycle();
    setTouchEnabled(true);
    bridge_exit::registerChangeLabel(this);
    demoClass::NUVPromotion_ShowHomeScreenPopup(false);
    return true;
}

void NailPolish::fun_Set_Tools() {
    polishTool = BoardPiece::addAtCanvas(this, "btn_Nailpolish.png", kPolishToolStart, kToolZ,
                                         {.anchor = kPolishToolAnchor});
    tattooTool = BoardPiece::addAtCanvas(this, "btn_Tatto.png", kTattooToolStart, kToolZ);

    const Vec2 polishRest = design(kPolishToolRest);
    const Vec2 tattooRest = design(kTattooToolRest);
    if (NailPolish_Clean) {
        // Restarted by the clear button: the child has seen the tools arrive already.
        NailPolish_Clean = false;
        polishTool->stopAllActions();
        tattooTool->stopAllActions();
        NUVImage::applyPosition(polishTool, polishRest.x, polishRest.y);
        NUVImage::applyPosition(tattooTool, tattooRest.x, tattooRest.y);
    } else {
        NUVImage::applyAction(
            polishTool,
            NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kPolishToolDelay),
                                       NUVEaseBounceOut::applyEaseBounceOut(NUVMoveTo::applyMove(
                                           kToolSlide, polishRest.x, polishRest.y)),
                                       nullptr));
        NUVImage::applyAction(
            tattooTool,
            NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kTattooToolDelay),
                                       NUVEaseBounceOut::applyEaseBounceOut(NUVMoveTo::applyMove(
                                           kToolSlide, tattooRest.x, tattooRest.y)),
                                       nullptr));
    }

    heldBrush = BoardPiece::add(this, "NailPolish_polishBrush1.png", kParked, kHeldBrushZ);
}

void NailPolish::method_one(Object*) {
    menuItem_->setEnabled(false);
    NUVSound::stopAllEffects();
    NUVSound::playEffect("other button.mp3");
    setTouchEnabled(false);
    setKeypadEnabled(false);
    Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kChoice));
}

void NailPolish::keyBackClicked() {
    Node* chooser = nullptr;
    if (polishChooserOpen == 1) {
        chooser = NailPolishSelectionView;
        polishChooserOpen = 0;
    } else if (tattooChooserOpen == 1) {
        chooser = NailTatooSelectionView;
        tattooChooserOpen = 0;
    } else {
        NUVSound::stopAllEffects();
        Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kChoice));
        SKLOG("Tested OK");
        return;
    }
    if (chooser && chooser->getParent() == this) removeChild(chooser, true);
    // A pick made just before the chooser went (during its close) has no hide to apply it
    // now; left waiting, the next chooser closed without a pick would apply it.
    bandaidSelectionCheck = false;
    // The chooser's bridge registration went with it: the salon answers the message again.
    bridge_exit::registerChangeLabel(this);
}

void NailPolish::ChangeLabelSelector(Node*, const Value&) {
    Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kChoice));
    SKLOG("Tested OK");
}

void NailPolish::DeleteAction(Object*) {
    SKLOG("FLAG VALUE : %d", REMOVE_FLAG1 ? 1 : 0);
    if (REMOVE_FLAG1) return;
    REMOVE_FLAG1 = true;
    SKLOG("FLAG VALUE : %d", 1);
    NailPolish_Clean = true;
    NUVSound::playEffect("Button.m4a");
    clearMenu_->setEnabled(false);
    Director::getInstance()->replaceScene(NailPolish::scene());
}

void NailPolish::paintAction(Object*) {
    saveSnapshot();
    // The studio opens either way: after a failed save it finds no file and shows its own
    // drawing board instead of an older picture.
    Director::getInstance()->replaceScene(SceneNavigation::scene(scene_names::kStudio));
}

namespace {

// A snapshot that cannot be saved: logged, and any older picture removed, since an earlier
// snapshot or the title's share must not pass for this one. Runs on the main thread or, for a
// write that fails late, on the picture writer's thread.
void snapshotFailed(const std::string& path, const std::string& error) {
    SKLOG("Image capture failed: %s", error.c_str());
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

bool NailPolish::saveSnapshot() {
    const std::string path = FileUtils::getWritablePath() + kSnapshotFile;
    RenderTexture* capture =
        RenderTexture::create(static_cast<int>(winSize_.width), static_cast<int>(winSize_.height));
    std::string error = capture ? std::string() : "no render texture";
    Image* image = nullptr;
    if (capture) {
        capture->begin();
        for (MenuItem* button : {paintItem_, clearItem_}) {
            button->setEnabled(false);
            button->setVisible(false);
        }
        for (Node* hidden : {patientRig()->bodyLayer(), patientRig()->faceLayer(),
                             static_cast<Node*>(mirror_), static_cast<Node*>(mirrorFrame_)})
            hidden->setVisible(false);
        getParent()->visit();
        capture->end();
        image = capture->newImage();
        if (!image) error = "no picture to save";
    }
    // A write that cannot go ahead (no room for the temporary, a directory in the way) is
    // known now, so the studio shows its board as it finds no file.
    if (error.empty()) {
        PictureWriter::wait(path); // a snapshot still being written goes first
        error = AtomicFile::checkWritable(path);
        if (!error.empty()) {
            error = "cannot write " + path + ": " + error;
            SKLOG("%s", error.c_str()); // as the writer logs a failed write
        }
    }
    if (!error.empty()) {
        snapshotFailed(path, error);
        return false;
    }
    // Encoded and written (beside its place and renamed over it, so the studio never reads
    // half a file) on the picture writer's thread; the studio takes the same pixels from the
    // writer meanwhile.
    PictureWriter::save(image, path, Image::Format::RGB, [path](const std::string& late) {
        if (late.empty()) return;
        SKLOG("%s", late.c_str());
        snapshotFailed(path, late);
    });
    return true;
}
