/*
 * Holds the fixed tables of plasters and the two configurations built over them. Each accessor
 * builds its configuration on its first call and then returns that same object, so callers share
 * one read-only instance. The configuration's span only points at a table, which stays valid
 * because both tables last as long as the program.
 */
#include "treatment/PlasterDesignerConfig.hpp"

#include "treatment/PlasterGlobals.hpp"

namespace {

// The thumb plaster shrinks onto the thumb and sits one point right of its place; the leg
// plaster keeps its size.
const PlasterSpec kPhase2Plasters[] = {
    {.number = 1,
     .picture = "Plaster1_Iphone.png",
     .bakedAt = {450, 500},
     .bakedScale = {0.9f, 0.8f},
     .bakedOffset = {1, 0},
     .sharedMask = &Crop_Bg_Belt},
    {.number = 2,
     .picture = "Plaster2_Iphone.png",
     .bakedAt = {450, 500},
     .bakedScale = {},
     .bakedOffset = {1, 0},
     .hidePlaceOnBake = true,
     .sharedMask = &Crop_Bg_Belt2},
};

// With a null sharedMask no process-wide pointer follows this plaster's mask, unlike the two
// above.
const PlasterSpec kPhase3Plasters[] = {
    {.number = 1,
     .picture = "Phase3_Plaster1_Iphone.png",
     .bakedAt = {530, 700},
     .bakedScale = {1.2f, 1.05f},
     .bakedOffset = {0, 0},
     .sharedMask = nullptr},
};

} // namespace

const PlasterDesignerConfig& PlasterDesignerConfig::phase2() {
    // Fields left out keep the header's defaults, so changing a default there changes this scene
    // too.
    static const PlasterDesignerConfig config{.plasters = kPhase2Plasters};
    return config;
}

const PlasterDesignerConfig& PlasterDesignerConfig::phase3() {
    // Each switch is set against its default here, so this scene does not follow later changes to
    // the defaults.
    static const PlasterDesignerConfig config{.plasters = kPhase3Plasters,
                                              .backdropParkedAt = {1000, 10000},
                                              .buildOnFirstTap = true,
                                              .strokesNeedDesignerOpen = false,
                                              .strokeHitsStencil = true,
                                              .knifeSoundFirst = true,
                                              .cutAtOpacityZero = true,
                                              .knifeStaysAfterCut = true};
    return config;
}
