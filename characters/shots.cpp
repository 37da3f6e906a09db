#include "characters/characters.h"

void UpdateShotsAndRipples(int16_t) {}
