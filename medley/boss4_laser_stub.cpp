// The fourth boss's charged laser: not in the game on this branch yet.
#include "medley/medley.h"

void UpdateVantroxMk4Laser(int16_t, float, float, float, Flag) {}
