#pragma once
// Process-wide state of the nail salon.

class NailPolishSelection;
class NailTatooSelection;

// The clear button is disarmed: set by a clear, cleared by every polish or tattoo applied.
// It outlives the salon, so a child who leaves and comes back cannot clear an untouched hand.
extern bool REMOVE_FLAG1;
// Set by the clear button so that the restarted salon stands its tools in place at once;
// the restarted salon's tool set-up reads and clears it.
extern bool NailPolish_Clean;
// The last polish and tattoo chooser the salon opened (not owning: children of the salon).
// A chooser clears its pointer when it is destroyed, so neither ever points at a chooser
// that is gone.
extern NailPolishSelection* NailPolishSelectionView;
extern NailTatooSelection* NailTatooSelectionView;
