// HEXAVOND: thirty invisible spokes whirling around a point behind the
// picture, which grind what they touch and block enemy fire; and the point
// test against the stone heads that the rush opponent brings.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "core/vbmath.h"

namespace {

constexpr int32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
constexpr int kSpokes = 30;

int SpokePoints() {
    const int n = g.hexavondSpokePoints;
    return n < 0 ? 0 : (n > 3 ? 3 : n);
}

// The spokes turn about a point 62 screen pixels behind the carrier.
float CentreX(float x) { return g.bossRushActive ? x + 930 : x - 930; }

template <class F>
void ForEachSpokePoint(F f) {
    const int count = kSpokes * SpokePoints();
    for (int j = 0; j < count; j++) f(g.hexavondSpokes(j));
}

void LaySpokes(float cx, float cy) {
    const float reach = g.playMode == 5 ? 160.0f : 200.0f;
    LayRadialPoints(&g.hexavondSpokes(0), kSpokes, SpokePoints(), g.hexavondSpokeAngle, 12, reach, cx, cy);
}

void HitWithSpokes() {
    for (int d = 0; d <= g.lastDragonSlot; d++) {
        ForEachSpokePoint([&](const ChainSegment& p) {
            DrawChainPoint(p.startX, p.startY, p.endX, p.endY, 240, kBlue);
            GrindDragon(d, p.endX, p.endY, p.startX, p.startY, 2, g.weapon2On);
        });
    }
    ForEachSpokePoint([](const ChainSegment& p) {
        HitChainScenery(p.endX, p.endY, 2, true, 4);
        if (g.bossRushActive) {
            DrawChainPoint(p.startX, p.startY, p.endX, p.endY, 120, kRed);
            if (WithinBox(g.playerX, g.playerY, p.endX, p.endY, 240, 240)) KillPlayer();
        }
        HitMedleyBoss(p.endX, p.endY, 4, false);
    });
}

// A stone head's four boxes in screen pixels from its centre, for a head
// facing right; a head facing left mirrors X. Y is for a floor head.
struct HeadBox {
    int x0, x1, y0, y1;
};

HeadBox BoxOf(int box, bool facingRight, bool mouthOpen) {
    static const HeadBox kRight[4] = {{-40, 8, -88, -32}, {-52, 32, -32, 104}, {-40, 64, 24, 72}, {-16, 40, -16, 56}};
    HeadBox b = kRight[box];
    if (box == 2 && mouthOpen) {
        b.y0 = 56;
        b.y1 = 104;
    }
    if (!facingRight) b = {-b.x1, -b.x0, b.y0, b.y1};
    return b;
}

}  // namespace

void UpdateHexavondSpokes(float x, float y) {
    // The sense follows the player's weapon-2 switch, whoever carries them.
    g.hexavondSpokeAngle = static_cast<float>(VbMod(g.hexavondSpokeAngle + (g.weapon2On ? 350 : 10), 360));
    LaySpokes(CentreX(x), y);
    if (g.playerDeathTimer < 0) HitWithSpokes();
}

Flag HitTestHexavondSpokes(float x, float y) {
    Flag hit = kFalse;
    ForEachSpokePoint([&](const ChainSegment& p) {
        if (WithinBox(p.endX, p.endY, x, y, 240, 240)) hit = kTrue;
    });
    return hit;
}

Flag HitTestOgrumHeads(float x, float y, int16_t damage) {
    if (g.showHitRange) g.drawWidth = 1;
    const int last = std::min(2 * g.ogrumLevel - 1, 8);
    for (int h = 0; h <= last; h++) {
        if (g.ogrumX(h) > g.fieldWidth || g.ogrumHp(h) <= 0) continue;
        const bool mouthOpen = g.ogrumFireTimer(h) > 0;
        const bool floor = h % 2 == 0;
        const float yRef = floor ? g.ogrumY(h) : g.fieldHeight - g.ogrumY(h);
        const float s = floor ? 1.0f : -1.0f;
        for (int box = 3; box >= 0; box--) {
            const HeadBox b = BoxOf(box, g.ogrumVX(h) > 0, mouthOpen);
            const float left = g.ogrumX(h) + 15.0f * b.x0, right = g.ogrumX(h) + 15.0f * b.x1;
            // Floor heads reach down from the centre, ceiling heads up.
            const float top = floor ? yRef + 15.0f * b.y0 : yRef - 15.0f * b.y1;
            const float bottom = floor ? yRef + 15.0f * b.y1 : yRef - 15.0f * b.y0;
            assert(left <= right && top <= bottom);
            if (g.showHitRange) BoxTw(left, yRef + 15.0f * b.y0 * s, right, yRef + 15.0f * b.y1 * s, box == 3 ? kRed : kGreen);
            if (!(left < x && x <= right && top < y && y <= bottom)) continue;
            if (box == 3 && mouthOpen) {
                g.ogrumHp(h) = static_cast<int16_t>(g.ogrumHp(h) - damage);
                ApplyDamage(-1, x, y, 1);
            } else {
                DrawRicochetSpark(x, y);
            }
            return kTrue;
        }
    }
    return kFalse;
}
