#include "characters/characters.h"
#include "core/game_state.h"

void UpdateBeamLaser(int16_t, float, float, int16_t, Flag) {}
