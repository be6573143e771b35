#pragma once
// ScaleTo and ScaleBy: changing a node's scale, uniformly or per axis.

#include "stagekit/core/Action.hpp"

namespace stagekit {

// Scales the node to absolute factors; exact at the end.
class ScaleTo : public ActionInterval {
public:
    // Both axes to scale; null for a non-finite duration.
    static ScaleTo* create(float duration, float scale);
    // Each axis to its own factor.
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float endX_ = 1;
    float endY_ = 1;
    float startX_ = 1;
    float startY_ = 1;
};

// Multiplies the node's scale by factors (taken from the scale at the start).
class ScaleBy : public ScaleTo {
public:
    // Both axes times factor; null for a non-finite duration.
    static ScaleBy* create(float duration, float factor);
    // Each axis times its own factor.
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    // Kept apart from the end scale, which every start (also a repeat) recomputes.
    float factorX_ = 1;
    float factorY_ = 1;
};

} // namespace stagekit
