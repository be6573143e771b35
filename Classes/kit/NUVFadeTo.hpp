#pragma once
// The fade-to factory.

#include "kit/KitOpacity.hpp"

#include "stagekit/actions/FadeActions.hpp"

class NUVFadeTo {
public:
    // Opacity from where it is to a (converted as NUVImage::applyAlpha does).
    static stagekit::FadeTo* applyFadeTo(float duration, float a) {
        return stagekit::FadeTo::create(duration, kit::opacityFromAlpha(a));
    }
};
