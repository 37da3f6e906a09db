#include "characters/characters.h"
#include "core/game_state.h"

void DrawCharacterBody(float, float, Flag, int16_t) {}
void DrawCharacterCore(float, float, Flag, int16_t, Flag) {}
