// The beam engine of every laser slot: the ships' string laser, the thick
// beam of NEX mkII (charged behind its nose shield) and the enemy side's
// slot 11, which fires to the left. A beam grows out of the muzzle,
// detaches and flies on; every frame it is cut back at the nearest blocker.
#include <algorithm>
#include <cmath>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "core/game_state.h"

namespace {

constexpr int32_t kRed = 0x0000FF, kYellow = 0x00FFFF, kBlue = 0xFF0000, kCyan = 0xFFFF00, kWhite = 0xFFFFFF;
constexpr float kStep = 800;     // twips a frame, both ends
constexpr float kSample = 240;   // sampling step along the beam
constexpr int16_t kEnemySlot = 11;

bool IsShip(int kind) { return kind == 0 || kind == 5 || kind == 6; }

// The beam goes straight to its flight, without the NEX charge.
bool FiresAtOnce(int slot, int kind) { return (slot != kEnemySlot && kind != 1) || g.nexLevel > 3; }

// The edge of a box that faces the muzzle.
float NearEdge(float centre, float half, float dir) { return centre - half * dir; }

// Beam span against a centred box on one row; strict like every box.
bool SpanMeets(float lo, float hi, float rowY, float tx, float ty, float half) {
    return lo < tx + half && hi > tx - half && std::fabs(rowY - ty) < half;
}

void DebugBox(float x1, float y1, float x2, float y2, int32_t color) {
    if (!g.showHitRange) return;
    g.drawWidth = 1;
    BoxTw(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), color);
}

// The dragons against the whole span, row by row: heads take 1 a row.
void TestDragons(int slot, float y, int rows, BeamCut& cut) {
    const float lo = std::min(g.laserRearX(slot), g.laserFrontX(slot));
    const float hi = std::max(g.laserRearX(slot), g.laserFrontX(slot));
    for (int d = 0; d <= g.lastDragonSlot && d <= 8; d++) {
        for (int r = 0; r < rows; r++) {
            // A dragon killed on an earlier row is left alone.
            if (g.dragonHp(d) <= 0) break;
            const float rowY = y + (rows == 1 ? 0.0f : -600.0f + 100.0f * r);
            DebugBox(std::max(g.laserFrontX(slot), 0.0f) - 240, rowY - 240, std::max(g.laserRearX(slot), 0.0f) + 240,
                     rowY + 240, kBlue);
            const float hx = g.dragonX(0, d), hy = g.dragonY(0, d);
            if (SpanMeets(lo, hi, rowY, hx, hy, 480)) {
                cut.To(NearEdge(hx, 480, cut.dir));
                ApplyDamage(static_cast<int16_t>(d), cut.at, rowY, 1);
            }
            if (g.dragonHp(d) <= 0) break;
            for (int n = 1; n <= 96; n++) {
                const float px = g.dragonX(n, d), py = g.dragonY(n, d);
                if (!SpanMeets(lo, hi, rowY, px, py, 240)) continue;
                cut.To(NearEdge(px, 240, cut.dir));
                DrawRicochetSpark(cut.at, rowY);
            }
        }
    }
}

// The slot 11 beam at the player (the rush's kill rule: no character guard).
void TestPlayer(float x, float y) {
    if (!WithinBox(x, y, g.playerX, g.playerY, 240, 60)) return;
    if (g.playerDeathTimer < 0 && g.respawnTimer == 0 && g.gameActive) g.playerDeathTimer = 0;
}

// One sample against the rest of the target order.
void TestSample(int16_t slot, float x, float y, BeamCut& cut) {
    DebugBox(x - 120, y - 240, x + 120, y + 240, kRed);
    if (HitScenery(x, y, 1)) {
        // Prominences and shutters cut at the sample, the fortress where it
        // pushed the point out to (the sample itself when it did not block).
        cut.To(x);
        cut.To(g.blockedX);
    }
    if (slot == kEnemySlot) {
        TestPlayer(x, y);
    } else {
        const RushTest t{x, y, 240, 240, 1, g.blockedX, g.blockedY, 480, 480, x, y, x, y, 1, true};
        bool cuts = false;
        if (HitRushBlock(t, &cuts) && cuts) cut.To(g.blockedX);
    }
    if (HitMedleyBoss(x, y, 1, false)) cut.To(g.blockedX);
    if (HitCrabs(x, y, 1)) cut.To(g.blockedX);
}

void TestBeam(int16_t slot, float y, bool thick, float dir) {
    const int rows = thick ? 13 : 1;
    BeamCut cut{dir, dir > 0 ? g.fieldWidth : 0.0f};
    const float edge = cut.at;
    TestDragons(slot, y, rows, cut);
    for (int r = 0; r < rows; r++) WalkBeamRow(slot, y + (thick ? -600.0f + 100.0f * r : 0.0f), cut, TestSample);
    if (cut.at != edge) g.laserFrontX(slot) = cut.at;
}

// Line widths of a glow layer: pulsing between even and odd frames.
int16_t GlowWidth(double c, int n) {
    const double f = g.gameClock % 2 == 0 ? 4.1 : 3.3;
    return static_cast<int16_t>(RoundI(c * n * f));
}

int32_t GlowColor(int n) { return n == 4 ? g.glowOuterColor : n == 3 ? g.glowInnerColor : kWhite; }

void DrawThickBeam(int slot, float y, float dir) {
    static const float kBack[6] = {68, 56, 44, 32, 20, 8};  // screen px behind the muzzle
    static const double kWidth[6] = {0.2, 0.7, 1.5, 2.3, 3.1, 3.5};
    const float rear = g.laserRearX(slot);
    for (int n = 4; n >= 1; n--) {
        const int32_t color = GlowColor(n);
        g.drawWidth = GlowWidth(4, n);
        LineTw(rear, y, g.laserFrontX(slot), y, color);
        for (int i = 0; i < 6; i++) {
            g.drawWidth = GlowWidth(kWidth[i], n);
            LineTw(rear - kBack[i] * 15 * dir, y, rear + 115 * dir, y, color);
        }
    }
}

// The string laser: whole tiles of 32 game pixels from the rear end, then
// the rest of a tile cut off at the front.
void DrawStringLaser(int slot, float y, int kind) {
    const bool mordayne = kind == 5;
    int pic, mask;
    if (g.anotherAv) {
        pic = mordayne ? 5 : 3;
        mask = mordayne ? 6 : 4;
    } else {
        pic = mordayne ? 2 : 1;
        mask = 0;
    }
    LoadSpriteBuffers(32, 3, Pic(kImgla, pic), Pic(kImgla, mask), kFalse, kFalse, kFalse);
    const float front = g.laserFrontX(slot), top = y + 15;
    float edge = g.laserRearX(slot);
    for (; edge <= front - 960; edge += 960) DrawMaskedSprite(edge, top, 0, 3, 32, 3, kFalse, 0, 0, kFalse);
    if (front > edge) DrawMaskedSprite(edge, top, 0, 3, (front - edge) / 30, 3, kFalse, 0, 0, kFalse);
}

// The NEX charge: lines converging on a point 830 twips ahead of the
// muzzle, opening and closing within each charging stage.
void DrawChargeGlow(float mx, float my, float dir) {
    const int c = RoundI(g.beamCharge);
    const int k = c < 7 ? c : 12 - c;
    static const float kSpread[3][2] = {{80, 20}, {60, 15}, {40, 10}};
    const int32_t colors[3] = {g.glowOuterColor, g.glowInnerColor, kWhite};
    g.drawWidth = 2;
    for (int layer = 0; layer < 3; layer++) {
        for (int o = 0; o <= k; o++) {
            const float x1 = mx + 830 * dir, x2 = mx + (20.0f * o * o + 830) * dir;
            const float a = (k - o) * kSpread[layer][0], b = (k - o) * kSpread[layer][1];
            LineTw(x1, my - a, x2, my - b, colors[layer]);
            LineTw(x1, my + a, x2, my + b, colors[layer]);
        }
    }
}

bool ShorterThanAStep(int slot, float dir) {
    const float front = g.laserFrontX(slot), rear = g.laserRearX(slot);
    return dir > 0 ? rear + kStep > front : front > rear - kStep;
}

// One step of the state machine; false when nothing more happens this frame.
bool StepState(int16_t slot, float mx, int16_t kind, Flag weapon1, float dir) {
    const bool alive = g.playerDeathTimer < 0;
    int16_t& state = g.laserState(slot);
    float &front = g.laserFrontX(slot), &rear = g.laserRearX(slot), &length = g.laserLength(slot);
    switch (state) {
        case 0: {
            const bool starts = (slot == kEnemySlot || alive) && weapon1 == kTrue &&
                                (slot == kEnemySlot || !IsShip(kind) || g.weapon1Type == 0) &&
                                (g.nexShield == 0 || (slot != kEnemySlot && kind != 1));
            if (!starts) return false;
            rear = front = mx;
            length = 0;
            if (FiresAtOnce(slot, kind)) {
                state = 1;
                PlaySoundEffect(g.anotherAv ? sndAst2Laser : sndLaser);
            } else {
                state = 5;
                g.beamCharge = 12;
            }
            return false;
        }
        case 1:
            if ((slot != kEnemySlot && !alive) || weapon1 != kTrue) {
                state = 2;  // detaches where it is
                return true;
            }
            rear = mx;
            front += kStep * dir;
            length += 1;
            if (length > 10) state = 2;
            return true;
        case 2:
            front += kStep * dir;
            rear += kStep * dir;
            length -= 1;
            if (ShorterThanAStep(slot, dir)) {
                state = 0;
                return false;
            }
            if (length <= 0) state = 3;
            return true;
        case 3: {
            front += kStep * dir;
            rear += kStep * dir;
            if (ShorterThanAStep(slot, dir)) {
                state = 0;
                return false;
            }
            const bool exits = dir > 0 ? rear + kStep >= g.fieldWidth : rear - kStep <= 0;
            if (!exits) return true;
            if (FiresAtOnce(slot, kind)) {
                state = 0;
                return false;
            }
            state = 4;
            return true;
        }
        case 4:
            g.nexShield = static_cast<int16_t>(g.nexShield + 2);
            if ((g.nexLevel > 0 && g.nexShield > 9) || (g.nexLevel > 2 && g.nexShield > 5) ||
                (g.nexLevel > 1 && g.nexShield > 7) || g.nexShield > 11 || g.nexLevel == 4)
                state = 0;
            return false;
        default:  // 5 to 8: charging behind the open shield
            if (g.nexShield != 0 || weapon1 == 0) {
                state = 0;  // dropped; the charge keeps its value
                return true;
            }
            g.beamCharge -= static_cast<float>(state - 3);
            if (g.beamCharge < 1) {
                g.beamCharge = 0;
                state = static_cast<int16_t>(state + 1);
                if (state > 8 || (g.nexLevel > 2 && state > 5) || (g.nexLevel > 1 && state > 6) ||
                    (g.nexLevel > 0 && state > 7)) {
                    state = 1;
                    PlaySoundEffect(sndLaser);
                } else {
                    g.beamCharge = 12;
                }
                return false;
            }
            return true;
    }
}

}  // namespace

void WalkBeamRow(int16_t slot, float y, BeamCut& cut, BeamSampleTest test) {
    const float front = g.laserFrontX(slot);
    for (float x = g.laserRearX(slot); cut.dir > 0 ? x <= front : x >= front; x += kSample * cut.dir) {
        if (cut.Passed(x)) break;
        test(slot, x, y, cut);
    }
}

void UpdateBeamLaser(int16_t slot, float x, float y, int16_t kind, Flag weapon1) {
    const float dir = slot == kEnemySlot ? -1.0f : 1.0f;
    const bool thick = slot == kEnemySlot || kind == 1;
    if (!StepState(slot, x, kind, weapon1, dir)) return;

    if (slot == kEnemySlot) {
        g.glowOuterColor = kBlue;
        g.glowInnerColor = kCyan;
    }
    const bool live = !thick || (g.beamCharge == 0 && (kind == 1 || (slot == kEnemySlot && g.bossRushActive)));
    if (live) {
        TestBeam(slot, y, thick, dir);
        const int16_t state = g.laserState(slot);
        if (slot != kEnemySlot && state >= 1 && state <= 4 && g.laserRearX(slot) + 200 > g.laserFrontX(slot))
            g.laserFrontX(slot) = g.laserRearX(slot);
        if (thick)
            DrawThickBeam(slot, y, dir);
        else
            DrawStringLaser(slot, y, kind);
    } else {
        DrawChargeGlow(x, y, dir);
    }
    if (!g.extraOption) {
        const bool warm = (kind == 5 && !g.anotherAv) || kind == 3 || kind == 8;
        g.glowOuterColor = warm ? kRed : kBlue;
        g.glowInnerColor = warm ? kYellow : kCyan;
    }
}
