#include "characters/characters.h"
#include "core/game_state.h"

void UpdateNexShield(float, float, Flag, Flag, Flag) {}
Flag HitTestNexShield(float, float, Flag) { return kFalse; }
void UpdateNexHomingMissiles(float, float, Flag, Flag) {}
void UpdateNexBounceShots(float, float, Flag, Flag, Flag) {}
