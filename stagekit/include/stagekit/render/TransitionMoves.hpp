#pragma once
// Moving transitions: jump and zoom, move in from an edge, slide in from an edge.

#include "stagekit/render/RenderedTransition.hpp"

namespace stagekit {

enum class Edge { Left, Right, Top, Bottom };

// The outgoing scene shrinks and jumps out to the left; the incoming one jumps in from the
// right and grows.
class TransitionJumpZoom : public RenderedTransition {
public:
    static TransitionJumpZoom* create(float duration, Scene* incoming);

protected:
    void drawEffect(float progress) override;
};

// The incoming scene moves in from the edge over the outgoing one.
class TransitionMoveIn : public RenderedTransition {
public:
    static TransitionMoveIn* create(float duration, Scene* incoming, Edge from);
    explicit TransitionMoveIn(Edge from) : from_(from) {}
    // The edge the incoming scene comes from.
    Edge edge() const { return from_; }

protected:
    void drawEffect(float progress) override;

private:
    Edge from_;
};

// The incoming scene slides in from the edge and pushes the outgoing one out.
class TransitionSlideIn : public RenderedTransition {
public:
    static TransitionSlideIn* create(float duration, Scene* incoming, Edge from);
    explicit TransitionSlideIn(Edge from) : from_(from) {}
    // The edge the incoming scene comes from.
    Edge edge() const { return from_; }

protected:
    void drawEffect(float progress) override;

private:
    Edge from_;
};

} // namespace stagekit
