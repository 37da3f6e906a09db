#include "characters/characters.h"

void UpdateVantroxLasers(float, float, Flag, Flag, Flag) {}
