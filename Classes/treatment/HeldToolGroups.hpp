#pragma once
// HeldToolGroups: the held-tool rows (HeldTools.hpp) of the sprite groups the treatment scenes
// share (ToolSprites.hpp) and of the band-aid's clock, each group's rows in the order every
// scene that has it creates them, with the same pictures, places, z and looks. A scene's
// held-tool list names these groups and its own rows in its own creation order
// (buildHeldToolList), so siblings of one z stack as they always did. A group is here only
// where the scenes' rows are the same: where a scene's rows differ (the first scene's syringe
// pictures, the second scene's particles waiting at a canvas point) the scene lists its own.

#include "treatment/HeldTools.hpp"

#include "common/BoardPiece.hpp"
#include "kit/Canvas.hpp"

#include <span>

template <class Board>
struct HeldToolGroups {
    using Row = HeldToolRow<Board>;

    // The plucker on the leg and on the scene, their overlays, the carried thorn and the tip's
    // hit box (the first and third scenes).
    static inline const Row kPlucker[] = {
        {&Board::pluckerOnLeg, "Move_Plucker1.png", true},
        {&Board::pluckerOnScene, "Move_Plucker1.png"},
        {&Board::pluckerOverlayOnLeg, "Move_Plucker3.png", true},
        {&Board::carriedThorn, "playarea_fork.png", false, {}, kHeldToolZ, {.anchor = {0.6f, 0}}},
        {&Board::pluckerOverlayOnScene, "Move_Plucker3.png"},
        {&Board::pluckerTip,
         "Icon-Small.png",
         false,
         {},
         kHeldToolZ,
         {.scale = PieceLook::mean(), .hidden = true}},
    };

    // The shower, its water's hit box and the water, waiting far off (the first and third
    // scenes).
    static inline const Row kShower[] = {
        {&Board::heldShower, "Move_Shower.png", false, {}, kHeldToolZ, {.anchor = {0.55f, 0.9f}}},
        {&Board::showerBox,
         "DryerIntersect.png",
         false,
         {},
         kHeldToolZ,
         {.rotation = 60, .anchor = {0, 0.5f}, .hidden = true}},
        {&Board::showerSpray,
         "IPAD_NEW.plist",
         false,
         kHeldDesignFar,
         kHeldToolZ,
         {.rotation = -32}},
    };

    // The vacuum on the leg layer, its nozzle, its suction's hit box and its puffs (the first
    // and third scenes).
    static inline const Row kVacuum[] = {
        {&Board::heldVacuum, "Move_Vaccum.png", true, {}, kHeldToolZ, {.anchor = {0.85f, 0.85f}}},
        {&Board::vacuumNozzle, "Icon-Small.png", false, {}, kHeldToolZ, {.hidden = true}},
        {&Board::vacuumBox,
         "DryerIntersect.png",
         false,
         {},
         kHeldToolZ,
         {.anchor = {0, 0.5f}, .hidden = true}},
        {&Board::vacuumParticle, "make_dry_particle.plist", false, kHeldDesignFar},
    };

    // The thumb's syringe and the parts it shows once docked, slanted, far off (the second and
    // third scenes).
    static inline const Row kThumbSyringe[] = {
        {&Board::heldSyringe, "Move_Injection2.png"},
        {&Board::syringeBarrel,
         "Injection_Part11.png",
         false,
         kHeldCanvasFar,
         kHeldToolZ,
         {.rotation = -45, .anchor = {0.5f, 1}}},
        {&Board::syringePlunger,
         "Injection_Part2.png",
         false,
         kHeldCanvasFar,
         kHeldToolZ,
         {.rotation = -45, .anchor = {0.5f, 0}}},
        {&Board::syringeTip,
         "Injection_Part3.png",
         false,
         kHeldCanvasFar,
         kHeldToolZ,
         {.rotation = -45, .anchor = {0.5f, 1}}},
        {&Board::plungerBox,
         "InjectionTouch.png",
         false,
         kHeldCanvasFar,
         kHeldToolZ,
         {.scale = PieceLook::axes(1.5f), .rotation = -45, .anchor = {0.5f, 0}, .hidden = true}},
    };

    // The spray can, its mist's wide hit box and the mist, stopped until the first puff.
    static inline const Row kSpray[] = {
        {&Board::heldSpray, "Move_Spray1.png"},
        {&Board::sprayBox,
         "InjectionTouch.png",
         false,
         {},
         kHeldToolZ,
         {.scale = {3 * canvas::sx, canvas::sy}, .rotation = 20, .hidden = true}},
        {&Board::sprayParticle,
         "BathView_Sprayparticle.plist",
         false,
         kHeldCanvasFar,
         kHeldToolZ,
         {},
         true},
    };

    // The germ killer, its spray's hit box and the spray, just under the held tools.
    static inline const Row kGermKiller[] = {
        {&Board::heldGermKiller, "Move_GermsKIller.png"},
        {&Board::germKillerBox, "Spray_Intersect.png", false, {}, kHeldToolZ, {.hidden = true}},
        {&Board::germKillerParticle,
         "Germs_Spray_Particals.plist",
         false,
         kHeldCanvasFar,
         24,
         {.rotation = 107}},
    };

    // The cotton, its hit box and the red it soaks up (see-through until it does).
    static inline const Row kCotton[] = {
        {&Board::heldCotton, "Move_Cotton.png"},
        {&Board::cottonBox, "Icon-Small.png", false, {}, kHeldToolZ, {.hidden = true}},
        {&Board::cottonRed, "Move_Cotton_Red.png", false, {}, kHeldToolZ, {.opacity = 0}},
    };

    // The knife and its blade's hit box (the second and third scenes).
    static inline const Row kKnife[] = {
        {&Board::heldKnife, "Move_Knife.png"},
        {&Board::knifeBox, "Spray_Intersect.png", false, {}, kHeldToolZ, {.hidden = true}},
    };

    // The clock of the band-aid's wait, hidden over the middle of the scene: its shade, face
    // and hand.
    static inline const Row kClock[] = {
        {&Board::clockOverlay,
         "Black_Tranceprent_Bg.png",
         false,
         {HeldFrame::Canvas, {384, 512}},
         Board::kHintZ,
         {.scale = {canvas::sx, 3 * canvas::sy}, .hidden = true}},
        {&Board::clockFace,
         "Clock.png",
         false,
         {HeldFrame::Canvas, {384, 512}},
         Board::kHintZ,
         {.scale = PieceLook::mean(), .hidden = true}},
        {&Board::clockHand,
         "Clock_Fork.png",
         false,
         {HeldFrame::Canvas, {384, 460}},
         Board::kHintZ,
         {.scale = PieceLook::mean(), .anchor = {0.5f, 0.13f}, .hidden = true}},
    };
};

// Builds a scene's held-tool list: each entry's rows (a shared group or the scene's own rows)
// in list order.
template <class Board>
void buildHeldToolList(std::span<const std::span<const HeldToolRow<Board>>> list, Board& board,
                       stagekit::Node* scene, stagekit::Node* legLayer) {
    for (std::span<const HeldToolRow<Board>> rows : list)
        buildHeldTools(rows, board, scene, legLayer);
}
