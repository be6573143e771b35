#pragma once
// Tiled transitions: split into columns or rows, turn off tiles.

#include "stagekit/render/RenderedTransition.hpp"

#include <vector>

namespace stagekit {

// The outgoing scene splits into three columns (moving up and down alternately) or three rows
// (moving left and right alternately) that leave the window.
class TransitionSplit : public RenderedTransition {
public:
    enum class Kind { Columns, Rows };
    static TransitionSplit* create(float duration, Scene* incoming, Kind kind);
    explicit TransitionSplit(Kind kind) : kind_(kind) {}
    Kind kind() const { return kind_; }

protected:
    void drawEffect(float progress) override;

private:
    Kind kind_;
};

// The outgoing scene's tiles switch off one by one in a random order (drawn from the
// engine's random source when the transition starts).
class TransitionTurnOffTiles : public RenderedTransition {
public:
    static TransitionTurnOffTiles* create(float duration, Scene* incoming);

protected:
    void onStart() override;
    void drawEffect(float progress) override;

private:
    std::vector<int> offOrder_; // tile indices in the order they switch off
};

} // namespace stagekit
