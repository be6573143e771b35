/*
 * Gives the two shared globals their one definition and starting value.
 */
#include "common/GameState.hpp"

int check = 1;
int Character_Selection = 1;
