#pragma once
// TreatmentBoard: the part of every treatment scene's board that the frame itself works with:
// the shelf and the tray's plate, the hint pointer that bobs beside the next target, the burst of
// the last completion, and the dish and the clock of the band-aid's flow. Each scene's board
// derives from it, from the sprite groups of the tools it shares with the other scenes, and adds
// its own pieces. The sprites are children of the scene or of its leg layer, so the pointers here
// do not own.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/services/ParticleSystem.hpp"

namespace stagekit {
class Sprite;
} // namespace stagekit

struct TreatmentBoard {
    using Sprite = stagekit::Sprite;
    using Particles = stagekit::ParticleSystem;

    // The z orders every board gives the same pieces: the copies on the leg layer of the tray's
    // plate and of the buttons the held vacuum covers (and the later scenes' plate itself);
    // the dish and what waits beside it; the hints on the leg layer and the band-aid's clock.
    static constexpr int kCopyZ = 20;
    static constexpr int kDishZ = 40;
    static constexpr int kHintZ = 30;

    // The shelf over the girl's room and the plate under the tool tray.
    Sprite* shelf = nullptr;
    Sprite* toolPlate = nullptr;
    // Waits left of the window; carries a pulled thorn, a soiled cotton, a band-aid taken off.
    Sprite* dish = nullptr;
    // The clock of the band-aid's wait: its shade, face and hand.
    Sprite* clockOverlay = nullptr;
    Sprite* clockFace = nullptr;
    Sprite* clockHand = nullptr;
    // The copies of the tray's plate and of the shower's button that stay on the leg layer.
    Sprite* toolPlateCopy = nullptr;
    Sprite* showerButtonCopy = nullptr;
    // The injuries every scene has: the dirt the shower rinses and the swelling the ice shrinks.
    Sprite* dirtMask = nullptr;
    Sprite* swelling = nullptr;
    // The hint pointer beside the held tool's next target.
    Sprite* hintIndicator = nullptr;
    // The burst of the last completion (each completion replaces it).
    // Owning: the burst leaves the scene by itself once it has finished, and may be read
    // after that.
    stagekit::Ref<Particles> finishParticle;
    // Where the leg layer rests (design points), read once the board is built.
    stagekit::Vec2 legHome;
};
