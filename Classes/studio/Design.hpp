#pragma once
// Design: the design studio, the last scene of the game's road. The nail salon's paint button
// saves a picture of the painted hand and opens the studio, which shows that picture as its
// background (or a plain drawing board when there is none) for the child to paint over. Its
// home button leads to the title, the back key and the platform's "ChangeLabelSelector"
// message to the character choice. Nothing made here is saved.

#include "stagekit/Geometry.hpp"
#include "stagekit/Layer.hpp"

#include <string>

namespace stagekit {
class Node;
class Scene;
class Sprite;
class Value;
} // namespace stagekit

class Design : public stagekit::Layer {
public:
    // A new scene holding a new studio.
    static stagekit::Scene* scene();
    // A new auto-released studio, set up; null when its set-up fails.
    static Design* create();
    bool init() override;

    // Back to the character choice, silencing every effect.
    void keyBackClicked() override;
    // The platform's "ChangeLabelSelector" message: back to the character choice.
    void ChangeLabelSelector(stagekit::Node* sender, const stagekit::Value& params);

    // Where the salon's snapshot is read from: the writable directory's "Image_Save.png".
    static std::string savedPicturePath();

    // For tests: the background sprite.
    stagekit::Sprite* background() const { return background_; }

private:
    // The saved picture, loaded afresh from its file, or the default drawing board.
    void addBackground();

    stagekit::Size winSize_;
    // Children of the layer (the layer holds them).
    stagekit::Sprite* background_ = nullptr;
};
