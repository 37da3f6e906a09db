#include "stages/stages.h"

void UpdateBossHatch() {}
