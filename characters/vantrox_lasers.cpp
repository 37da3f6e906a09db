// VANTROX: two volleys of four short laser bolts from the emitters around
// the transformed body, for the player's side and for the rush opponent.
#include <cstdint>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/game_state.h"
#include "core/vbmath.h"
#include "platform/window.h"
#include "stages/stages.h"

namespace {

// Flies, tests and draws two volleys of four bolts. For each volley UpdateVantroxLasers notes the
// old positions, then moves it or fires it, tests dragons, tests the remaining targets and draws a
// streak for the bolts still live. A bolt has no state flag: its x position alone decides whether
// it is live, so each stage checks Live again after the one before may have parked it. Both
// volleys share one speed and the current facing.
constexpr int32_t kRed = 0x0000FF, kYellow = 0x00FFFF, kWhite = 0xFFFFFF, kBlue = 0xFF0000;

// Emitter offsets facing right; the opponent's are turned through 180 degrees.
constexpr float kEmitterX[4] = {400, 800, 800, 400};
constexpr float kEmitterY[4] = {-530, -230, 210, 530};

// The bounds are strict, so a bolt at exactly 0 is not live.
bool Live(int j, int v) { return g.vantroxLaserX(j, v) > 0 && g.vantroxLaserX(j, v) < g.fieldWidth; }

bool VolleyLive(int v) {
    for (int j = 0; j < 4; j++)
        if (Live(j, v)) return true;
    return false;
}

void Park(int j, int v) { g.vantroxLaserX(j, v) = 2.0f * static_cast<float>(plat::ScreenWidth()); }

bool MayFire(Flag weapon1) {
    // Nothing fires until the transformation has reached 40.
    if (!weapon1 || g.vantroxTransform <= 39) return false;
    if (!g.bossRushActive)
        return g.playerDeathTimer < 0 && g.gameClock % 2 == 0 && (g.playerKind == 7 || g.extraOption);
    // The opponent fires on every eighth clock value, the player's side on even ones, and only
    // while the opponent alive is of kind 7.
    return VbMod(g.gameClock, 8) == 0 && g.rivalHp > 0 && g.bossRushOrder(g.bossRushIndex) == 7;
}

void TestDragons(int v) {
    // Affects only the box drawn for the hit range; the dragon tests below use fixed sizes.
    const float halfHeight = g.bossRushActive ? 120.0f : 240.0f;
    for (int k = 0; k <= g.lastDragonSlot; k++)
        for (int j = 0; j < 4; j++) {
            if (!Live(j, v)) continue;
            const float x = g.vantroxLaserX(j, v), y = g.vantroxLaserY(j, v);
            if (g.showHitRange) {
                g.drawWidth = 1;
                BoxTw(x - 240, y - halfHeight, x + 240, y + halfHeight, kBlue);
            }
            if (HitDragonHead(k, x, y, 480, 480)) {
                ApplyDamage(static_cast<int16_t>(k), x, y, 2);
                Park(j, v);
                // A bolt that hits the head is spent, so its body test is skipped.
                continue;
            }
            if (g.dragonHp(k) <= 0) continue;
            for (int n = 1; n <= 96; n++)
                if (WithinBox(x, y, g.dragonX(n, k), g.dragonY(n, k), 240, 240)) {
                    DrawRicochetSpark(x, y);
                    Park(j, v);
                    // Stops at the first segment, so a bolt makes one spark, where HitDragonBody
                    // would make one per segment.
                    break;
                }
        }
}

// Everything after the dragons, in the weapons' order; a hit parks the bolt.
void TestRest(int j, int v) {
    const float x = g.vantroxLaserX(j, v), y = g.vantroxLaserY(j, v);
    // The order decides who is hit when targets overlap, as each hit returns: scenery shields
    // crabs, and crabs shield the player.
    if (HitTestProminences(x, y, kFalse) || HitTestShutters(x, y)) {
        DrawRicochetSpark(x, y);
        Park(j, v);
        return;
    }
    if (CollideFortress(x, y, g.blockedX, g.blockedY, 8)) {
        DrawRicochetSpark(g.blockedX, g.blockedY);
        Park(j, v);
        return;
    }
    if (g.crabActive)
        for (int16_t c = 0; c <= g.crabSlotMax && c <= 3; c++)
            if (g.crabHp(c) > 0 && UpdateCrab(c, x, y, -1, 4)) {
                DrawRicochetSpark(x, y);
                Park(j, v);
                return;
            }
    // A player under respawn protection is not hit, and the bolt flies on to the boss test.
    if (g.bossRushActive && g.playerDeathTimer < 0 && g.respawnTimer == 0 &&
        WithinBox(x, y, g.playerX, g.playerY, 240, 120)) {
        KillPlayer();
        Park(j, v);
        return;
    }
    if (HitMedleyBoss(x, y, 4, false)) Park(j, v);
}

}  // namespace

void UpdateVantroxLasers(float x, float y, Flag facingRight, Flag weapon1, Flag) {
    const float s = facingRight ? 1.0f : -1.0f;
    int32_t prevX[4][2], prevY[4][2];
    bool fired = false;
    const int16_t pen = g.drawWidth;
    for (int v = 0; v <= 1; v++) {
        for (int j = 0; j < 4; j++) {
            prevX[j][v] = RoundI(g.vantroxLaserX(j, v));
            prevY[j][v] = RoundI(g.vantroxLaserY(j, v));
        }
        if (VolleyLive(v)) {
            // All four bolts move as long as one is live. The direction is not stored, so a change
            // of facing also turns bolts in flight.
            for (int j = 0; j < 4; j++) g.vantroxLaserX(j, v) += s * g.laserBoltSpeed;
        } else if (!fired && MayFire(weapon1)) {
            fired = true;
            g.laserBoltSpeed = 400;
            for (int j = 0; j < 4; j++) {
                g.vantroxLaserX(j, v) = x + kEmitterX[j] * s;
                // Multiplying both offsets by s gives the half turn: (800, -230) becomes (-800,
                // 230).
                g.vantroxLaserY(j, v) = y + kEmitterY[j] * s;
                // Replaces the stale position from before launch; otherwise the first streak would
                // stretch from there to the emitter.
                prevX[j][v] = RoundI(g.vantroxLaserX(j, v));
                prevY[j][v] = RoundI(g.vantroxLaserY(j, v));
            }
            PlaySoundEffect(sndShot);
        }
        TestDragons(v);
        for (int j = 0; j < 4; j++)
            if (Live(j, v)) TestRest(j, v);
        for (int j = 0; j < 4; j++) {
            if (!Live(j, v)) continue;
            const float bx = g.vantroxLaserX(j, v), by = g.vantroxLaserY(j, v);
            const float px = static_cast<float>(prevX[j][v]), py = static_cast<float>(prevY[j][v]);
            // The streak covers the last two thirds of the step: from 1000 to 1400 it starts at
            // about 1133. On the launch frame its length is zero.
            const float tx = px + (bx - px) / 3, ty = py + (by - py) / 3;
            // Wide red, then yellow, then narrow white, so the brighter core lies on top.
            g.drawWidth = 9;
            LineTw(tx, ty, bx, by, kRed);
            g.drawWidth = 7;
            LineTw(tx, ty, bx, by, kYellow);
            g.drawWidth = 3;
            LineTw(tx, ty, bx, by, kWhite);
        }
    }
    // Gives back the pen width saved on entry, since the drawing above changes the shared value.
    g.drawWidth = pen;
}
