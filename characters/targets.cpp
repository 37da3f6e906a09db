#include "characters/characters.h"

bool HitDragonHead(int, float, float, float, float) { return false; }
bool HitDragonBody(int, float, float, float, float) { return false; }
bool HitScenery(float, float, int16_t) { return false; }
bool HitRushBlock(float, float, float, float, const RushBoxes&, int16_t) { return false; }
bool HitMedleyBoss(float, float, int16_t) { return false; }
bool HitCrabs(float, float, int16_t) { return false; }
