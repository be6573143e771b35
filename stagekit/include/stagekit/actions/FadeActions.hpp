#pragma once
// FadeIn, FadeOut and FadeTo: changing a node's opacity (0..255) through Node::setOpacity.

#include "stagekit/core/Action.hpp"

#include <cstdint>

namespace stagekit {

// Fades the node to an opacity from the one it has at the start.
class FadeTo : public ActionInterval {
public:
    // A fade to opacity; null for a non-finite duration.
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t from, std::uint8_t to, bool fromCurrent);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::uint8_t from_ = 0;
    std::uint8_t to_ = 0;
    // FadeTo starts where the node is; FadeIn and FadeOut always run their full range, so a
    // fresh (opaque) node given a FadeIn appears from nothing instead of staying as it is.
    bool fromCurrent_ = true;
};

// Fades from fully transparent (0) to opaque (255).
class FadeIn : public FadeTo {
public:
    // A fade-in over duration seconds; null for a non-finite duration.
    static FadeIn* create(float duration);
};

// Fades from opaque (255) to fully transparent (0).
class FadeOut : public FadeTo {
public:
    // A fade-out over duration seconds; null for a non-finite duration.
    static FadeOut* create(float duration);
};

} // namespace stagekit
