#include "stages/stages.h"
#include "core/game_state.h"

void DrawFireSeaBands(int16_t) {}
void UpdateProminences() {}
Flag HitTestProminences(float, float, Flag) { return kFalse; }
