// Hit sparks, the damage books of dragons, crabs and the rush opponent,
// and experience turned into weapon levels.
#include <algorithm>

#include "core/vbmath.h"
#include "core/upcalls.h"
#include "core/damage.h"
#include "core/draw.h"
#include "core/damage.h"
#include "core/game_state.h"

namespace {

// Draws the sparks of a hit and books its damage to one target, tried in this order: a crab while
// crabs are active, then the rush opponent, then a dragon slot. A kill can lead on to GainPower,
// which turns experience into the weapon level of the current ship. All of it works on the shared
// record g, including the pen width that both spark routines set before drawing. While the hatch
// state is 0 to 2, a hit gives neither sparks nor damage.
constexpr int32_t kYellow = 0x00FFFF, kWhite = 0xFFFFFF;

// The hatch is arriving or opening: no hit counts for anything yet.
bool HatchClosing() { return g.hatchState >= 0 && g.hatchState <= 2; }

// Each threshold is twice the last plus one: 1, 3, 7 and 15 give levels 1 to 4, so 6 still gives
// level 2.
int16_t LevelOf(int e) {
    if (e >= 15) return 4;
    if (e >= 7) return 3;
    if (e >= 3) return 2;
    if (e >= 1) return 1;
    return 0;
}

void RaiseTo(int16_t& v, int cap) { v = static_cast<int16_t>(std::min<int>(v + 1, cap)); }

}  // namespace

void DrawRicochetSpark(float x, float y) {
    if (HatchClosing()) return;
    static const float kRay[4][2] = {{-220, -100}, {-100, -220}, {-200, 100}, {-120, 220}};
    g.drawWidth = 1;
    // The ray left out follows the tick, which makes the spark flicker: tick 6 skips ray 2.
    const int skip = g.frameTick % 4;
    for (int k = 0; k < 4; k++)
        if (k != skip) LineTw(x, y, x + kRay[k][0], y + kRay[k][1], kYellow);
}

void ApplyDamage(int16_t index, float x, float y, int16_t damage) {
    if (HatchClosing()) return;
    static const float kRay[6][2] = {{-320, -200}, {-200, -320}, {-300, 200}, {-220, 320}, {-250, 100}, {-270, 120}};
    g.drawWidth = 2;
    const int32_t r = RoundI(x);
    // The look depends on x alone: r = 8 skips ray 2, paints rays 0 and 4 yellow and rays 1, 3 and
    // 5 white.
    const int skip = r % 6;
    const bool even = r % 2 == 0;
    for (int k = 0; k < 6; k++) {
        if (k == skip) continue;
        const bool evenRay = k % 2 == 0;
        LineTw(x, y, x + kRay[k][0], y + kRay[k][1], evenRay == even ? kYellow : kWhite);
    }
    // Tested after the sparks are drawn, so an index outside 0 to 8 still gives sparks but no
    // damage.
    if (index < 0 || index > 8) return;

    if (g.crabActive) {
        // Only crab slots hold crab books; any other index sparks alone.
        if (index > 3) return;
        g.crabHp(index) = static_cast<int16_t>(g.crabHp(index) - damage);
        if (g.crabHp(index) > 0) return;
        g.crabHp(index) = 0;
        if (g.playMode == 6) GainPower();
        return;
    }
    // The opponent has a single HP count, whichever index was hit. An order entry of 0 falls
    // through to the dragon books instead.
    if (g.bossRushActive && g.bossRushOrder(g.bossRushIndex) != 0) {
        g.rivalHp = static_cast<int16_t>(g.rivalHp - damage);
        // The timer starts only from a negative value, so hits after the fatal one do not restart
        // it.
        if (g.rivalHp <= 0 && g.rivalDeathTimer < 0) g.rivalDeathTimer = 6;
        return;
    }
    // Dragon HP is not clamped and may go below zero, so the old value is what marks the killing
    // hit: 3 less 5 gives -2 and kills, while the next hit finds -2 and stops.
    const int16_t before = g.dragonHp(index);
    g.dragonHp(index) = static_cast<int16_t>(before - damage);
    // A dragon dies once, however many hits reach it in the same frame.
    if (g.dragonHp(index) > 0 || before <= 0) return;
    // Tested before GainPower runs, so the kill that lifts experience to 20 does not itself make
    // this call.
    if (g.revengeShots) UpdateAimedShots(index, kTrue, -1, -1);
    g.dragonBlastTimer(index) = 3;
    if (!g.blueBallActive) g.progressCount++;
    if (!g.bossRushActive) GainPower();
}

void GainPower() {
    if (!g.gameActive) return;
    const int m = g.playMode;
    // The gain grows with the square of the mode number: mode 0 gives 1, mode 2 gives 5, mode 6
    // gives 37.
    const int a = m * m + 1;
    switch (g.playerKind) {
        case 0: case 5: case 6:
            g.experience = static_cast<int16_t>(std::min(g.experience + a, 40));
            // LevelOf already gives 4 options at 15; from 16 on, each further gain also raises the
            // extra weapons by one step, up to their caps.
            if (g.experience >= 16) {
                g.optionCount = 4;
                if (g.extraOption) {
                    g.ogrumHeadsOn = kTrue;
                    g.nexShotsOn = kTrue;
                    RaiseTo(g.nexLevel, 4);
                    RaiseTo(g.brummokLevel, 4);
                    RaiseTo(g.ogrumLevel, 4);
                    RaiseTo(g.nexShotLevel, 4);
                    RaiseTo(g.spindrakArmLength, 20);
                }
            } else {
                g.optionCount = LevelOf(g.experience);
            }
            break;
        case 1:
            g.experience = static_cast<int16_t>(g.experience + a);
            g.nexLevel = LevelOf(g.experience);
            g.nexShotLevel = g.nexLevel;
            break;
        case 2:
            g.experience = static_cast<int16_t>(g.experience + a);
            // The step can overshoot, hence the cap below: length 18 in mode 2 becomes 23 and is
            // cut to 20.
            if (g.spindrakArmLength < 19) g.spindrakArmLength = static_cast<int16_t>(g.spindrakArmLength + a);
            g.spindrakArmLength = std::min<int16_t>(g.spindrakArmLength, 20);
            break;
        case 3:
            g.experience = static_cast<int16_t>(g.experience + a);
            g.brummokLevel = LevelOf(g.experience);
            break;
        case 4:
            g.experience = static_cast<int16_t>(g.experience + a);
            g.miredoxLevel = LevelOf(g.experience);
            break;
        case 7:
            g.experience = static_cast<int16_t>(g.experience + a);
            g.ogrumLevel = LevelOf(g.experience);
            break;
        case 8:
            // This leaves only the switch, so the experience test after it still runs.
            if (g.playMode == 2) break;
            g.experience = static_cast<int16_t>(g.experience + a);
            g.shutterLevel = LevelOf(g.experience);
            break;
        case 9:
            g.experience = static_cast<int16_t>(g.experience + a);
            g.lumidraxLevel = LevelOf(g.experience);
            break;
        default: break;
    }
    if (g.experience >= 20) g.revengeShots = kTrue;
}
