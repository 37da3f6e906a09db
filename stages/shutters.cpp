#include "stages/stages.h"
#include "core/game_state.h"

void UpdateShutters(Flag) {}
void DrawShutters() {}
Flag HitTestShutters(float, float) { return kFalse; }
