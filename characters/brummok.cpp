#include "characters/characters.h"
#include "core/game_state.h"

void UpdateBrummokTentacle(int16_t, float, float, Flag, Flag) {}
Flag HitTestBrummokTentacles(float, float, Flag) { return kFalse; }
void UpdateBrummokTipShots(Flag) {}
void DrawBrummokEye(float, float, Flag, Flag) {}
