// MIREDOX: a cover of three shields turning around the body in eight
// phases, with 45 rays behind it whose middle points grind and block; and
// the bombs that leave the cover while it holds at its two launch phases.
// One state serves the player and the rush opponent.
#include <cmath>
#include <cstdint>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "platform/window.h"
#include "stages/stages.h"

namespace {

constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000, kCyan = 0xFFFF00, kWhite = 0xFFFFFF;
constexpr int kRays = 45;

int RayPoints() {
    const int n = g.miredoxRayPoints;
    return n < 0 ? 0 : (n > 4 ? 4 : n);
}

// The cover points: points 1 and beyond of rays 1-6, 16-21 and 31-36.
template <class F>
void ForEachCoverPoint(F f) {
    const int n = RayPoints();
    for (int first : {1, 16, 31})
        for (int i = first; i <= first + 5; i++)
            for (int k = 1; k < n; k++) f(g.miredoxRays(i * n + k));
}

void StepPhase(Flag weapon1, Flag weapon2) {
    int16_t& phase = g.miredoxPhase;
    int w = g.miredoxLevel == 4 ? 0 : (g.miredoxLevel == 0 ? 2 : 1);
    if ((phase == 0 || phase == 4) && weapon2) w = 8;  // hold for the bombs
    if (g.miredoxPhaseTimer > w) {
        phase = static_cast<int16_t>((phase + (weapon1 ? 1 : 7)) % 8);
        g.miredoxPhaseTimer = 0;
    } else {
        g.miredoxPhaseTimer++;
    }
}

void DrawCover(float x, float y) {
    static const int kPicture[8] = {2, 4, 6, 4, 2, 4, 6, 4};
    static const bool kFlipX[8] = {false, false, false, false, false, true, true, true};
    static const bool kFlipY[8] = {false, false, false, true, true, true, false, false};
    const int p = g.miredoxPhase & 7;
    LoadSpriteBuffers(128, 128, Pic(kImgmx, kPicture[p]), Pic(kImgmx, kPicture[p] + 1), ToFlag(kFlipX[p]),
                      ToFlag(kFlipY[p]), kFalse);
    DrawMaskedSprite(x, y, 128, 128, 128, 128, kFalse, 0, 0, kFalse);
}

// Lights the launch point above the cover at phase 0, below it at phase 4.
void DrawMuzzleGlow(float x, float y, Flag weapon2) {
    const int16_t phase = g.miredoxPhase;
    if (!(phase == 0 || phase == 4) || g.miredoxPhaseTimer % 2 != 0 || !weapon2) return;
    if (!(g.playerDeathTimer == -1 || g.bossRushActive)) return;
    LoadSpriteBuffers(32, 32, Pic(kImgmx, 8), Pic(kImgmx, 9), kFalse, ToFlag(phase == 4), kFalse);
    DrawMaskedSprite(x, y, 32, phase == 0 ? 128.0f : -64.0f, 32, 32, kFalse, 0, 0, kFalse);
}

void LayRays(float x, float y) {
    const float reach = g.playMode == 5 ? 160.0f : 200.0f;
    LayRadialPoints(&g.miredoxRays(0), kRays, RayPoints(), g.miredoxRayAngle, 8, reach, x, y);
}

void HitWithCover(Flag weapon2) {
    for (int d = 0; d <= g.lastDragonSlot; d++) {
        ForEachCoverPoint([&](const ChainSegment& p) {
            DrawChainPoint(p.startX, p.startY, p.endX, p.endY, 240, kBlue);
            GrindDragon(d, p.endX, p.endY, p.startX, p.startY, 1, weapon2);
        });
    }
    ForEachCoverPoint([](const ChainSegment& p) {
        HitChainScenery(p.endX, p.endY, 4, false, 4);
        HitMedleyBoss(p.endX, p.endY, 4, false);
    });
}

// --- bombs ---

// Parked beyond twice the display, never the window: no speed a parked bomb
// keeps can carry it back into the field.
float ParkX() { return 2.0f * static_cast<float>(plat::ScreenWidth()); }

bool SlotFree(int j, int set) {
    return set == 0 ? g.miredoxBombY(j, 0) >= g.fieldHeight : g.miredoxBombY(j, 1) <= 0;
}

// Only a busy bomb inside the field can hit anything; one that has left it
// (or been parked after a hit) is out of play until its slot frees.
bool InPlay(int j, int set) {
    const float x = g.miredoxBombX(j, set), y = g.miredoxBombY(j, set);
    return x >= 0 && x <= g.fieldWidth && y > 0 && y < g.fieldHeight;
}

void ParkBomb(int j, int set) { g.miredoxBombX(j, set) = ParkX(); }

bool BurstDue(Flag weapon2) {
    if (g.miredoxPhaseTimer % 2 != 0 || !(g.miredoxPhase == 0 || g.miredoxPhase == 4) || !weapon2) return false;
    if (!g.bossRushActive) return g.playerKind == 4 && g.playerDeathTimer < 0;
    return g.bossRushOrder(g.bossRushIndex) == 4 && g.rivalHp > 0;
}

bool BurstAtTimer(int t, int L) { return t == 0 || t == 4 || t == 6 || (t == 8 && L >= 2) || (t == 2 && L >= 3); }

void LaunchBurst(float x, float y, float f) {
    const int L = g.miredoxLevel;
    const int set = g.miredoxPhase == 0 ? 0 : 1;
    const float up = set == 0 ? -1.0f : 1.0f;
    for (int b = 0; b <= L; b++) {
        int j = 0;
        while (j <= 100 && !SlotFree(j, set)) j++;
        if (j >= 100) continue;  // slot 100 is never filled
        g.miredoxBombVX(j, set) = f * static_cast<float>((j % 5) * 20 - 40);
        g.miredoxBombVY(j, set) = up * 120;
        g.miredoxBombY(j, set) = y + up * 2000;
        g.miredoxBombAX(j, set) = f * (static_cast<float>((j % 3) * L) + (set == 0 ? 3.5f : 3.0f));
        g.miredoxBombX(j, set) = x + f * static_cast<float>((j % 5) * 100 - 200);
    }
    PlaySoundEffect(sndMissile);
}

// Thrown out against a pull back toward the carrier: forward while rising
// (set 0) or falling (set 1), braking on the way back until 200 a frame.
void Fly(int j, int set, float f) {
    float& vx = g.miredoxBombVX(j, set);
    float& vy = g.miredoxBombVY(j, set);
    const float ax = g.miredoxBombAX(j, set);
    const bool going = set == 0 ? vy < 200 : vy > -200;
    if (going) {
        vy += set == 0 ? 4.0f : -4.0f;
        const bool outward = set == 0 ? vy < 0 : vy > 0;
        if (outward)
            vx += ax;
        else if ((f > 0 && vx > 0) || (f < 0 && vx < 0))
            vx -= ax;
    }
    g.miredoxBombX(j, set) += vx;
    g.miredoxBombY(j, set) += vy;
}

void HitDragons(int16_t damage) {
    for (g.enemyIndex = 0; g.enemyIndex <= g.lastDragonSlot; g.enemyIndex++) {
        const int d = g.enemyIndex;
        for (int set = 0; set <= 1; set++)
            for (int j = 0; j <= 100; j++) {
                if (!InPlay(j, set)) continue;
                const float x = g.miredoxBombX(j, set), y = g.miredoxBombY(j, set);
                if (g.showHitRange) {
                    g.drawWidth = 1;
                    BoxTw(x - 360, y - 360, x + 360, y + 360, kBlue);
                }
                if (HitDragonHead(d, x, y, 720, 720)) {
                    ApplyDamage(static_cast<int16_t>(d), x, y, damage);
                    ParkBomb(j, set);
                    continue;
                }
                if (HitDragonBody(d, x, y, 480, 480, x, y)) ParkBomb(j, set);
            }
    }
}

// Every other target, in order; a hit parks the bomb and ends its tests.
bool HitOthers(int j, int set, int16_t damage) {
    const float x = g.miredoxBombX(j, set), y = g.miredoxBombY(j, set);
    if (HitTestProminences(x, y, kFalse) || HitTestShutters(x, y)) {
        DrawRicochetSpark(x, y);
        return true;
    }
    if (CollideFortress(x, y, g.blockedX, g.blockedY, damage)) {
        DrawRicochetSpark(g.blockedX, g.blockedY);
        return true;
    }
    if (g.crabActive)
        for (int16_t c = 0; c <= g.crabSlotMax && c <= 3; c++)
            if (g.crabHp(c) > 0 && UpdateCrab(c, x, y, -1, 4)) {
                DrawRicochetSpark(g.blockedX, g.blockedY);
                return true;
            }
    if (g.bossRushActive && g.playerDeathTimer < 0 && g.respawnTimer == 0 &&
        WithinBox(x, y, g.playerX, g.playerY, 240, 240)) {
        KillPlayer();
        return true;
    }
    return HitMedleyBoss(x, y, 32, false);
}

void DrawBomb(int j, int set, float tx, float ty) {
    const float x = g.miredoxBombX(j, set), y = g.miredoxBombY(j, set);
    if (!(x < g.fieldWidth) || !(y > 0 && y < g.fieldHeight)) return;
    const bool odd = g.gameClock % 2 != 0;
    g.drawWidth = odd ? 11 : 9;
    LineTw(tx, ty, x, y, odd ? kBlue : kCyan);
    g.drawWidth = 5;
    LineTw(tx, ty, x, y, odd ? kCyan : kWhite);
    g.drawWidth = 11;
    LineTw(tx - (tx - x) / 3, ty - (ty - y) / 3, x, y, 0x808080);
    g.drawWidth = 7;
    LineTw(tx - (tx - x) / 1.6f, ty - (ty - y) / 1.6f, x, y, 0xC8C8C8);
}

}  // namespace

void UpdateMiredoxCover(float x, float y, Flag weapon1, Flag weapon2) {
    const bool runs = g.bossRushActive || g.playerDeathTimer == -1;
    if (runs) StepPhase(weapon1, weapon2);
    g.miredoxRayAngle = static_cast<float>(g.miredoxPhase * -15);
    DrawCover(x, y);
    DrawMuzzleGlow(x, y, weapon2);
    LayRays(x, y);
    if (g.bossRushActive || g.playerDeathTimer < 0) HitWithCover(weapon2);
}

Flag HitTestMiredoxCover(float x, float y, float, float) {
    Flag hit = kFalse;
    ForEachCoverPoint([&](const ChainSegment& p) {
        DrawChainPoint(p.startX, p.startY, p.endX, p.endY, 360, kRed);
        if (WithinBox(p.endX, p.endY, x, y, 180, 180)) {
            DrawRicochetSpark(p.endX, p.endY);
            hit = kTrue;
        }
    });
    return hit;
}

void UpdateMiredoxBombs(float x, float y, Flag weapon2) {
    const float f = g.bossRushActive ? -1.0f : 1.0f;
    const int L = g.miredoxLevel;
    if (BurstDue(weapon2) && BurstAtTimer(g.miredoxPhaseTimer, L)) LaunchBurst(x, y, f);

    // The streak's tail: where each bomb stood at the start of the frame.
    float tailX[101][2], tailY[101][2];
    for (int set = 0; set <= 1; set++)
        for (int j = 0; j <= 100; j++) {
            tailX[j][set] = static_cast<float>(RoundEven(g.miredoxBombX(j, set)));
            tailY[j][set] = static_cast<float>(RoundEven(g.miredoxBombY(j, set)));
            Fly(j, set, f);
        }

    const auto damage = static_cast<int16_t>(L * 20 + 20);
    HitDragons(damage);
    for (int set = 0; set <= 1; set++)
        for (int j = 0; j <= 100; j++)
            if (InPlay(j, set) && HitOthers(j, set, damage)) ParkBomb(j, set);
    for (int set = 0; set <= 1; set++)
        for (int j = 0; j <= 100; j++) DrawBomb(j, set, tailX[j][set], tailY[j][set]);
}
