/*
 * Defines the two shared mask pointers, null from program start.
 */
#include "treatment/PlasterGlobals.hpp"

MaskNode* Crop_Bg_Belt = nullptr;
MaskNode* Crop_Bg_Belt2 = nullptr;
