#pragma once
// FinishBurst: the sparkle of a completed task in every treatment scene: "Partical.m4a" and a
// new burst of "PressView_Finish1Par.plist" at (sx, sy) scale, placed at a design point and
// added to the scene at a z. A burst removes itself from the scene once it has finished; the
// scene keeps the newest as its finishParticle (an owning handle: it may outlive its stay).

#include "stagekit/core/Geometry.hpp"

namespace stagekit {
class Node;
class ParticleSystem;
} // namespace stagekit

class FinishBurst {
public:
    // Plays the sound and returns the new burst (a child of scene).
    static stagekit::ParticleSystem* play(stagekit::Node* scene, stagekit::Vec2 at, int z);

    // Where the second and third scenes add their sparkles: above the board, above the tray
    // (the wounds and the dirt, which the tray may cover) and on the leg layer.
    static constexpr int kAboveBoardZ = 49;
    static constexpr int kAboveTrayZ = 100;
    static constexpr int kLegLayerZ = 50;
};
