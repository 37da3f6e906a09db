#include "characters/characters.h"
#include "core/game_state.h"

void UpdateMiredoxCover(float, float, Flag, Flag) {}
Flag HitTestMiredoxCover(float, float, float, float) { return kFalse; }
void UpdateMiredoxBombs(float, float, Flag) {}
