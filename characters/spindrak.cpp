#include "characters/characters.h"

void UpdateSpindrakArms(float, float, Flag, Flag, Flag) {}
Flag HitTestSpindrakArms(float, float, Flag) { return kFalse; }
