/*
 * Starts the salon's shared flags unset and its chooser pointers null.
 */
#include "salon/SalonState.hpp"

bool REMOVE_FLAG1 = false;
bool NailPolish_Clean = false;
NailPolishSelection* NailPolishSelectionView = nullptr;
NailTatooSelection* NailTatooSelectionView = nullptr;
