#pragma once
// PlasterDesignerConfig: how one scene's plaster designer differs from another's. The second
// treatment scene colours two plasters (thumb and leg), the third one plaster on the thumb;
// the rest are switches for the third scene's knife and its lazily built board.

#include "stagekit/core/Geometry.hpp"

#include <span>

class MaskNode;

// One plaster the designer can colour.
struct PlasterSpec {
    // 1 = thumb, 2 = leg: the number the host's places and flags go by.
    int number = 1;
    // The plaster's picture: its alpha is the plaster's outline.
    const char* picture = "";
    // Where the hidden baked plaster waits on the leg layer (canvas).
    stagekit::Vec2 bakedAt{};
    // The baked plaster's scale as multiples of (sx, sy); {0, 0} keeps its scale at 1.
    stagekit::Vec2 bakedScale{};
    // The baked plaster's offset from the plaster's place (design points).
    stagekit::Vec2 bakedOffset{};
    // The bake hides the plaster's place (the leg's; the thumb's went at the first tap).
    bool hidePlaceOnBake = false;
    // The process-wide pointer that mirrors this plaster's board mask, or null.
    MaskNode** sharedMask = nullptr;
};

struct PlasterDesignerConfig {
    std::span<const PlasterSpec> plasters;
    // Where the backdrop is parked when the designer is built (canvas).
    stagekit::Vec2 backdropParkedAt{10000, 10000};
    // The board is built on the first tap rather than at the scene's set-up.
    bool buildOnFirstTap = false;
    // Strokes also need designerOpen (not only the plaster on the board).
    bool strokesNeedDesignerOpen = true;
    // A stroke paints only where the brush meets the stencil (else: the surface).
    bool strokeHitsStencil = false;
    // The knife's loop starts before its button squashes.
    bool knifeSoundFirst = false;
    // The knife fades the surface to 0 before it cuts (else: it cuts below 6).
    bool cutAtOpacityZero = false;
    // After a cut the knife stays in the finger until it lifts.
    bool knifeStaysAfterCut = false;

    // The second treatment scene's designer: thumb and leg plasters.
    static const PlasterDesignerConfig& phase2();
    // The third treatment scene's designer: the thumb plaster only.
    static const PlasterDesignerConfig& phase3();
};
