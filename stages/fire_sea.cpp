#include "stages/stages.h"

void DrawFireSeaBands(int16_t) {}
void UpdateProminences() {}
Flag HitTestProminences(float, float, Flag) { return kFalse; }
