#include "characters/characters.h"
#include "core/game_state.h"

void ResetLumidrax(Flag) {}
void DrawLumidraxBody(float, float, Flag) {}
Flag HitTestLumidraxBody(float, float, int16_t) { return kFalse; }
void UpdateLumidraxArm(int16_t, float, float, Flag, Flag, Flag) {}
Flag HitTestLumidraxArms(float, float, Flag) { return kFalse; }
void UpdateLumidraxShards(int16_t, int16_t, int16_t, Flag, Flag) {}
void UpdateLumidraxLasers(float, float, Flag, Flag, Flag) {}
void MoveLumidraxBoss() {}
