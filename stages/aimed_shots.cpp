#include "stages/stages.h"
#include "core/game_state.h"

void UpdateAimedShots(int16_t, Flag, float, float) {}
