// Masked sprites through the scratch pairs, and the four-frame explosion of
// any size.
#pragma once
#include <cstdint>

#include "core/game_state.h"
#include "platform/surface.h"

void LoadSpriteBuffers(float w, float h, const plat::Surface& picture, const plat::Surface& mask,
                       Flag flipX, Flag flipY, Flag big);
void DrawMaskedSprite(float x, float y, float offX, float offY, float w, float h, Flag big,
                      float srcX, float srcY, Flag toDisplay);
void DrawExplosion(int16_t frame, float x, float y, Flag isPlayer, float w, float h);
