#include "characters/characters.h"

void DrawPlayerShip() {}
void DrawRespawnStreak() {}
void DrawPlayerExplosion() {}
