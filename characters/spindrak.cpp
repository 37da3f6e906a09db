#include "characters/characters.h"
#include "core/game_state.h"

void UpdateSpindrakArms(float, float, Flag, Flag, Flag) {}
Flag HitTestSpindrakArms(float, float, Flag) { return kFalse; }
