#include "characters/characters.h"
#include "core/game_state.h"

void UpdateHexavondSpokes(float, float) {}
Flag HitTestHexavondSpokes(float, float) { return kFalse; }
Flag HitTestOgrumHeads(float, float, int16_t) { return kFalse; }
