#include "stages/stages.h"
#include "core/game_state.h"

void SpawnCrab(int16_t) {}
void UpdateCrabCorridor() {}
void RunCrabStep() {}
Flag UpdateCrab(int16_t, float, float, int16_t, int16_t) { return kFalse; }
