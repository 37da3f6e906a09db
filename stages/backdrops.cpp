#include "stages/stages.h"

void DrawShootingStarBackdrop() {}
void DrawSpaceWarBackdrop() {}
void DrawSilentSeaBackdrop() {}
void DrawAsteroidBeltBackdrop() {}
