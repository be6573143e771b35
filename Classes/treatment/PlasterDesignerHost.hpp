#pragma once
// PlasterDesignerHost: what the plaster designer needs from the treatment scene it opens
// over. The scene implements these few functions and calls the designer's touch hooks; the
// designer never reaches into the scene otherwise.

namespace stagekit {
class Node;
class ParticleSystem;
class Sprite;
} // namespace stagekit

class PlasterDesignerHost {
public:
    virtual ~PlasterDesignerHost() = default;

    // The scene layer: the board, its buttons, the brush and the knife's burst go here.
    virtual stagekit::Node* designerLayer() = 0;
    // The layer the baked plasters sit on (the leg layer).
    virtual stagekit::Node* bakedPlasterLayer() = 0;
    // Plaster n's place on the patient, where the first tap opens the board.
    virtual stagekit::Sprite* plasterPlace(int plaster) = 0;
    // Plaster n is on the patient and may be opened the first time.
    virtual bool plasterReady(int plaster) const = 0;
    // The scene's knife sprite and its hidden hit box (both made with the scene's board).
    virtual stagekit::Sprite* plasterKnife() = 0;
    virtual stagekit::Sprite* plasterKnifeBox() = 0;

    // Freezes the frame (BTN_DISBLE).
    virtual void freezeFrame() = 0;
    // Unfreezes the frame (BTN_ENABLE).
    virtual void unfreezeFrame() = 0;
    // Stops and hides the scene's hint pointer.
    virtual void hideHint() = 0;
    // The scene's Reset_Flag after a cut let the knife go; its knife branch calls
    // PlasterDesigner::resetKnife().
    virtual void returnKnife() = 0;

    // What else the scene does when plaster n's board opens the first time (the thumb's
    // nail picture, the hint pointer).
    virtual void plasterFirstOpened(int plaster) { (void)plaster; }
    // What else the scene does each time plaster n is cut away (the finger ring shown).
    virtual void plasterCutAway(int plaster) { (void)plaster; }
    // The newest completion burst, which the scene keeps as its finishParticle.
    virtual void burstPlayed(stagekit::ParticleSystem* burst) { (void)burst; }
};
