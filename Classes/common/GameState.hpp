#pragma once
// Process-wide state of the game. Neither value is stored: every launch starts with sound on
// and the first girl chosen.

// Sound on (1) or off (0); toggled only by the title screen's sound button.
extern int check;
// The chosen girl, 1 or 2; written only by the character choice.
extern int Character_Selection;
