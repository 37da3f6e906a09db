#include "stages/stages.h"
#include "core/game_state.h"

void UpdateOgrumHeads(Flag) {}
void UpdateOgrumRings() {}
