#include "stages/stages.h"

void UpdateAimedShots(int16_t, Flag, float, float) {}
