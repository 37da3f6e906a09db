// Routines of the VANTROX MEDLAY mode and its four bosses.
#pragma once
#include <cstdint>

#include "core/game_state.h"

void RunVantroxMedley();
void DispatchMedleyBoss();
Flag HitTestVantroxMk1(float x, float y, int16_t damage);
Flag HitTestVantroxMk2(float x, float y, int16_t damage);
Flag HitTestVantroxMk3(float x, float y, int16_t damage);
Flag HitTestVantroxMk4(float x, float y, int16_t damage);
