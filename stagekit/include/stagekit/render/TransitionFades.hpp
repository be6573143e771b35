#pragma once
// Fading transitions: cross-fade, fade through a colour, fade by tiles from a corner and by
// rows upwards or downwards.

#include "stagekit/render/RenderedTransition.hpp"

namespace stagekit {

// The outgoing scene fades out over the incoming one.
class TransitionCrossFade : public RenderedTransition {
public:
    static TransitionCrossFade* create(float duration, Scene* incoming);

protected:
    void drawEffect(float progress) override;
};

// The outgoing scene fades to the colour (black by default), then the incoming one fades in.
class TransitionFade : public RenderedTransition {
public:
    static TransitionFade* create(float duration, Scene* incoming, Color3B color = {0, 0, 0});
    explicit TransitionFade(Color3B color) : color_(color) {}
    // The colour it fades through.
    Color3B color() const { return color_; }

protected:
    void drawEffect(float progress) override;

private:
    Color3B color_;
};

// The outgoing scene's tiles shrink away in a diagonal wave starting at a corner.
class TransitionFadeTiles : public RenderedTransition {
public:
    enum class Corner { BottomLeft, TopRight };
    static TransitionFadeTiles* create(float duration, Scene* incoming, Corner corner);
    explicit TransitionFadeTiles(Corner corner) : corner_(corner) {}
    Corner corner() const { return corner_; }

protected:
    void drawEffect(float progress) override;

private:
    Corner corner_;
};

// The outgoing scene's rows flatten away one after the other, upwards or downwards.
class TransitionFadeRows : public RenderedTransition {
public:
    enum class Direction { Up, Down };
    static TransitionFadeRows* create(float duration, Scene* incoming, Direction direction);
    explicit TransitionFadeRows(Direction direction) : direction_(direction) {}
    Direction direction() const { return direction_; }

protected:
    void drawEffect(float progress) override;

private:
    Direction direction_;
};

} // namespace stagekit
