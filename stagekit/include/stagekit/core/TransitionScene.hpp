#pragma once
// TransitionScene: a scene that shows the change from the outgoing scene to the incoming one
// over a duration, then leaves the incoming scene running. Touch dispatch is off meanwhile.
// Subclasses draw the effect (see the transitions of the renderer).

#include "stagekit/core/Scene.hpp"

namespace stagekit {

class TransitionScene : public Scene {
public:
    // A plain transition: the incoming scene simply appears at the end.
    static TransitionScene* create(float duration, Scene* incoming);
    // Sets the transition up from the director's running scene to incoming.
    virtual bool initWithDuration(float duration, Scene* incoming);

    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    // Seconds since the transition started.
    float getElapsed() const { return elapsed_; }
    // Progress in [0, 1].
    float getProgress() const;

    void onEnter() override;
    void update(float dt) override;
    void onExit() override;
    void cleanup() override;
    void visit() override;
    // Ends the transition: the incoming scene replaces it at the next scene switch.
    void finish();

protected:
    // Draws the two scenes for the current progress; the base draws the outgoing scene in the
    // first half and the incoming one in the second.
    virtual void drawScenes(float progress);
    // Called once when the transition enters, after both scenes are set up.
    virtual void onStart() {}

private:
    Ref<Scene> in_;
    Ref<Scene> out_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
    bool handedOver_ = false; // the director switched to the incoming scene
};

} // namespace stagekit
