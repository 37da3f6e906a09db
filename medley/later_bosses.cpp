// The third and fourth medley bosses and the bosses' charged lasers: not in
// the game yet. Their stages wait here with nothing to fight.
#include "core/game_state.h"
#include "medley/medley.h"

void InitVantroxMk3() {}
void UpdateVantroxMk3() {}
Flag HitTestVantroxMk3(float, float, int16_t) { return kFalse; }
// The second boss's charged laser on laser slot 11.
void UpdateVantroxMk2Laser(int16_t, float, float, float, Flag) {}
