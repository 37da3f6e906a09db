// Hit sparks, the damage books of the dragons, crabs and the rush opponent,
// and experience with the weapon levels it brings.
#pragma once
#include <cstdint>

void DrawRicochetSpark(float x, float y);
void ApplyDamage(int16_t index, float x, float y, int16_t damage);
void GainPower();
