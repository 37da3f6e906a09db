#include "medley/medley.h"
#include "core/game_state.h"

void RunVantroxMedley() {}
void DispatchMedleyBoss() {}
Flag HitTestVantroxMk1(float, float, int16_t) { return kFalse; }
Flag HitTestVantroxMk2(float, float, int16_t) { return kFalse; }
Flag HitTestVantroxMk3(float, float, int16_t) { return kFalse; }
Flag HitTestVantroxMk4(float, float, int16_t) { return kFalse; }
