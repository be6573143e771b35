/*
 * Makes a NailChooser of the polish kind.
 */
#include "salon/NailPolishSelection.hpp"

#include "salon/SalonState.hpp"

NailPolishSelection::NailPolishSelection() : NailChooser(Kind::Polish) {}

NailPolishSelection::~NailPolishSelection() {
    // A newer chooser may already hold the pointer, so it is cleared only when it is this one.
    if (NailPolishSelectionView == this) NailPolishSelectionView = nullptr;
}

NailPolishSelection* NailPolishSelection::create() {
    return stagekit::createAutoreleased<NailPolishSelection>();
}
