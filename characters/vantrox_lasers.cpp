#include "characters/characters.h"
#include "core/game_state.h"

void UpdateVantroxLasers(float, float, Flag, Flag, Flag) {}
