#include "stages/stages.h"

void UpdateShutters(Flag) {}
void DrawShutters() {}
Flag HitTestShutters(float, float) { return kFalse; }
