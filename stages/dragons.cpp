#include "stages/stages.h"

Flag TrySpawnDragon() { return kFalse; }
void InitDragon(int16_t) {}
void SteerDragon() {}
void UpdateDragon() {}
void RunDragonSpawnClock() {}
int DragonDirectionSector(float) { return 0; }
