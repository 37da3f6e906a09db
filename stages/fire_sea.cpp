// The fire sea: flame bands along the floor and the ceiling, and four
// prominences (flame arches) that drift left, grow and collapse. Their
// solid rays kill the ship and stop whatever tests them.
#include <cmath>
#include <cstdint>

#include "characters/characters.h"
#include "core/draw.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "stages/stages.h"
#include "core/game_state.h"

namespace {

constexpr float kGamePx = 30;
constexpr float kBandW = 160, kBandH = 48;     // game pixels
constexpr float kBandStep = 128 * kGamePx;     // tiles overlap by 32 game pixels
constexpr float kArchW = 200, kArchH = 160;    // game pixels
constexpr float kArchOffset = 200 * kGamePx;   // the arch's centre lies right of prominenceX
constexpr float kParkedAt = -320 * kGamePx;    // at or left of this a prominence starts again
constexpr float kRayBase = 48 * kGamePx;       // the rays' centre, from the floor or the ceiling
constexpr float kRayLength = 2100;
constexpr float kRayBox = 360;                 // strict, on both axes
constexpr int kRays = 31;
constexpr int32_t kHitRangeColor = 0xFF0000;

// Solid rays by picture (frame / 2) and prominence: bit j for ray j.
constexpr uint32_t Span(int a, int b) {
    uint32_t m = 0;
    for (int j = a; j <= b; j++) m |= 1u << j;
    return m;
}
// Columns: 0 floor, 1 ceiling mirrored both ways, 2 floor mirrored left to
// right, 3 ceiling mirrored top to bottom. The arches are hand-drawn, so
// the columns are not exact mirror images of each other.
constexpr uint32_t kSolidRays[8][4] = {
    {Span(1, 3), Span(16, 18), Span(12, 14), Span(27, 29)},
    {Span(0, 3) | Span(29, 30), Span(14, 18), Span(12, 16), Span(0, 1) | Span(27, 30)},
    {Span(0, 3) | Span(24, 30), Span(9, 18), Span(12, 20), Span(0, 5) | Span(24, 30)},
    {Span(0, 3) | Span(21, 30), Span(7, 18), Span(11, 23), Span(0, 8) | Span(27, 30)},
    {Span(0, 3) | Span(18, 30), Span(3, 18), Span(12, 27), Span(0, 12) | Span(27, 30)},
    {Span(0, 3) | Span(12, 26) | Span(29, 30), Span(0, 11) | Span(14, 18) | Span(27, 30),
     Span(0, 3) | Span(12, 16) | Span(19, 30), Span(0, 1) | Span(4, 18) | Span(27, 30)},
    {Span(0, 3) | Span(12, 26), Span(0, 11) | Span(16, 18) | Span(27, 30), Span(0, 3) | Span(12, 14) | Span(19, 30),
     Span(4, 18) | Span(27, 29)},
    {Span(1, 3) | Span(12, 15), Span(16, 18) | Span(27, 30), Span(0, 3) | Span(12, 14) | Span(30, 30),
     Span(15, 18) | Span(27, 29)},
};

// Scroll speed in game pixels a frame: 1, 1.5, 2, ... 5.
float ScrollSpeed() { return g.lastDragonSlot / 2.0f + 1; }

bool HangsFromCeiling(int i) { return i % 2 != 0; }
bool Shown(int i) { return g.prominenceFrame(i) >= -8; }
int PictureOf(int i) { return g.prominenceFrame(i) < 0 ? 0 : g.prominenceFrame(i); }

void DrawBandRow(Sheet sheet, float firstX, float top) {
    LoadSpriteBuffers(kBandW, kBandH, Pic(sheet, 2 * g.fireBandFrame), Pic(sheet, 2 * g.fireBandFrame + 1), kFalse,
                      kFalse, kFalse);
    for (float x = firstX; x < g.fieldWidth; x += kBandStep)
        DrawMaskedSprite(x, top, 0, 0, kBandW, kBandH, kFalse, 0, 0, kFalse);
}

void DrawProminence(int i) {
    const int p = PictureOf(i);
    const bool ceiling = HangsFromCeiling(i);
    LoadSpriteBuffers(kArchW, kArchH, Pic(kImgfi, p), Pic(kImgfi, p + 1), ToFlag(i % 3 != 0), ToFlag(ceiling),
                      kFalse);
    const float y = ceiling ? 80 * kGamePx - g.stageShift : g.fieldHeight - 80 * kGamePx + g.stageShift;
    DrawMaskedSprite(g.prominenceX(i) + kArchOffset, y, kArchW, kArchH, kArchW, kArchH, kFalse, 0, 0, kFalse);
}

void BuildRays(int i) {
    const float cx = g.prominenceX(i) + kArchOffset;
    const float cy = HangsFromCeiling(i) ? kRayBase : g.fieldHeight - kRayBase;
    for (int j = 0; j < kRays; j++) {
        ChainSegment& ray = g.prominenceRays(j, i);
        const double a = 12 * j * g.degToRad;
        ray.startX = cx;
        ray.startY = cy;
        ray.endX = static_cast<float>(cx + kRayLength * std::cos(a));
        ray.endY = static_cast<float>(cy + kRayLength * std::sin(a));
    }
}

}  // namespace

void DrawFireSeaBands(int16_t) {
    const float firstX = -g.frameTick * kGamePx * ScrollSpeed();
    // Floor and ceiling rows never overlap, so each is drawn whole in turn.
    DrawBandRow(kImgbg, firstX, g.fieldHeight - kBandH * kGamePx + 8 + g.stageShift);
    DrawBandRow(kImgbgu, firstX, -g.stageShift);
    if (g.frameTick % 2 == 0) g.fireBandFrame = static_cast<int16_t>((g.fireBandFrame + 1) % 4);
}

void UpdateProminences() {
    const float step = kGamePx * ScrollSpeed();
    for (int i = 0; i <= 3; i++) {
        if (g.prominenceX(i) <= kParkedAt) {
            g.prominenceFrame(i) = -10;
            g.prominenceX(i) = 1.5f * g.fieldWidth + i * 320 * kGamePx;
            continue;
        }
        if (g.prominenceFrame(i) > 13)
            g.prominenceFrame(i) = static_cast<int16_t>(-16 * (i + 1));
        else
            g.prominenceFrame(i) = static_cast<int16_t>(g.prominenceFrame(i) + 2);
        g.prominenceX(i) -= step;
        if (!Shown(i)) continue;
        DrawProminence(i);
        BuildRays(i);
    }
    if (PlayerCanBeHit() && HitTestProminences(g.playerX, g.playerY, kTrue)) g.playerDeathTimer = 0;
}

Flag HitTestProminences(float x, float y, Flag showHit) {
    if (!g.fireSeaActive || g.shutterActive == kTrue) return kFalse;
    const bool show = g.showHitRange && showHit;
    if (show) g.drawWidth = 1;
    for (int i = 0; i <= 3; i++) {
        if (!Shown(i)) continue;
        const uint32_t solid = kSolidRays[PictureOf(i) / 2][i];
        for (int j = 0; j < kRays; j++) {
            const ChainSegment& ray = g.prominenceRays(j, i);
            if (show) LineTw(ray.startX, ray.startY, ray.endX, ray.endY, kHitRangeColor);
            if ((solid >> j & 1u) == 0) continue;
            if (show) BoxTw(ray.endX - kRayBox, ray.endY - kRayBox, ray.endX + kRayBox, ray.endY + kRayBox,
                            kHitRangeColor);
            if (std::fabs(x - ray.endX) < kRayBox && std::fabs(y - ray.endY) < kRayBox) return kTrue;
        }
    }
    return kFalse;
}
