// The third and fourth medley bosses and the bosses' charged lasers: not in
// the game yet. Their stages wait here with nothing to fight.
#include "core/game_state.h"
#include "medley/medley.h"

void InitVantroxMk4() {}
void UpdateVantroxMk4() {}
Flag HitTestVantroxMk4(float, float, int16_t) { return kFalse; }
