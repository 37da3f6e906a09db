/*
 * Puts no text on screen and answers sheet 1 for any request.
 */
#include "shell/shell.h"

void DrawHudText(std::string_view, int32_t, int32_t, float, float, Flag) {}
void DrawBitmapText(std::string_view, float, float, int32_t, int32_t) {}
int BitmapSheetFor(int32_t, int32_t) { return 1; }
