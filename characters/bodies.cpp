#include "characters/characters.h"

void DrawCharacterBody(float, float, Flag, int16_t) {}
void DrawCharacterCore(float, float, Flag, int16_t, Flag) {}
