#pragma once
// The report of the picker popups: a popup never knows who opened it, so it leaves the chosen
// item's tag and a "reported" flag in two process-wide variables that its opener reads. The
// treatment scenes' band-aid picker and the nail salon's choosers share the pair; only one
// popup reports at a time (an opener keeps its tool out of reach until the report is taken).

// The chosen item's tag (1001 for the first item); 1001 from the moment a popup is built, so a
// popup closed without a choice reports its first item.
extern int Bandaid_Color_Tag;
// True once a report is waiting to be taken; whoever takes it clears it. A new popup clears it
// too, so a report left behind by a popup that closed while its opener was leaving is never
// taken by the next opener.
extern bool bandaidSelectionCheck;
