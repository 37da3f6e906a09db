// The system-font text call: one face, 31 points at 96 dpi, drawn with a
// transparent background.
#pragma once
#include <string>
#include <string_view>
#include "platform/surface.h"

namespace plat {

struct TextRect {
    int32_t left, top, right, bottom;
};

// Loads the embedded TrueType face (resource "SYSTEMFONT" of type "FONT").
// Returns false when it is missing; DrawText then draws nothing.
bool TextInit();
void TextQuit();
// For tests of programs that embed no face: loads it from a TrueType file.
bool TextInitFromFile(const std::string& path);

// Draws the bytes (Windows-1252 code page) left- and top-aligned in the
// rectangle, clipped to it, without word wrap, in colour c. Nothing else of
// the surface changes.
void DrawText(Surface& s, std::string_view bytes, const TextRect& r, Color c);

// Width in pixels that DrawText would give the bytes, unclipped.
int TextWidth(std::string_view bytes);

}  // namespace plat
