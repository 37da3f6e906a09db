// Every text on screen: the system font twice (shadow, then text), or the
// bitmap font whose glyph sheet the colour pair chooses.
#include "platform/text.h"
#include "platform/window.h"
#include "core/pictures.h"
#include "core/vbmath.h"
#include "core/text.h"
#include "core/sprites.h"
#include "core/text.h"
#include "core/game_state.h"

namespace {

constexpr int32_t kRed = 0x0000FF, kYellow = 0x00FFFF, kGreen = 0x00FF00, kMagenta = 0xFF00FF,
                  kCyan = 0xFFFF00;

// The sheets hold the codes 32 to 131: ten rows of ten cells.
constexpr int kCellCount = 100;

void DrawSystemText(std::string_view text, int32_t color, float left, float y) {
    const int32_t n = static_cast<int32_t>(text.size());
    int32_t* r = g.textRect;
    r[0] = RoundI(left);
    r[1] = RoundI(y);
    r[2] = r[0] + 25 * n;
    r[3] = r[1] + 50;
    plat::DrawText(*g.drawTarget, text, plat::TextRect{r[0], r[1], r[2], r[3]}, static_cast<plat::Color>(color));
}

}  // namespace

int BitmapSheetFor(int32_t color, int32_t shadow) {
    switch (color) {
        case kGreen: return 2;
        case kMagenta: return 3;
        case kCyan: return 4;
        case kYellow: return shadow == kRed ? 6 : 5;
        default: return 1;
    }
}

void DrawHudText(std::string_view text, int32_t color, int32_t shadow, float x, float y, Flag centre) {
    // The game's strings are already bytes of its code page.
    g.textByteLength = static_cast<int16_t>(text.size());
    const float n = g.textByteLength;
    const float left = centre ? static_cast<float>(plat::WindowWidth()) / 30 - n / 2 * 25 : g.viewOffsetPx + x;
    if (g.fontPictureOn) {
        DrawBitmapText(text, 15 * left, 15 * y, color, shadow);
        return;
    }
    g.foreColor = shadow;
    DrawSystemText(text, shadow, left + 3, y + 3);
    g.foreColor = color;
    DrawSystemText(text, color, left, y);
}

void DrawBitmapText(std::string_view text, float x, float y, int32_t color, int32_t shadow) {
    const int sheet = BitmapSheetFor(color, shadow);
    // The big pair keeps the sheet of the last text until anything else
    // changes a picture: texts of one colour in a row load it once.
    static int loadedSheet = -1;
    static uint32_t loadedAt = 0;
    if (sheet != loadedSheet || pictureChanges != loadedAt) {
        LoadSpriteBuffers(120, 120, Pic(kImggrfont, sheet), Pic(kImggrfont, 0), kFalse, kFalse, kFalse);
        loadedSheet = sheet;
        loadedAt = pictureChanges;
    }
    for (size_t i = 1; i <= text.size(); i++) {
        const int c = static_cast<unsigned char>(text[i - 1]) - 32;
        // Control characters keep their place; codes past the sheet have no cell.
        if (c < 0 || c >= kCellCount) continue;
        DrawMaskedSprite(x + static_cast<float>(i) * 12 * g.twipsPerGamePixel, y, 0, 0, 12, 12, kTrue,
                         static_cast<float>((c % 10) * 24), static_cast<float>((c / 10) * 24), kTrue);
    }
}
