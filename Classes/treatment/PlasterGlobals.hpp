#pragma once
// The process-wide pointers to the second treatment scene's two board masks (thumb, leg).
// They never own: the designer holds the nodes and clears a pointer whenever its node is
// removed and when the designer goes away with its scene.

class MaskNode;

extern MaskNode* Crop_Bg_Belt;
extern MaskNode* Crop_Bg_Belt2;
