// Every text on screen, drawn to drawTarget: the system font (shadow, then
// text) or the bitmap font whose glyph sheet the colour pair chooses.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/game_state.h"

void DrawHudText(std::string_view text, int32_t color, int32_t shadow, float x, float y, Flag centre);
void DrawBitmapText(std::string_view text, float x, float y, int32_t color, int32_t shadow);
int BitmapSheetFor(int32_t color, int32_t shadow);
