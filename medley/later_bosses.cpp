// The fourth boss's charged laser on laser slot 11: not in the game yet, so
// the fourth boss fights with its cannons and arm beams alone.
#include "core/game_state.h"
#include "medley/medley.h"

void UpdateVantroxMk4Laser(int16_t, float, float, float, Flag) {}
