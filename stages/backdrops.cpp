// The four scrolling backdrops. They share the 65 particles of the star
// table, so a change of backdrop carries on from the last positions.
#include <algorithm>

#include "core/draw.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "stages/particles.h"
#include "stages/stages.h"

namespace {

// Colours are 0xBBGGRR, with red in the low byte.
constexpr int32_t kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF,
                  kCyan = 0xFFFF00, kBlack = 0x000000;

// Beyond either side edge by more than the particle's own margin.
bool OutOfRange(int i, float x) {
    // Runs from 30 twips for particle 0 to 1950 for particle 64.
    const float margin = static_cast<float>((i + 1) * 30);
    return x < -margin || x > g.fieldWidth + margin;
}

// A sprite centred on (x, y), unmirrored, w x h game pixels.
void Sprite(Sheet sheet, int pic, float x, float y, float w, float h) {
    // The sheets hold pictures in pairs, pic and pic + 1, so callers pass even numbers.
    LoadSpriteBuffers(w, h, Pic(sheet, pic), Pic(sheet, pic + 1), kFalse, kFalse, kFalse);
    DrawMaskedSprite(x, y, w, h, w, h, kFalse, 0, 0, kFalse);
}

void ShootingStar(int i) {
    float& x = g.starX(i);
    float& y = g.starY(i);
    if (OutOfRange(i, x)) {
        // Lands exactly on the margin, which the strict test still counts as in range, so the star
        // moves on the next frame.
        x = g.fieldWidth + static_cast<float>((i + 1) * 30);
        y = RandomUpTo(g.fieldHeight);
    } else {
        x -= static_cast<float>(i + 1);
    }
    static const float kDot[4][2] = {{200, 0}, {-400, 0}, {0, -600}, {0, 800}};
    for (int j = 0; j <= 3; j++) {
        const int k = i + j;
        // Four successive k cover all remainders of 4, so every star has dots of sizes 2, 2, 3 and
        // 4.
        Dot(x + kDot[j][0], y + kDot[j][1], std::max(k % 4 + 1, 2), ParticleColor(k));
    }
}

// Drifts up to `limit` and back down by `step` a frame, turning at each end.
void Sway(float step, float limit) {
    if (g.backdropSwayUp) {
        g.backdropSway += step;
        // Testing with >= also turns back a sway left beyond this limit by the backdrop with the
        // wider swing.
        if (g.backdropSway >= limit) g.backdropSwayUp = kFalse;
    } else {
        g.backdropSway -= step;
        if (g.backdropSway <= -limit) g.backdropSwayUp = kTrue;
    }
}

void MoveSpaceWarParticle(int i) {
    float& x = g.starX(i);
    float& y = g.starY(i);
    const float fw = g.fieldWidth;
    const bool explosion = i % 10 == 0;
    if (OutOfRange(i, x)) {
        if (explosion) {
            const int32_t rx = RoundI(Rnd() * fw);
            x = static_cast<float>(rx - rx % 10);  // a fresh explosion starts on its first frame
        } else {
            x = i % 2 == 1 ? -static_cast<float>((i + 1) * 30) : fw + static_cast<float>((i + 1) * 30);
        }
        y = RandomUpTo(1.5f * fw) - fw / 4;
    } else if (explosion) {
        x += 1;
    } else if (i % 2 == 1) {
        x += static_cast<float>(12 * i + 120);
        // Opposite signs keep both directions on one tilted line: with a positive sway,
        // right-flyers climb while left-flyers sink.
        y -= g.backdropSway;
    } else {
        x -= static_cast<float>(8 * i + 80);
        y += g.backdropSway;
    }
}

void DrawSpaceWarParticle(int i) {
    float& x = g.starX(i);
    const float y = g.starY(i);
    const float w = g.backdropSway / 100;
    if (i % 10 == 0) {
        // x counts the explosion's frames in its last digit.
        const int32_t step = VbMod(x, 10);
        // The move adds 1 to x and the drawing another 1, so the last digit goes up by 2 a frame.
        // From x = 4230 the digits 0, 2, 4 and 6 show pictures 40, 42, 44 and 46; at 8 nothing is
        // drawn.
        if (step < 8 && x >= 0) {
            const float size = static_cast<float>(i) / 2 + 1;
            Sprite(kImage1, 40 + 2 * (step / 2), x, y, size, size);
            x += 1;
        } else {
            // The factor 31, against 30 in the margin, puts x just out of range, so the next move
            // starts a new explosion elsewhere.
            x = -static_cast<float>((i + 1) * 31);
        }
        return;
    }
    if (i < 30) {
        const float s = static_cast<float>(i + 1);
        if (i % 5 == 0)
            Sprite(kImgrb, 2 * (i % 4), x, y, s / 2, s / 4);
        else if (i % 2 == 1)
            Sprite(kImgav, 2 * (i % 4), x, y, s / 2, s / 4);
        else
            Sprite(kImgvx, 0, x, y, s, s / 1.3f);
        return;
    }
    const float fi = static_cast<float>(i);
    if (i % 2 == 1) {
        // A laser streak, tilted with the sway.
        const float m = fi * fi / 200, o = 30 * m;
        // Wide blue first, then a narrow cyan core over it: particle 63 gets widths 3 and 1.
        g.drawWidth = static_cast<int16_t>(RoundI(fi / 40 + 1));
        LineTw(x - o, y + w * m, x + o, y - w * m, kBlue);
        g.drawWidth = static_cast<int16_t>(RoundI(fi / 240 + 1));
        LineTw(x - o, y + w * m, x + o, y - w * m, kCyan);
        return;
    }
    // Four short bolts in a loose pair of pairs.
    const float m = fi * fi / 1000, o = 15 * m, t = 1.5f * fi;
    const float bolts[4][2] = {{0, t}, {0, -t}, {2 * fi, 3 * fi}, {2 * fi, -3 * fi}};
    const int widths[2] = {RoundI(fi / 20 + 1), RoundI(fi / 40 + 1)};
    const int32_t colors[2] = {kRed, kYellow};
    // All four red bolts are drawn before the yellow ones, so no red covers a neighbour's yellow
    // core; particle 64 gets widths 4 and 3.
    for (int pass = 0; pass <= 1; pass++) {
        g.drawWidth = static_cast<int16_t>(widths[pass]);
        for (const auto& b : bolts)
            LineTw(x + b[0] - o, y + b[1] + w * m, x + b[0] + o, y + b[1] - w * m, colors[pass]);
    }
}

void Asteroid(int i) {
    float& x = g.starX(i);
    float& y = g.starY(i);
    const float fw = g.fieldWidth, fh = g.fieldHeight;
    if (x < 0) {
        x = fw;
        y = RandomUpTo(1.5f * fh) - fh / 4;
    } else {
        x -= 4 * (static_cast<float>(i) + fw / 800);
        // With a field width of 12000 this is i + 12 plus a sway of about -30 to 30, so
        // low-numbered asteroids reverse their vertical drift while high-numbered ones keep
        // theirs.
        const float dy = static_cast<float>(i) + fw / 1000 + g.backdropSway;
        y += i % 3 != 0 ? -dy : dy;
    }
    const int pic = 2 * (i % 7);
    const plat::Surface& p = Pic(kImgas, pic);
    Sprite(kImgas, pic, x, y, static_cast<float>(p.width), static_cast<float>(p.height));
}

}  // namespace

void DrawShootingStarBackdrop() {
    for (int i = 0; i <= 64; i++) ShootingStar(i);
}

void DrawSpaceWarBackdrop() {
    Sway(1, 100);
    for (int i = 0; i <= 64; i++) {
        MoveSpaceWarParticle(i);
        DrawSpaceWarParticle(i);
    }
}

void DrawSilentSeaBackdrop() {
    const float fw = g.fieldWidth, fh = g.fieldHeight;
    // Slightly more than the spacing of the bands, so they leave no gaps: a height of 9000 spaces
    // them 90 twips (6 pixels) apart and gives width 7.
    g.drawWidth = static_cast<int16_t>(RoundI(fh / 1280));
    for (int i = 0; i <= 100; i++) {
        const float y = fh / 100 * static_cast<float>(i);
        // Fades from white at the top to pure blue at the bottom: i = 20 gives 204, the colour
        // 0xFFCCCC.
        const int32_t rg = RoundI(255 - 2.55 * i);
        BoxTw(0, y, fw, y + 1, kBlue | rg << 8 | rg);
    }
    for (int i = 0; i <= 64; i++) {
        float& x = g.starX(i);
        float& y = g.starY(i);
        if (y < 0 || y > fh) {
            y = fh;
            x = RandomUpTo(fw);
        } else {
            y -= 100;
            x -= static_cast<float>(i + 1);
        }
        Dot(x, y, i % 4 + 1, kWhite);
    }
}

void DrawAsteroidBeltBackdrop() {
    Sway(g.fieldWidth / 4000, g.fieldWidth / 400);
    // Odd entries are stars and even ones asteroids, so no entry is moved twice; the asteroids
    // come last and cover the stars.
    for (int i = 1; i <= 64; i += 2) ShootingStar(i);
    for (int i = 0; i <= 64; i += 2) Asteroid(i);
}
