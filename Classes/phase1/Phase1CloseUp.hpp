#pragma once
// Phase1CloseUp: the stitching close-up of the first treatment scene, a full-window layer over
// the scene that shows the cut big. The finger drives a big needle across a pulsing marker;
// each sweep in the marker's direction is one stitch, nine close the cut. The nodes are
// children of the layer (the layer a child of the scene), so the pointers here do not own.

#include "treatment/Numbered.hpp"

#include <cstdint>

namespace stagekit {
class Layer;
class Sprite;
} // namespace stagekit

struct Phase1CloseUp {
    using Sprite = stagekit::Sprite;
    using Flag = std::uint8_t;

    // Up, and its touch block runs: from Leg_View to the ninth stitch.
    Flag stitchingOpen = 0;
    // Stitches made, 0 to 9.
    int stitchCount = 0;
    // The current sweep: box A met target 1, then target 2, then box B met target 1.
    Flag stitchStep1 = 0, stitchStep2 = 0, stitchStep3 = 0;

    stagekit::Layer* closeUpLayer = nullptr;
    Sprite* closeUpBackdrop = nullptr;
    Sprite* bigPants = nullptr;
    Sprite* bigLeg = nullptr;
    Numbered<Sprite*, 2, 1> bigBlood;
    Sprite* bigCut = nullptr;
    Numbered<Sprite*, 10, 1> bigThread;
    Numbered<Sprite*, 10, 1> stitchMarker;
    Sprite* closeUpNeedle = nullptr;
    Sprite* needleBoxA = nullptr;
    Sprite* needleBoxB = nullptr;
    Sprite* stitchTarget1 = nullptr;
    Sprite* stitchTarget2 = nullptr;
    Sprite* stitchArea = nullptr;
};
