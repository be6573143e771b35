#pragma once
// CastBoard: the board of a treatment scene with the x-ray viewer and the plaster designer (the
// second and the third): every board's part, the thumb both scenes treat and the tools only
// they have, with the spot where the viewer's window lands and the designer's knife with its
// hidden hit box.

#include "treatment/ToolSprites.hpp"
#include "treatment/TreatmentBoard.hpp"

struct CastBoard : TreatmentBoard, TubeSprites, KnifeSprites, StitchesSprites {
    // The hand's picture and the thumb's injuries that both scenes treat: its blood, the wound the
    // syringe is pushed into (never shown: its scale counts the pushes), the spot the syringe docks
    // at with its hint, and the plaster that goes on last.
    Sprite* legPicture = nullptr;
    Sprite* thumbBlood = nullptr;
    Sprite* injectionWound = nullptr;
    Sprite* injectionSpot = nullptr;
    Sprite* injectionHint = nullptr;
    Sprite* thumbPlaster = nullptr;
    // Where the x-ray viewer's window lands (hidden).
    Sprite* xraySpot = nullptr;
    // The plaster designer's knife and its hidden hit box (the designer moves them).
    Sprite* plasterKnife = nullptr;
    Sprite* plasterKnifeBox = nullptr;
};
