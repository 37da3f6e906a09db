#include "characters/characters.h"

void UpdateBeamLaser(int16_t, float, float, int16_t, Flag) {}
