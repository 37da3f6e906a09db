// Synthetic bitmap-font sheets: every cell of glyph sheet s is filled with
// one colour that names the sheet and the cell, and the shared mask is black
// everywhere, so a drawn text can be read back from the pixels.
#pragma once
#include <string>

#include "platform/surface.h"
#include "core/pictures.h"

namespace glyphs {

constexpr plat::Color kMarker = 0x5A;  // red channel of every glyph pixel

inline plat::Color CellColour(int sheet, int code) {
    return static_cast<plat::Color>(sheet) << 16 | static_cast<plat::Color>(code) << 8 | kMarker;
}

inline void InstallSheets() {
    plat::Surface mask;
    mask.Resize(240, 240);
    mask.Clear(0);
    SetPic(kImggrfont, 0, mask);
    for (int sheet = 1; sheet <= 6; sheet++) {
        plat::Surface s;
        s.Resize(240, 240);
        for (int y = 0; y < 240; y++)
            for (int x = 0; x < 240; x++) s.Row(y)[x] = CellColour(sheet, (y / 24) * 10 + x / 24);
        SetPic(kImggrfont, sheet, s);
    }
}

struct Line {
    int left = -1;   // screen x of the first glyph cell, -1 when none
    int sheet = 0;   // sheet of the first glyph
    std::string text;
};

inline bool IsGlyph(plat::Color p) { return (p & 0xFF) == kMarker; }

// Reads the glyphs whose cells have their top at y, left to right from the
// first one found, until a place without a glyph.
inline Line ReadLine(const plat::Surface& s, int y) {
    Line line;
    const int row = y + 12;
    for (int x = 0; x < s.width; x++) {
        if (IsGlyph(s.Get(x, row))) {
            line.left = x;
            break;
        }
    }
    if (line.left < 0) return line;
    line.sheet = static_cast<int>(s.Get(line.left + 12, row) >> 16);
    for (int x = line.left + 12; x < s.width; x += 24) {
        const plat::Color p = s.Get(x, row);
        if (!IsGlyph(p)) break;
        line.text += static_cast<char>(((p >> 8) & 0xFF) + 32);
    }
    return line;
}

}  // namespace glyphs
