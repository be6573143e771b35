#pragma once
// CastBoard: the board of a treatment scene with the x-ray viewer and the plaster designer (the
// second and the third): every board's part, with the spot where the viewer's window lands and
// the designer's knife with its hidden hit box.

#include "treatment/TreatmentBoard.hpp"

struct CastBoard : TreatmentBoard {
    // Where the x-ray viewer's window lands (hidden).
    Sprite* xraySpot = nullptr;
    // The plaster designer's knife and its hidden hit box (the designer moves them).
    Sprite* plasterKnife = nullptr;
    Sprite* plasterKnifeBox = nullptr;
};
