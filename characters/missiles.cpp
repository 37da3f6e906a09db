#include "characters/characters.h"

void UpdateMissiles(int16_t) {}
