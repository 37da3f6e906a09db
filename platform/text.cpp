// The system-font text call over SDL_ttf: the embedded face at 31 points and
// 96 dpi, the bytes read as Windows-1252, the glyphs' coverage blended in the
// text colour over whatever is already there.
#include "platform/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace plat {

namespace {

// One point below the window's 32: at 32 the condensed face's underscore
// reaches a row below the 50 pixels that a text's rectangle gives, and is cut.
constexpr int kPointSize = 31;

TTF_Font* g_font = nullptr;
bool g_ttfStarted = false;

// Every byte's glyph rendered once, as coverage, so drawing a text neither
// renders nor allocates.
struct Glyph {
    int width = 0, height = 0, advance = 0;
    std::vector<uint8_t> alpha;
};
Glyph g_glyphs[256];

// Windows-1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
const uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Control characters take no place on a single left-aligned line; they are
// dropped, as are the code page's unassigned bytes.
std::string Utf8FromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        if (b < 0x20 || b == 0x7F) continue;
        if (b >= 0x80 && b < 0xA0) {
            if (kHigh[b - 0x80]) AppendUtf8(out, kHigh[b - 0x80]);
            continue;
        }
        AppendUtf8(out, b);
    }
    return out;
}

void CacheGlyph(unsigned char b) {
    Glyph& gl = g_glyphs[b];
    gl = Glyph{};
    const std::string text = Utf8FromCp1252(std::string_view(reinterpret_cast<const char*>(&b), 1));
    if (text.empty()) return;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(g_font, text.c_str(), &w, &h) != 0) return;
    gl.advance = w;
    SDL_Surface* r = TTF_RenderUTF8_Blended(g_font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!r) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(r, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(r);
    if (!argb) return;
    gl.width = argb->w;
    gl.height = argb->h;
    gl.alpha.resize(static_cast<size_t>(gl.width) * gl.height);
    SDL_LockSurface(argb);
    for (int y = 0; y < gl.height; y++) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < gl.width; x++) gl.alpha[static_cast<size_t>(y) * gl.width + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

bool OpenFont(SDL_RWops* rw) {
    TextQuit();
    if (!rw) return false;
    if (TTF_Init() != 0) {
        SDL_RWclose(rw);
        std::fprintf(stderr, "cannot start the font renderer: %s\n", TTF_GetError());
        return false;
    }
    g_ttfStarted = true;
    g_font = TTF_OpenFontDPIRW(rw, 1, kPointSize, 96, 96);
    if (!g_font) {
        std::fprintf(stderr, "cannot load the system font: %s\n", TTF_GetError());
        TextQuit();
        return false;
    }
    for (int b = 0x20; b <= 0xFF; b++) CacheGlyph(static_cast<unsigned char>(b));
    return true;
}

uint32_t Mix(uint32_t d, uint32_t c, uint32_t a) { return (c * a + d * (255 - a) + 127) / 255; }

}  // namespace

bool TextInit() {
    Resource r;
    if (!FindResource("SYSTEMFONT", "FONT", r) || r.size == 0 || r.size > 0x7FFFFFFF) {
        TextQuit();
        std::fprintf(stderr, "no system font is embedded: texts stay blank\n");
        return false;
    }
    return OpenFont(SDL_RWFromConstMem(r.data, static_cast<int>(r.size)));
}

bool TextInitFromFile(const std::string& path) { return OpenFont(SDL_RWFromFile(path.c_str(), "rb")); }

void TextQuit() {
    for (Glyph& gl : g_glyphs) gl = Glyph{};
    if (g_font) TTF_CloseFont(g_font);
    g_font = nullptr;
    if (g_ttfStarted) TTF_Quit();
    g_ttfStarted = false;
}

void DrawText(Surface& s, std::string_view bytes, const TextRect& r, Color c) {
    if (!g_font) return;
    const uint32_t cr = c & 0xFF, cg = (c >> 8) & 0xFF, cb = (c >> 16) & 0xFF;
    // The part of the surface inside the rectangle.
    const long long clipX0 = std::max<long long>(r.left, 0), clipY0 = std::max<long long>(r.top, 0);
    const long long clipX1 = std::min<long long>(r.right, s.width), clipY1 = std::min<long long>(r.bottom, s.height);
    long long pen = r.left;
    for (unsigned char b : bytes) {
        const Glyph& gl = g_glyphs[b];
        if (pen >= clipX1) break;
        const long long x0 = std::max(clipX0, pen), x1 = std::min(clipX1, pen + gl.width);
        const long long y0 = clipY0, y1 = std::min(clipY1, static_cast<long long>(r.top) + gl.height);
        for (long long y = y0; y < y1; y++) {
            const uint8_t* a = gl.alpha.data() + (y - r.top) * gl.width - pen;
            Color* d = s.Row(static_cast<int>(y));
            for (long long x = x0; x < x1; x++) {
                const uint32_t k = a[x];
                if (k == 0) continue;
                const Color p = d[x];
                d[x] = Mix(p & 0xFF, cr, k) | Mix((p >> 8) & 0xFF, cg, k) << 8 | Mix((p >> 16) & 0xFF, cb, k) << 16;
            }
        }
        pen += gl.advance;
    }
}

int TextWidth(std::string_view bytes) {
    if (!g_font) return 0;
    int w = 0;
    for (unsigned char b : bytes) w += g_glyphs[b].advance;
    return w;
}

}  // namespace plat
