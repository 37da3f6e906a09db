#include "characters/characters.h"

void UpdateHexavondSpokes(float, float) {}
Flag HitTestHexavondSpokes(float, float) { return kFalse; }
Flag HitTestOgrumHeads(float, float, int16_t) { return kFalse; }
