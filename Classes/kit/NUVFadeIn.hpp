#pragma once
// Fade factories (opacity 0..255): each returns a new auto-released action.

#include "stagekit/actions/FadeActions.hpp"

#include <cstdint>

class NUVFadeIn {
public:
    // Opacity to 255 in duration seconds.
    static stagekit::FadeIn* applyFadeIn(float duration) {
        return stagekit::FadeIn::create(duration);
    }
};

class NUVFadeOut {
public:
    // Opacity to 0 in duration seconds.
    static stagekit::FadeOut* applyFadeOut(float duration) {
        return stagekit::FadeOut::create(duration);
    }
};
