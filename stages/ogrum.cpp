#include "stages/stages.h"

void UpdateOgrumHeads(Flag) {}
void UpdateOgrumRings() {}
