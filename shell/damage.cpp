/*
 * Defines three calls with empty bodies, so making them changes no state.
 */
#include "shell/shell.h"

void DrawRicochetSpark(float, float) {}
void ApplyDamage(int16_t, float, float, int16_t) {}
void GainPower() {}
