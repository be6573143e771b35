#pragma once
// NailPolish: the nail salon, the scene after the third treatment scene. The girl sits small
// in a mirror at the top right; her hand fills the middle of the screen; a polish tool and a
// tattoo tool rest on a plate at the bottom. The polish tool opens the polish chooser; the
// chosen polish's brush then appears and paints the five nails (paint lands in a large render
// texture and shows only through nail-shaped holes of the hand drawn over it). The tattoo
// tool opens the tattoo chooser; a chosen tattoo becomes a sticker that is dragged, flipped
// and pinched. The clear button restarts the salon; the paint button saves a snapshot of the
// hand ("Image_Save.png") and opens the design studio on it. The menu button, the back key
// (once no chooser is open) and the platform's "ChangeLabelSelector" lead to the character
// choice.
//
// Frame, set-up and exits: NailPolish.cpp; nails, painting, stickers and the applied picks:
// NailPolishPainting.cpp. See docs/salon.md.

#include "patient/PatientRigHost.hpp"

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/MovingStillLayer.hpp"

#include <array>

class NailPolishMask;
namespace stagekit {
class Layer;
class Menu;
class MenuItem;
class Node;
class Object;
class RenderTexture;
class Scene;
class Sprite;
class StillLayer;
class Value;
} // namespace stagekit

class NailPolish : public PatientRigHost<stagekit::Layer> {
public:
    static constexpr int kNails = 5;
    // Stickers carry tags from this one upwards in placing order.
    static constexpr int kFirstStickerTag = 999999;

    // A new scene holding a new salon.
    static stagekit::Scene* scene();
    // A new auto-released salon, set up; null when its set-up fails.
    static NailPolish* create();
    ~NailPolish() override;
    bool init() override;

    // The nails: masks, bare copies, touch areas, overlays, the brush probe, the polish stamp,
    // the paint canvas and the nail mask.
    void fun_Set_Nail();
    // The two tools (sliding in, or at once after a clear) and the held brush, parked.
    void fun_Set_Tools();

    // The menu button: to the character choice.
    void method_one(stagekit::Object* sender);
    // The back key: removes an open chooser; with none open, to the character choice.
    void keyBackClicked() override;
    // The platform's "ChangeLabelSelector" message: to the character choice.
    void ChangeLabelSelector(stagekit::Node* sender, const stagekit::Value& params);
    // The clear button: a fresh salon, unless disarmed (REMOVE_FLAG1).
    void DeleteAction(stagekit::Object* sender);
    // The paint button: the snapshot, then the design studio.
    void paintAction(stagekit::Object* sender);

    // Stamps the polish stamp into the paint canvas where it stands.
    void drawTexture();
    // Touch began picks a tool, the brush or a sticker; moves paint or move the sticker;
    // the end (or a cancel) puts a painting brush away and ends the sticker gesture.
    void touchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void touchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void touchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void touchesCancelled(const stagekit::TouchSet& touches, stagekit::Event* event) override;

    // The polish chooser's pick: the brush shows that polish, the stamp takes its colour.
    // Without a pick only the touch is switched on.
    void fun_SelectedNailPolish(float dt);
    // The tattoo chooser's pick: a new sticker in the middle of the hand.
    void fun_SelectednailTatoo(float dt);
    // The spoken tattoo prompt (a second after the tattoo tool).
    void fun_Sound_ChooseTatoo(float dt);

    // 1 while the matching chooser is open: set by its tool, cleared by the chooser when it
    // hides or by the back key when it removes the chooser.
    int polishChooserOpen = 0;
    int tattooChooserOpen = 0;

    // For tests.
    stagekit::Sprite* getPolishTool() const { return polishTool; }
    stagekit::Sprite* getTattooTool() const { return tattooTool; }
    stagekit::Sprite* getHeldBrush() const { return heldBrush; }
    stagekit::Sprite* getPolishStamp() const { return polishStamp; }
    stagekit::Sprite* getBrushProbe() const { return brushProbe; }
    stagekit::Sprite* getNailTouchArea(int nail) const { return nailTouchArea[nail - 1]; }
    stagekit::Sprite* getNailMask(int nail) const { return nailMask[nail - 1]; }
    stagekit::RenderTexture* getPaintCanvas() const { return paintCanvas.get(); }
    NailPolishMask* getNailPolishMask() const { return nailPolishMask_; }
    stagekit::Sprite* getMirror() const { return mirror_; }
    stagekit::Sprite* getMirrorFrame() const { return mirrorFrame_; }
    stagekit::MovingStillLayer* getHandLayer() const { return handLayer_; }
    stagekit::MenuItem* getPaintButton() const { return paintItem_; }
    stagekit::MenuItem* getClearButton() const { return clearItem_; }
    stagekit::Menu* getClearMenu() const { return clearMenu_; }
    stagekit::Color3B getStampColour() const { return stampColour; }
    int getTouchMode() const { return touchMode; }
    int getPaintingOn() const { return paintingOn; }
    int getSelectedSticker() const { return selectedSticker; }
    int getStickerCount() const { return stickerCount; }

private:
    // The chooser of this kind over the salon at z 10000: the hidden one the salon already
    // holds, opened again, or a new one (null when it cannot be made). Reopening keeps the
    // salon at one chooser of each kind, however often its tool is tapped.
    template <class Chooser>
    Chooser* openChooser();
    // The brush glides back onto the polish tool, hides and is parked; the stamp is parked.
    void putBrushAway();
    // Two fingers scale the selected sticker; one drags and flips it.
    void moveSticker(const stagekit::TouchSet& touches, stagekit::Sprite* sticker);
    // Ends the stroke and the sticker gesture (touch ended and cancelled).
    void endTouch();
    // What both applies do with a pick: the clear button armed, the girl laughs (and looks
    // normal again a second later), the apply's own sound (when given), the voice of its kind
    // replaced, touch on, the report taken.
    void takePick(unsigned& voiceId, const char* voice, const char* sound = nullptr);
    // Draws the salon without the girl, the mirror and the buttons into "Image_Save.png"
    // (written on the picture writer's thread) and offers the picture to the studio; true
    // when the write went ahead.
    bool saveSnapshot();

    stagekit::Size winSize_;
    // Children of the salon, of its room or of its hand layer (the tree holds them).
    stagekit::StillLayer* room_ = nullptr;
    stagekit::Sprite* background_ = nullptr;
    stagekit::MenuItem* menuItem_ = nullptr;
    stagekit::Sprite* mirror_ = nullptr;
    stagekit::Sprite* mirrorFrame_ = nullptr;
    stagekit::Sprite* toolPlate_ = nullptr;
    // The hand, its copy and the bare nails, drawn from one copy while they hold still.
    stagekit::MovingStillLayer* handLayer_ = nullptr;
    stagekit::Sprite* hand_ = nullptr;
    stagekit::Sprite* handCopy_ = nullptr;
    stagekit::MenuItem* paintItem_ = nullptr;
    stagekit::MenuItem* clearItem_ = nullptr;
    stagekit::Menu* paintMenu_ = nullptr;
    stagekit::Menu* clearMenu_ = nullptr;
    NailPolishMask* nailPolishMask_ = nullptr;

    stagekit::Sprite* polishTool = nullptr;
    stagekit::Sprite* tattooTool = nullptr;
    stagekit::Sprite* heldBrush = nullptr;
    std::array<stagekit::Vec2, kNails> nailAnchor{};
    // Held by the masked hand, which cuts them out of its texture; in the hand layer only if
    // there is no masked hand.
    std::array<stagekit::Sprite*, kNails> nailMask{};
    std::array<stagekit::Sprite*, kNails> bareNail{};
    std::array<stagekit::Sprite*, kNails> nailTouchArea{};
    std::array<stagekit::Sprite*, kNails> nailOverlay{};
    stagekit::Sprite* brushProbe = nullptr;
    stagekit::Sprite* polishStamp = nullptr;
    // Retained as well as a child: the paint lives here for as long as the salon.
    stagekit::Ref<stagekit::RenderTexture> paintCanvas;
    stagekit::Color3B stampColour{0, 0, 255};

    int touchMode = 1;
    int paintingOn = 0;
    int selectedSticker = 0;
    int stickerCount = 0;
    unsigned polishVoiceId = 0;
    unsigned tattooVoiceId = 0;
};
