/*
 * Defines the shared pair; the starting 0 matches no choice's tag.
 */
#include "common/PickerReport.hpp"

int Bandaid_Color_Tag = 0;
bool bandaidSelectionCheck = false;
