/*
 * Makes a NailChooser of the tattoo kind.
 */
#include "salon/NailTatooSelection.hpp"

#include "salon/SalonState.hpp"

NailTatooSelection::NailTatooSelection() : NailChooser(Kind::Tattoo) {}

NailTatooSelection::~NailTatooSelection() {
    // The pointer may already name a newer chooser, which must stay reachable.
    if (NailTatooSelectionView == this) NailTatooSelectionView = nullptr;
}

NailTatooSelection* NailTatooSelection::create() {
    return stagekit::createAutoreleased<NailTatooSelection>();
}
