/*
 * Holds the one shared game record and resets it by assigning a value-initialised one.
 */
#include "core/game_state.h"

GameState g;

void ResetGameState() { g = GameState{}; }
