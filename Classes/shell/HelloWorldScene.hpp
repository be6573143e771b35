#pragma once
// HelloWorld: the title scene. A timed intro flies the hospital, the title, the play button and
// the treatment tools into place; afterwards the pulsing play button leads to the character
// choice. A settings gear in the top left corner fans out a sound toggle and a share button
// that captures the screen into "Image_Save.png" for the platform's share sheet. The title
// registers no message-bridge handler. See docs/platform-bridge.md for the share capture.

#include "kit/XTLayer.hpp"

#include "stagekit/core/Geometry.hpp"

namespace stagekit {
class Menu;
class MenuItem;
class Node;
class Object;
class ParticleSystem;
class Scene;
class Sprite;
} // namespace stagekit

class HelloWorld : public XTLayer {
public:
    // The settings panel's item tags.
    static constexpr int kTagGear = 1000;
    static constexpr int kTagSound = 1002;
    static constexpr int kTagShare = 1003;

    // A new scene holding a new title layer.
    static stagekit::Scene* scene();
    // A new auto-released title layer, set up; null when its set-up fails.
    static HelloWorld* create();
    bool init() override;

    // The back key: the platform's back-key call.
    void keyBackClicked() override;
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    // A touch on the title plays its sound; one on the play button (after the intro) leads on.
    void xtTouchesBegan(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void xtTouchesMoved(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void xtTouchesEnded(const stagekit::TouchSet& touches, stagekit::Event* event) override;
    void xtDoubleTapGesture(stagekit::Vec2 position) override;

    // Shows the button for the maker's other apps.
    void showMore();
    // The intro chain: the title drops (about 4.1 s), the bandage and tools arrive (5.1 s),
    // the play button starts pulsing and answers touches (6.1 s); the injection wiggles from 9 s.
    void Title_Effect();
    void Bangage_Action();
    void Button_Effect();
    void Injection_Effect();
    // Restarts the shower and germ sprays.
    void Partical_On(float dt);
    // Lets a touch on the title play its sound again.
    void Title_Sound(float dt);

    // The settings panel: the gear with the sound and share items under it.
    void create_SettingPanel();
    // The panel's items: the gear opens and closes it, then sound on/off and share.
    void ActionOnSettingPanel(stagekit::Object* sender);
    void DisabledPanel();
    void EnabledPanel(float dt);
    // Hides and shows the gear and both items (around the share capture).
    void HideSettingPanel();
    void ShowSettingPanel();
    // Shows the more-apps button again after a share.
    void More_delay(float dt);
    // Touch back on after a share.
    void TouchEnable(float dt);

    // For tests: the play button answers touches; the panel is fanned out.
    bool isPlayEnabled() const { return playEnabled_; }
    bool isPanelOpen() const { return panelOpen_ != 0; }
    stagekit::Sprite* titleSprite() const { return title_; }
    stagekit::Sprite* playButton() const { return playButton_; }
    stagekit::MenuItem* settingsItem(int tag) const;

private:
    // One element of the scene (a sprite or a particle system) and the table of them, in the
    // order the set-up adds them: among equal z the later one is drawn on top, and the intro's
    // actions start in this order (HelloWorldScene.cpp).
    struct Element;
    static const Element kElements[];
    // The intro's timed starts, run at set-up in the table's order once every element is in.
    using Step = void (HelloWorld::*)();
    static const Step kIntroStarts[];
    // One of the settings panel's items and the table of them, in creation order.
    struct PanelItem;
    static const PanelItem kPanelItems[];

    // Adds the element to the layer, keeps it in its member and starts its own actions.
    void addElement(const Element& element);
    // The actions an element starts as soon as it is added: the sun's pulse, the clouds'
    // drift (the first from beyond the right edge), the fire's move and the title's bob and
    // move.
    void pulseSun(stagekit::Node* sun);
    void driftFirstCloud(stagekit::Node* cloud);
    void driftSecondCloud(stagekit::Node* cloud);
    void moveFire(stagekit::Node* fire);
    void bobTitle(stagekit::Node* title);
    // The intro's timed starts: the play button's rise (which calls Title_Effect), the
    // injection's drop, the fork's growth, the 9 s cue of Injection_Effect, the big
    // decoration's flight, the small decoration's turns, the hospital's shake.
    void riseOnCue();
    void dropInjection();
    void growFork();
    void cueInjectionLoop();
    void flyDecoration();
    void turnDecoration();
    void shakeHospital();

    // Plays "other button.mp3" for the gear or the sound item, stopping the one before.
    void playPanelSound();
    // Captures the running scene into the writable directory; true when the file was written.
    bool saveCapture();

    stagekit::Vec2 touchPoint_;
    stagekit::Size winSize_;
    bool playEnabled_ = false;
    // True while a touch on the title must not start its sound (a second touch within 1 s, or
    // before the title has dropped in).
    bool titleSoundBusy_ = true;
    int panelOpen_ = 0;
    unsigned panelSoundId_ = 0;

    // The scene's children (the layer's children hold them).
    stagekit::Sprite* background_ = nullptr;
    stagekit::Sprite* hospital_ = nullptr;
    stagekit::Sprite* playButton_ = nullptr;
    stagekit::ParticleSystem* fire_ = nullptr;
    stagekit::Sprite* title_ = nullptr;
    stagekit::Sprite* decoration1_ = nullptr;
    stagekit::Sprite* fork_ = nullptr;
    stagekit::Sprite* injection_ = nullptr;
    stagekit::ParticleSystem* showerSpray_ = nullptr;
    stagekit::Sprite* shower_ = nullptr;
    stagekit::ParticleSystem* germSpray_ = nullptr;
    stagekit::Sprite* dryer_ = nullptr;
    stagekit::Sprite* ice_ = nullptr;
    stagekit::Sprite* bandage_ = nullptr;
    stagekit::Sprite* decoration2_ = nullptr;
    stagekit::MenuItem* gear_ = nullptr;
    stagekit::MenuItem* soundItem_ = nullptr;
    stagekit::MenuItem* shareItem_ = nullptr;
    stagekit::Menu* settingsMenu_ = nullptr;
};
