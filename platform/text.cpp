// The system-font text call over SDL_ttf: the embedded face at 32 points and
// 96 dpi, the bytes read as Windows-1252, the glyphs' coverage blended in the
// text colour over whatever is already there.
#include "platform/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/resources.h"

namespace plat {

namespace {

TTF_Font* g_font = nullptr;
bool g_ttfStarted = false;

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

bool OpenFont(SDL_RWops* rw) {
    TextQuit();
    if (!rw) return false;
    if (TTF_Init() != 0) {
        SDL_RWclose(rw);
        std::fprintf(stderr, "cannot start the font renderer: %s\n", TTF_GetError());
        return false;
    }
    g_ttfStarted = true;
    g_font = TTF_OpenFontDPIRW(rw, 1, 32, 96, 96);
    if (!g_font) {
        std::fprintf(stderr, "cannot load the system font: %s\n", TTF_GetError());
        TextQuit();
        return false;
    }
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
    if (g_font) TTF_CloseFont(g_font);
    g_font = nullptr;
    if (g_ttfStarted) TTF_Quit();
    g_ttfStarted = false;
}

void DrawText(Surface& s, std::string_view bytes, const TextRect& r, Color c) {
    if (!g_font) return;
    const std::string text = Utf8FromCp1252(bytes);
    if (text.empty()) return;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(g_font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return;
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        glyphs = converted;
        if (!glyphs) return;
    }
    // The part of the rendered line inside both the rectangle and the surface.
    const long long x0 = std::max<long long>({r.left, 0}), y0 = std::max<long long>({r.top, 0});
    const long long x1 = std::min<long long>({static_cast<long long>(r.right), static_cast<long long>(s.width),
                                              static_cast<long long>(r.left) + glyphs->w});
    const long long y1 = std::min<long long>({static_cast<long long>(r.bottom), static_cast<long long>(s.height),
                                              static_cast<long long>(r.top) + glyphs->h});
    const uint32_t cr = c & 0xFF, cg = (c >> 8) & 0xFF, cb = (c >> 16) & 0xFF;
    SDL_LockSurface(glyphs);
    for (long long y = y0; y < y1; y++) {
        const auto* g = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                          (y - r.top) * glyphs->pitch);
        Color* d = s.Row(static_cast<int>(y));
        for (long long x = x0; x < x1; x++) {
            const uint32_t a = g[x - r.left] >> 24;
            if (a == 0) continue;
            const Color p = d[x];
            d[x] = Mix(p & 0xFF, cr, a) | Mix((p >> 8) & 0xFF, cg, a) << 8 | Mix((p >> 16) & 0xFF, cb, a) << 16;
        }
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
}

int TextWidth(std::string_view bytes) {
    if (!g_font) return 0;
    const std::string text = Utf8FromCp1252(bytes);
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(g_font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace plat
