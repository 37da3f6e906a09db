// The fixed order in which the weapons of the player's side test their
// projectiles: dragons, scenery, the boss rush block, medley bosses, crabs.
#include <cmath>

#include "characters/characters.h"
#include "medley/medley.h"
#include "stages/stages.h"
#include "core/damage.h"
#include "core/game_state.h"

// bx and by are half sizes and the edge is a miss: with bx = 240 a gap of 239 hits and 240 does
// not.
bool WithinBox(float px, float py, float tx, float ty, float bx, float by) {
    return std::fabs(px - tx) < bx && std::fabs(py - ty) < by;
}

bool HitDragonHead(int slot, float x, float y, float boxX, float boxY) {
    if (g.dragonHp(slot) <= 0) return false;
    return WithinBox(x, y, g.dragonX(0, slot), g.dragonY(0, slot), boxX, boxY);
}

// Does no damage, and sparks for every segment overlapped, since the loop runs on. The spark has
// its own position because a weapon may test many points, as the missile blast does, yet spark at
// its centre.
bool HitDragonBody(int slot, float x, float y, float boxX, float boxY, float sparkX, float sparkY) {
    if (g.dragonHp(slot) <= 0) return false;
    bool hit = false;
    for (int n = 1; n <= 96; n++) {
        if (WithinBox(x, y, g.dragonX(n, slot), g.dragonY(n, slot), boxX, boxY)) {
            DrawRicochetSpark(sparkX, sparkY);
            hit = true;
        }
    }
    return hit;
}

// Runs all three tests even after a hit, so a point that touches a prominence can still damage the
// fortress. Only the fortress test takes the damage.
bool HitScenery(float x, float y, int16_t damage) {
    bool hit = false;
    if (HitTestProminences(x, y, kFalse)) {
        DrawRicochetSpark(x, y);
        hit = true;
    }
    if (HitTestShutters(x, y)) {
        DrawRicochetSpark(x, y);
        hit = true;
    }
    if (CollideFortress(x, y, g.blockedX, g.blockedY, damage)) {
        DrawRicochetSpark(g.blockedX, g.blockedY);
        hit = true;
    }
    return hit;
}

// Unlike HitScenery, a prominence or shutter covers the fortress here: it is not tested and takes
// no damage from this point.
bool SceneryStopsFirst(float x, float y, int16_t fortressDamage) {
    if (HitTestProminences(x, y, kFalse) || HitTestShutters(x, y)) {
        DrawRicochetSpark(x, y);
        return true;
    }
    if (CollideFortress(x, y, g.blockedX, g.blockedY, fortressDamage)) {
        DrawRicochetSpark(g.blockedX, g.blockedY);
        return true;
    }
    return false;
}

namespace {

int16_t RivalKind() { return g.bossRushOrder(g.bossRushIndex); }

bool HitRivalBody(const RushTest& t) {
    const int k = RivalKind();
    // Kinds 8 and 9 are tested in HitRivalParts instead. Kind 7 goes by vantroxTransform: below 30
    // this test passes it by, from 30 to 39 a hit only sparks, and from 40 it does damage if
    // rivalCoreLevel is 15.
    if (g.rivalHp <= 0 || k == 0 || k == 5 || k == 8 || k == 9 || (k == 7 && g.vantroxTransform < 30)) return false;
    if (!WithinBox(t.bodyX, t.bodyY, g.rivalX, g.rivalY, t.bodyBoxX, t.bodyBoxY)) return false;
    const bool armoured = (k == 7 && g.vantroxTransform < 40) || (k == 3 && g.brummokEyeCycle < 161) ||
                          g.rivalCoreLevel != 15;
    if (armoured)
        DrawRicochetSpark(t.bodyX, t.bodyY);
    else
        ApplyDamage(0, t.damageX, t.damageY, t.bodyDamage);
    return true;
}

bool HitRings(const RushTest& t) {
    if (!g.ogrumHeadsOn) return false;
    bool hit = false;
    // Both are last indices, not counts: level 2 walks heads 0 to 3 and rings 0 to 4.
    const int heads = 2 * g.ogrumLevel - 1, rings = 2 * g.ogrumLevel;
    for (int h = 0; h <= heads && h <= 8; h++)
        for (int r = 0; r <= rings && r <= 8; r++) {
            if (g.ringVX(r, h) == 0 && g.ringVY(r, h) == 0) continue;
            if (!WithinBox(t.bodyX, t.bodyY, g.ringX(r, h), g.ringY(r, h), t.ringBoxX, t.ringBoxY)) continue;
            // Zero velocity marks the ring as gone, so the check above skips it from then on. The
            // loops continue, and one point can clear several rings.
            g.ringState(r, h) = -1;
            g.ringVX(r, h) = 0;
            g.ringVY(r, h) = 0;
            hit = true;
        }
    return hit;
}

bool HitCarriers(const RushTest& t) {
    bool hit = false;
    for (int i = 0; i <= 24; i++) {
        if (g.pickupState(i) != 5) continue;
        if (!WithinBox(t.carrierX, t.carrierY, g.pickupX(i), g.pickupY(i), 480, 480)) continue;
        // Leaving state 5 makes each carrier count only once.
        g.pickupState(i) = 6;
        hit = true;
    }
    return hit;
}

// Reads the point shared through g, so it has to follow its own hit test before another one can
// overwrite it.
void SparkAtBlocked(bool wanted) {
    if (wanted) DrawRicochetSpark(g.blockedX, g.blockedY);
}

// beam: the cover and the spokes stop a beam only while the player lives.
bool HitRivalParts(const RushTest& t, bool beam) {
    if (!(g.hatchState > 2 || g.hatchState == -1) || g.rivalHp <= 0) return false;
    const float x = t.partX, y = t.partY;
    const bool alive = g.playerDeathTimer == -1;
    switch (RivalKind()) {
        case 4:
            if (beam && !alive) return false;
            if (!HitTestMiredoxCover(x, y, g.blockedX, g.blockedY)) return false;
            SparkAtBlocked(t.partSpark);
            return true;
        case 8: {
            // Both parts are tested: a head makes its own spark, a spoke the weapon's.
            const bool head = HitTestOgrumHeads(x, y, t.partDamage);
            const bool spoke = (!beam || alive) && HitTestHexavondSpokes(x, y);
            if (spoke) SparkAtBlocked(t.partSpark);
            return head || spoke;
        }
        case 3:
            if (!HitTestBrummokTentacles(x, y, kFalse)) return false;
            SparkAtBlocked(t.partSpark);
            return true;
        case 2:
            if (!HitTestSpindrakArms(x, y, kFalse)) return false;
            SparkAtBlocked(t.partSpark);
            return true;
        case 1:
            if (!HitTestNexShield(x, y, kFalse)) return false;
            SparkAtBlocked(t.partSpark);
            return true;
        case 9: {
            const bool arm = HitTestLumidraxArms(x, y, kFalse);
            if (arm) SparkAtBlocked(t.partSpark);
            const bool body = HitTestLumidraxBody(x, y, t.partDamage);
            if (body) SparkAtBlocked(t.partSpark);
            return arm || body;
        }
        default:
            return false;
    }
}

}  // namespace

bool HitRushBlock(const RushTest& t, bool* cuts) {
    if (!g.bossRushActive) return false;
    // Each result is stored first so that one hit does not short-circuit the other tests: a single
    // point can damage the body and clear rings in one call.
    const bool body = HitRivalBody(t);
    const bool rings = HitRings(t);
    const bool carriers = HitCarriers(t);
    const bool parts = HitRivalParts(t, cuts != nullptr);
    // Passing cuts is what marks the caller as a beam; rings and carriers do not stop it. Outside
    // the boss rush cuts is not written, so the caller has to set it beforehand.
    if (cuts) *cuts = body || parts;
    return body || rings || carriers || parts;
}

bool HitMedleyBoss(float x, float y, int16_t damage, bool sparkAtBlocked) {
    bool hit = false;
    switch (g.medleyStage) {
        case 1:
            // Strength down to -2 still counts, so a boss just brought to 0 goes on being tested;
            // at -3 it is not. Where there are several parts, one such part is enough to test the
            // whole boss.
            hit = g.vantroxMk1Hp(0) >= -2 && HitTestVantroxMk1(x, y, damage);
            break;
        case 3:
            hit = (g.vantroxMk2Hp(0) >= -2 || g.vantroxMk2Hp(1) >= -2) && HitTestVantroxMk2(x, y, damage);
            break;
        case 5:
            hit = (g.vantroxMk3Hp(0) >= -2 || g.vantroxMk3Hp(1) >= -2 || g.vantroxMk3Hp(2) >= -2) &&
                  HitTestVantroxMk3(x, y, damage);
            break;
        case 7:
            hit = (g.vantroxMk4Hp(0) >= -2 || g.vantroxMk4Hp(1) >= -2 || g.vantroxMk4Hp(2) >= -2 ||
                   g.vantroxMk4Hp(3) >= -2) &&
                  HitTestVantroxMk4(x, y, damage);
            break;
        default:
            break;
    }
    if (hit) SparkAtBlocked(sparkAtBlocked);
    return hit;
}

bool CrabStopsFirst(float x, float y, int16_t damage, bool spark) {
    if (!g.crabActive) return false;
    // The first crab hit covers those in later slots; HitCrabs instead lets one point damage every
    // living crab it touches and sparks at the blocked point each time.
    for (int16_t c = 0; c <= g.crabSlotMax && c <= 3; c++) {
        if (g.crabHp(c) > 0 && UpdateCrab(c, x, y, -1, damage)) {
            if (spark) DrawRicochetSpark(x, y);
            return true;
        }
    }
    return false;
}

bool HitCrabs(float x, float y, int16_t damage) {
    if (!g.crabActive) return false;
    bool hit = false;
    for (int16_t i = 0; i <= g.crabSlotMax && i <= 3; i++) {
        if (g.crabHp(i) <= 0) continue;
        if (UpdateCrab(i, x, y, -1, damage)) {
            DrawRicochetSpark(g.blockedX, g.blockedY);
            hit = true;
        }
    }
    return hit;
}
