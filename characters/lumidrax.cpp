// LUMIDRAX: its own record (position, HP, the opening core, the attack
// cycle), the rush opponent's flight in from the left, the two lashing arms
// with their shards, and the twin lasers. One state serves the player's
// character and the rush opponent; bossRushActive says which call this is.
#include <algorithm>
#include <cassert>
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
#include "medley/medley.h"
#include "platform/window.h"
#include "stages/stages.h"

namespace {

// DrawLumidraxBody advances the attack cycle that arms, shards and lasers read to time themselves,
// and MoveLumidraxBoss flies the rush opponent. UpdateLumidraxArm lays out one arm a call; the
// call for arm 1 then draws both and lets them hit, so arm 0 goes first. Drawing an arm's tip is
// also what throws its shards, which fly in a separate call. Shots have no active flag: a position
// outside the field means a free slot, and a hit parks the shot there. At zero and below,
// lumidraxHp serves as the frame counter of the explosions.
constexpr int32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kCyan = 0xFFFF00, kWhite = 0xFFFFFF;
constexpr float kG = 30;  // one game pixel, twips

float ParkX() { return 2.0f * static_cast<float>(plat::ScreenWidth()); }
float ParkY() { return 2.0f * static_cast<float>(plat::ScreenHeight()); }

bool Alive() { return g.lumidraxHp > 0; }
bool InFieldX(float x) { return x > 0 && x < g.fieldWidth; }

void DebugBox(float x1, float y1, float x2, float y2, int32_t color) {
    if (!g.showHitRange) return;
    g.drawWidth = 1;
    BoxTw(x1, y1, x2, y2, color);
}

// The opponent's projectiles touch the living, unprotected player.
bool PlayerExposed() { return g.bossRushActive && g.playerDeathTimer < 0 && g.respawnTimer == 0; }

// Prominences, shutters, fortress and crabs in that order, the first that
// holds the point stopping the shot.
bool HitSceneryAndCrabs(float x, float y, int16_t fortressDamage, int16_t crabDamage) {
    return SceneryStopsFirst(x, y, fortressDamage) || CrabStopsFirst(x, y, crabDamage);
}

// The HP pegs still lit on the opponent: each one is a ninth of the start HP
// above half of it.
bool PegLit(int i) {
    const float m = g.lumidraxMaxHp;
    // With a start HP of 144 the thresholds are 72, 88, 104 and 120, so 100 HP leaves two pegs
    // lit. HitTestLumidraxBody counts them for the width of the core's box.
    return m / 2 + m / 9 * static_cast<float>(i) < static_cast<float>(g.lumidraxHp);
}

// --- the arms ---

int16_t Joints(int arm) { return std::clamp<int16_t>(g.lumidraxArmJoints(arm), 1, 10); }

// The joint sprites' frame (an even number 0 to 16) and the flips of the
// direction table the jointed arms share, from a sprite angle in degrees.
void SpriteFrame(int32_t a, int16_t& f, bool& fx, bool& fy) {
    fx = fy = false;
    if (a - 6 + 11 > 360) {
        f = 16;
        return;
    }
    // Each sector spans 11 whole degrees, and the frame runs down and up again without a jump:
    // sectors 5 to 9 give 4, 2, 0, 2, 4. An angle of 60 gives sector 6, frame 2 with both flips.
    const int k = std::clamp((a + 6) / 11, 0, 33);
    if (k <= 5) {
        fy = true;
        f = static_cast<int16_t>(14 - 2 * k);
    } else if (k <= 15) {
        fx = fy = true;
        f = static_cast<int16_t>(2 * std::abs(k - 7));
    } else if (k <= 23) {
        fx = true;
        f = static_cast<int16_t>(14 - 2 * (k - 16));
    } else if (k <= 31) {
        f = static_cast<int16_t>(2 + 2 * (k - 24));
    } else {
        f = 16;
    }
}

// Derives a direction from the cycle, turns it into spin and root curl, passes the curl outward
// and rebuilds the joints. Arm 1 takes its spin and angle from arm 0, so it has to be steered
// after it.
void SteerArm(int arm, float x, float y, Flag weapon) {
    // Steps 0 to 19 of every 80 set one direction and 40 to 59 the other; the steps between keep
    // what was set. From 240 to 319 the direction stays at -1, because the second case ends at
    // 280.
    const int32_t q = VbIntDiv(g.lumidraxCycle, 20) % 4;
    if (weapon || q == 0)
        g.lumidraxArmDir(arm) = -1;
    else if (q == 2 && g.lumidraxCycle < 280)
        g.lumidraxArmDir(arm) = 1;
    if (g.bossRushActive) g.lumidraxLevel = 2;

    float root;
    if (arm == 1) {
        g.lumidraxArmSpin(1) = g.lumidraxArmSpin(0);
        g.lumidraxArmCurl(10) = -g.lumidraxArmCurl(0);
        // With the half turn added in the layout below, this mirrors arm 0 across the horizontal:
        // 310 degrees, which is -50, becomes 230 + 180 = 410, which is 50.
        root = g.lumidraxArmAngle(0) - 80;
    } else {
        const float L = g.lumidraxLevel;
        // The acceleration rises with the level: 0.2 at level 0, a third at level 2 and 0.36 at
        // level 4.
        const float s = (2 * L + 1) / (5 * (L + 1));
        float& spin = g.lumidraxArmSpin(0);
        if (g.lumidraxArmDir(0) > 0) {
            // The two limits differ, so the arm curls further one way than the other: the root
            // curl runs between about 7.5 and -11.25.
            spin = spin > -3 ? spin - s : -3.0f;
        } else if (g.lumidraxArmDir(0) < 0) {
            spin = spin < 4.5f ? spin + s : 4.5f;
        }
        g.lumidraxArmCurl(0) = spin * -2.5f;
        root = g.bossRushActive ? 130.0f : 310.0f;
    }
    g.lumidraxArmAngle(arm) = root;

    // The curl runs one joint outward a frame, 1 % stronger at each.
    const int n = Joints(arm);
    // Copied from the tip inward so that a value moves one joint a call; the other way round, the
    // root's curl would reach the tip at once.
    for (int j = arm * n + n - 1; j >= arm * n + 1; j--) g.lumidraxArmCurl(j) = g.lumidraxArmCurl(j - 1) * 1.01f;

    for (int m = 0; m < n; m++) {
        const int j = arm * n + m;
        ChainSegment& seg = g.lumidraxArmSegments(j);
        if (m == 0) {
            // The root joint has no length. It only anchors the chain, and the hit loops therefore
            // start at joint 1 or 2.
            seg = ChainSegment{x, y, x, y};
            continue;
        }
        seg.startX = g.lumidraxArmSegments(j - 1).endX;
        seg.startY = g.lumidraxArmSegments(j - 1).endY;
        const float a =
            (g.lumidraxArmAngle(arm) - static_cast<float>(m) * g.lumidraxArmCurl(j) + 180.0f * static_cast<float>(arm)) *
            g.degToRad;
        const float len = 10 * g.lumidraxSegmentLength(arm);
        seg.endX = seg.startX + len * std::cos(a);
        seg.endY = seg.startY + len * std::sin(a);
    }
}

void DrawArms(float ox, float oy) {
    const int16_t hp = g.lumidraxHp;
    // From -3 down to -6 each drawn joint shows an explosion instead of its sprite, frames 3 down
    // to 0; below that the arms are gone.
    if (hp < -6) return;
    for (int arm = 1; arm >= 0; arm--) {
        const int n = Joints(arm);
        for (int m = 2; m < n; m++) {
            const ChainSegment& seg = g.lumidraxArmSegments(arm * n + m);
            if (hp <= -3) {
                const float c = arm == 0 ? -18.0f : 12.0f;
                DrawExplosion(static_cast<int16_t>(hp + 6), seg.endX - 10 * ox, seg.endY - 26 - 15 * c, kFalse, 32, 32);
                continue;
            }
            // The frame comes from arm 1's joint; arm 0 is its vertical mirror.
            const int n1 = Joints(1);
            // Arm 0 may have more joints than arm 1, so the joint is limited to the last one arm 1
            // has.
            const int mm = std::min(m, n1 - 1);
            const float curl = g.lumidraxArmCurl(n1 + mm);
            const int32_t A = VbMod(RoundEven(g.lumidraxArmAngle(1) + 90 - static_cast<float>(mm) * curl * 18 / 19), 360);
            // Turns the joint's angle into the sprite table's angle, 68 degrees on. An angle of
            // 100 becomes 168, sector 15, frame 16 with both flips.
            int32_t a2 = A - 22 + 90;
            if (a2 > 360) a2 -= 360;
            if (a2 < 0) a2 += 360;
            int16_t f;
            bool fx, fy;
            SpriteFrame(a2, f, fx, fy);
            const bool tip = m == n - 1;
            bool flipX, flipY;
            // The tip takes the table's flips as they are and the other joints take both reversed;
            // arm 0 then reverses the vertical one again to mirror arm 1.
            if (tip) {
                flipX = fx;
                flipY = arm == 1 ? fy : !fy;
            } else {
                flipX = !fx;
                flipY = arm == 1 ? !fy : fy;
            }
            Sheet sheet = kImgluma;
            int16_t frame = f;
            if (tip) {
                sheet = kImglumb;
                // The tip's sheet has half as many directions: frames 0 to 16 fold into the even
                // numbers 0 to 8, so 14 becomes 6.
                frame = static_cast<int16_t>(f / 4 * 2);
                // The throw sits here because the frame and flips are known at this point and the
                // shard keeps them for its flight. It therefore needs an arm of at least three
                // joints that is still drawn as sprites.
                UpdateLumidraxShards(0, static_cast<int16_t>(arm), frame, ToFlag(flipX), ToFlag(flipY));
            }
            LoadSpriteBuffers(24, 24, Pic(sheet, frame + 1), Pic(sheet, frame), ToFlag(flipX), ToFlag(flipY), kFalse);
            DrawMaskedSprite(seg.endX, seg.endY, ox, oy, 24, 24, kFalse, 0, 0, kFalse);
        }
    }
}

// The joints grind what they touch: dragons first, then the scenery, the
// crabs, the player (for the opponent) and the medley boss.
void ArmHits(float ox, float oy) {
    // At level 2 this is 12: crabs take 12, the fortress 24 and the medley boss 36, while a
    // dragon's head takes a fixed 2.
    const int16_t d = static_cast<int16_t>(4 * g.lumidraxLevel + 4);
    for (int k = 0; k <= g.lastDragonSlot && k <= 8; k++)
        for (int arm = 0; arm <= 1; arm++) {
            const int n = Joints(arm);
            for (int m = 1; m < n; m++) {
                const ChainSegment& seg = g.lumidraxArmSegments(arm * n + m);
                const float px = seg.endX - ox, py = seg.endY - oy;
                if (HitDragonHead(k, px, py, 480, 480)) ApplyDamage(static_cast<int16_t>(k), px, py, 2);
                HitDragonBody(k, px, py, 240, 240, px, py);
            }
        }
    for (int arm = 0; arm <= 1; arm++) {
        const int n = Joints(arm);
        for (int m = 1; m < n; m++) {
            const ChainSegment& seg = g.lumidraxArmSegments(arm * n + m);
            const float px = seg.endX - ox, py = seg.endY - oy;
            if (HitTestProminences(px, py, kFalse)) DrawRicochetSpark(px, py);
            if (HitTestShutters(px, py)) DrawRicochetSpark(px, py);
            if (CollideFortress(px, py, g.blockedX, g.blockedY, static_cast<int16_t>(2 * d))) DrawRicochetSpark(px, py);
            if (g.crabActive)
                for (int16_t c = 0; c <= g.crabSlotMax && c <= 3; c++)
                    if (g.crabHp(c) > 0 && UpdateCrab(c, px, py, -1, d)) DrawRicochetSpark(px, py);
            if (g.bossRushActive && WithinBox(g.playerX, g.playerY, px, py, 240, 240)) KillPlayer();
            // At medley stage 1 the boss is tested at the joint's start, one segment nearer the
            // body; at other stages at its end.
            const bool firstBoss = g.medleyStage == 1;
            HitMedleyBoss(firstBoss ? seg.startX - ox : px, firstBoss ? seg.startY - oy : py,
                          static_cast<int16_t>(3 * d), false);
        }
    }
}

// --- the shards ---

bool ShardFree(int arm, int i) {
    const float x = g.lumidraxShardX(arm, i), y = g.lumidraxShardY(arm, i);
    return x < 0 || x > g.fieldWidth || y < 0 || y > g.fieldHeight;
}

// A shard that hits stops where it is parked, so it cannot drift back.
void ParkShard(int arm, int i) {
    // Moving X alone is enough, since ShardFree accepts a slot that is outside on either axis.
    g.lumidraxShardX(arm, i) = ParkX();
    g.lumidraxShardVX(arm, i) = 0;
    g.lumidraxShardVY(arm, i) = 0;
}

// The cycle step and the carrier allow a throw this frame.
bool ThrowStep() {
    if (g.lumidraxCycle % 5 != 0) return false;
    return !g.bossRushActive || (g.lumidraxX > g.fieldWidth / 3 && Alive());
}

bool MayThrow() {
    if (g.lumidraxCycle % 5 != 0) return false;
    if (g.bossRushActive) return g.lumidraxX > g.fieldWidth / 3 && Alive();
    // The player's side needs a living player and weapon 1 here. ThrowStep leaves both out,
    // because it only times how free slots move in FlyShard.
    return g.playerDeathTimer == -1 && g.weapon1On;
}

// Fills the first free slot and stops, so an arm throws at most one shard a call and none while
// all ten are in the field.
void ThrowShard(int arm, int16_t frame, Flag flipX, Flag flipY) {
    for (int i = 0; i <= 9; i++) {
        if (!ShardFree(arm, i)) continue;
        if (!MayThrow()) return;
        const int n = Joints(arm);
        const ChainSegment& tip = g.lumidraxArmSegments(arm * n + n - 1);
        // The shard flies along the tip segment at half its length a call: a segment of 400 twips
        // to the right gives a speed of 200 and a start 50 beyond the tip.
        const float vx = (tip.endX - tip.startX) / 2, vy = (tip.endY - tip.startY) / 2;
        g.lumidraxShardVX(arm, i) = vx;
        g.lumidraxShardVY(arm, i) = vy;
        g.lumidraxShardX(arm, i) = tip.endX + vx * 0.25f;
        g.lumidraxShardY(arm, i) = tip.endY + vy;
        g.lumidraxShardFrame(arm, i) = frame;
        g.lumidraxShardFlipX(arm, i) = flipX;
        g.lumidraxShardFlipY(arm, i) = flipY;
        return;
    }
}

// Moves, draws and tests one slot. x and y refer to the stored position, so ParkShard changes x as
// well, and the InFieldX checks after it skip the remaining tests.
void FlyShard(int arm, int i, float sox, float soy) {
    float& x = g.lumidraxShardX(arm, i);
    float& y = g.lumidraxShardY(arm, i);
    // A slot outside the field stands still on a throw step and keeps its speed on the others; a
    // shard in the field moves on every call.
    if (!(ShardFree(arm, i) && ThrowStep())) {
        x += g.lumidraxShardVX(arm, i);
        y += g.lumidraxShardVY(arm, i);
    }
    if (InFieldX(x) && y > 0 && y < g.fieldHeight) DebugBox(x - 480, y - 240, x, y + 240, kBlue);
    // Only what can reach the screen is drawn; parked shards lie far outside.
    if (x > -1000 && x < g.fieldWidth + 1000 && y > -1000 && y < g.fieldHeight + 1000) {
        // Limits the stored frame so that the pair of pictures stays between 0 and 9.
        const int16_t f = std::clamp<int16_t>(g.lumidraxShardFrame(arm, i), 0, 8);
        LoadSpriteBuffers(24, 24, Pic(kImglums, f + 1), Pic(kImglums, f), g.lumidraxShardFlipX(arm, i),
                          g.lumidraxShardFlipY(arm, i), kFalse);
        DrawMaskedSprite(x, y, sox, soy, 24, 24, kFalse, 0, 0, kFalse);
    }

    for (int k = 0; k <= g.lastDragonSlot && k <= 8; k++) {
        if (!InFieldX(x)) break;
        if (HitDragonHead(k, x, y, 480, 480)) {
            ApplyDamage(static_cast<int16_t>(k), x, y, 4);
            ParkShard(arm, i);
        }
        if (HitDragonBody(k, x, y, 240, 240, x, y)) ParkShard(arm, i);
    }
    if (InFieldX(x)) {
        if (HitSceneryAndCrabs(x, y, 8, 4)) {
            ParkShard(arm, i);
        } else if (PlayerExposed() && WithinBox(x, y, g.playerX, g.playerY, 240, 120)) {
            ParkShard(arm, i);
            KillPlayer();
        } else if (HitMedleyBoss(x, y, 4, false)) {
            ParkShard(arm, i);
        }
    }
    // A second, longer box on the right of the player: a shard up to 480 twips to that side and
    // less than 240 above or below also kills. A shard parked by the tests above fails the first
    // condition.
    if (InFieldX(x) && PlayerExposed() && x > g.playerX && x < g.playerX + 480 && std::fabs(y - g.playerY) < 240) {
        ParkShard(arm, i);
        KillPlayer();
    }
}

// --- the lasers ---

int PlayerLaserSlots() {
    // Highest slot by level, so one pair of bolts at level 0 and eleven from level 4 on.
    static constexpr int kLast[5] = {0, 1, 3, 7, 10};
    return kLast[std::clamp<int>(g.lumidraxLevel, 0, 4)];
}

// A slot holds two bolts and is reused only when both are out of the field.
bool PairBusy(int i) { return InFieldX(g.lumidraxLaserX(0, i)) || InFieldX(g.lumidraxLaserX(1, i)); }

bool MayFireLasers(Flag weapon1) {
    if (g.bossRushActive) {
        if (!Alive() || g.lumidraxX <= g.fieldWidth / 3) return false;
        // The opponent fires on every 16th step up to 279, then on every 4th, which gives ten
        // chances in the last 40 steps of its cycle.
        return g.lumidraxCycle < 280 ? g.lumidraxCycle % 16 == 0 : g.lumidraxCycle % 4 == 0;
    }
    return g.playerDeathTimer == -1 && weapon1 && g.lumidraxCycle % 2 == 0;
}

bool BoltHitsFirstGroup(float x, float y) {
    if (HitSceneryAndCrabs(x, y, 8, 8)) return true;
    if (PlayerExposed() && WithinBox(x, y, g.playerX, g.playerY, 240, 120)) {
        KillPlayer();
        return true;
    }
    return false;
}

void DrawBolt(float tx, float bx, float by, float f) {
    // The streak starts a third of the way from the old position to the new one. For a bolt going
    // right from 1000 to 1400 it runs from about 1013 to 1520.
    const float from = tx + (bx - tx) / 3 - 120 * f, to = bx + 120 * f;
    static constexpr struct { int16_t width; int32_t color; } kLayers[3] = {{7, kBlue}, {3, kCyan}, {1, kWhite}};
    // The widest line goes first, so the narrower, brighter ones stay visible on top of it.
    for (const auto& layer : kLayers) {
        g.drawWidth = layer.width;
        LineTw(from, by, to, by, layer.color);
    }
}

}  // namespace

void ResetLumidrax(Flag fullReset) {
    if (fullReset) {
        g.lumidraxLaserX.Fill(ParkX());
        g.lumidraxLaserY.Fill(ParkY());
        g.lumidraxShardX.Fill(ParkX());
        g.lumidraxShardY.Fill(ParkY());
        g.lumidraxShardVX.Fill(0);
        g.lumidraxShardVY.Fill(0);
        g.lumidraxShardFrame.Fill(0);
        g.lumidraxShardFlipX.Fill(kFalse);
        g.lumidraxShardFlipY.Fill(kFalse);
        // Each paint-only pass steers without drawing or hitting and moves the curl one joint
        // outward, so the arms don't begin as straight lines. Arm 0 comes first because arm 1
        // copies from it.
        for (int k = 0; k < 8; k++) {
            UpdateLumidraxArm(0, g.playerX, g.playerY, kTrue, g.weapon2On, kTrue);
            UpdateLumidraxArm(1, g.playerX, g.playerY, kTrue, g.weapon2On, kTrue);
        }
    }
    g.lumidraxMoveState = 0;
    g.lumidraxCycle = 240;
    // The core can be hurt at 34, so the player's side needs 14 more steps while the opponent
    // starts from zero.
    g.lumidraxCoreCharge = g.bossRushActive ? 0 : 20;
    g.lumidraxMaxHp = static_cast<int16_t>(g.optionCount * 16 + 16);
    g.lumidraxHp = g.lumidraxMaxHp;
    g.lumidraxSpeedY = 2 * kG;
    g.lumidraxY = g.fieldHeight / 11 * 6;
    // Starts 3840 twips left of the field, from where move state 2 brings the opponent in.
    g.lumidraxX = -128 * kG;
    g.lumidraxHoldTimer = 0;
}

// State 0 sets up, state 2 flies to the right and holds there, and state 1 withdraws to the left
// quarter before state 2 takes over again.
void MoveLumidraxBoss() {
    const float W = g.fieldWidth;
    float& x = g.lumidraxX;
    const bool alive = Alive();
    if (g.lumidraxMoveState == 0) {
        ResetLumidrax(kFalse);
        g.hatchState = -1;  // this entry flies in from the left, past no hatch
        // Has to follow the reset, which puts the state back to 0; otherwise the set-up would
        // repeat on every call.
        g.lumidraxMoveState = 2;
    } else if (g.lumidraxMoveState == 1) {
        if (alive) {
            // Withdraws by 60 twips a call until another step would reach a quarter of the field,
            // then turns back.
            if (x - 2 * kG > W / 4)
                x -= 2 * kG;
            else if (x + 2 * kG <= 3 * W / 4)
                g.lumidraxMoveState = 2;
        } else if (g.hatchState == 3) {
            g.hatchState = 4;
        }
    } else if (g.lumidraxMoveState == 2) {
        if (alive) {
            // Flies right until it is past three quarters of the field and past the player. The
            // resting band is 180 twips wide and a step is 120, so it settles instead of swinging
            // back and forth.
            if (x < 3 * W / 4 || x < g.playerX)
                x += 4 * kG;
            else if (x >= 3 * W / 4 + 6 * kG)
                x -= 4 * kG;
            else if (g.hatchState == 3)
                g.hatchState = 4;
        } else if (g.hatchState == 3) {
            g.hatchState = 4;
        }
    }
    // Height and hold timer run only at or near the right-hand position, so the opponent keeps its
    // height for most of a withdrawal.
    if (!Alive() || !(x + 4 * kG > 3 * W / 4)) return;
    float& vy = g.lumidraxSpeedY;
    // Within 480 twips of the player's height the speed is left as it is. Outside, it changes by
    // 30 a call, so a turn from 30 to -30 takes two calls.
    if (g.playerY < g.lumidraxY - 16 * kG)
        vy = std::max(vy - kG, -kG);
    else if (g.playerY > g.lumidraxY + 16 * kG)
        vy = std::min(vy + kG, kG);
    if (g.lumidraxMoveState == 2) {
        g.lumidraxHoldTimer++;
        // After more than 360 calls at the right the opponent withdraws.
        if (g.lumidraxHoldTimer > 360) {
            g.lumidraxHoldTimer = 0;
            g.lumidraxMoveState = 1;
        }
    }
    if (g.lumidraxMoveState == 1) vy = std::clamp(vy, -0.5f * kG, 0.5f * kG);
    g.lumidraxY += vy;
}

void DrawLumidraxBody(float x, float y, Flag facingRight) {
    int16_t& cycle = g.lumidraxCycle;
    // The opponent runs through 0 to 319. The player's side uses 0 to 239, or loops over 280 to
    // 319 with weapon 2 on, where 319 goes back to 280.
    if (g.bossRushActive)
        cycle = static_cast<int16_t>(VbMod(cycle + 1, 320));
    else if (g.weapon2On)
        cycle = static_cast<int16_t>(280 + VbMod(cycle - 280 + 1, 40));
    else
        cycle = static_cast<int16_t>(VbMod(cycle + 1, 240));

    for (int i = 0; i <= 3; i++) {
        const bool lit = g.bossRushActive ? PegLit(i) : g.playerDeathTimer == -1;
        if (!lit) continue;
        const float px = facingRight ? x + 296 + 180.0f * i : x - 386 - 180.0f * i;
        LoadSpriteBuffers(4, 12, Pic(kImglump, 1), Pic(kImglump, 0), facingRight, kFalse, kFalse);
        DrawMaskedSprite(px, y - 30, 4, 12, 4, 12, kFalse, 0, 0, kFalse);
    }

    int16_t& hp = g.lumidraxHp;
    if (hp >= -3) {
        const int frame = VbIntDiv(cycle, 10) % 2 + 1;
        LoadSpriteBuffers(102, 111, Pic(kImglum, frame), Pic(kImglum, 0), facingRight, kFalse, kFalse);
        DrawMaskedSprite(x - 60, y - 80, 102, 111, 102, 111, kFalse, 0, 0, kFalse);
    } else if (hp >= -6) {
        // From -4 to -6 the whole body explodes, frames 2 down to 0, lasting two clock ticks each.
        DrawExplosion(static_cast<int16_t>(hp + 6), x - 60, y - 80, ToFlag(g.playerKind == 9), 128, 128);
        if (g.gameClock % 2 == 0) hp--;
    } else if (g.hatchState == -1) {
        ResetLumidrax(kFalse);
        return;
    }

    int16_t& charge = g.lumidraxCoreCharge;
    if (g.gameActive) {
        // The opponent's core charges at half speed and only once it has passed a third of the
        // field, so it can't be hurt while flying in.
        const bool grows = !g.bossRushActive || (g.gameClock % 2 == 0 && x > g.fieldWidth / 3);
        if (charge < 34 && grows) charge++;
    } else if (charge > 0) {
        charge--;
    }

    if (hp <= 0) {
        if (hp < -2) return;
        // The core goes before the body: HP 0, -1 and -2 show frames 3, 2 and 1 while the body is
        // still drawn whole.
        DrawExplosion(static_cast<int16_t>(hp + 3), x + 30, y, kFalse, 48, 48);
        if (g.gameClock % 2 == 0) hp--;
        return;
    }
    // The opening shows only at the end of the charge: up to 29 it is picture 1, and 34 gives
    // picture 6.
    const int stage = charge >= 29 ? charge - 28 : 1;
    LoadSpriteBuffers(12, 12, Pic(kImglumcr, stage), Pic(kImglumcr, 0), facingRight, kFalse, kFalse);
    DrawMaskedSprite(x - 60, y, 12, 12, 12, 12, kFalse, 0, 0, kFalse);
}

// Tests a point against the opponent's boxes. Positive damage takes effect at the first box that
// holds the point; zero or less only asks whether any box does and changes nothing.
Flag HitTestLumidraxBody(float x, float y, int16_t damage) {
    if (g.showHitRange) g.drawWidth = 1;
    const float X = g.lumidraxX, Y = g.lumidraxY;
    if (X > g.fieldWidth) return kFalse;
    // Each lit peg moves the core box's left edge out by 180 twips, from -300 with none to -1020
    // with all four, so the core gets harder to reach as pegs go out.
    int k = 0;
    for (int j = 0; j <= 3; j++)
        if (PegLit(j)) k++;

    // Box edges as offsets from the centre: left, right, then the upper and
    // the lower half's top and bottom; the left edge may differ below.
    struct Box { float left, leftLow, right, rightLow, top0, bottom0, top1, bottom1; };
    const Box boxes[8] = {
        {-300.0f - 180.0f * k, -300.0f - 180.0f * k, 180, 180, -180, 0, 0, 180},  // the core
        {600, 600, 1050, 1050, -1200, 0, 0, 600},
        {1050, 1050, 1200, 1350, -1200, -600, 150, 600},
        {180, 180, 600, 600, -1725, 0, 0, 1575},
        {-180, -180, 180, 180, -1725, 0, 0, 1575},
        {-1050, -1050, -180, -180, -1350, -150, 150, 1350},
        {-1500, -1575, -810, -810, -1725, -1125, 900, 1575},
        {-1275, -1275, -1050, -1050, -1125, -150, 150, 900},
    };
    bool any = false;
    for (int h = 0; h <= 1; h++)
        for (int b = 7; b >= 0; b--) {
            if (b == 0 && g.lumidraxHp <= 0) continue;
            const Box& bx = boxes[b];
            const float l = static_cast<float>(RoundEven(X + (h == 0 ? bx.left : bx.leftLow)));
            const float r = static_cast<float>(RoundEven(X + (h == 0 ? bx.right : bx.rightLow)));
            const float t = static_cast<float>(RoundEven(Y + (h == 0 ? bx.top0 : bx.top1)));
            const float btm = static_cast<float>(RoundEven(Y + (h == 0 ? bx.bottom0 : bx.bottom1)));
            assert(l <= r && t <= btm);
            DebugBox(l, t, r, btm, b == 0 ? kRed : kGreen);
            // One edge of each axis is left out, so a point on the line between two adjoining
            // boxes belongs to just one of them.
            if (!(x > l && x <= r && y > t && y <= btm)) continue;
            if (damage <= 0) {
                any = true;
                continue;
            }
            if (b == 0 && g.lumidraxCoreCharge == 34) {
                // Stopping at zero lets the explosion sequence begin with its first frame however
                // large the last hit was.
                g.lumidraxHp = static_cast<int16_t>(std::max(0, g.lumidraxHp - damage));
                ApplyDamage(-1, x, y, 1);
            } else {
                DrawRicochetSpark(x, y);
            }
            return kTrue;
        }
    return ToFlag(any);
}

void UpdateLumidraxArm(int16_t arm, float x, float y, Flag facingRight, Flag weapon, Flag paintOnly) {
    if (arm < 0 || arm > 1) return;
    // The player's character has no HP of its own here. A death timer of -1 gives 1, alive; as the
    // timer counts up from 0 the value falls below zero and steps the arms through their
    // explosions.
    if (!g.bossRushActive) g.lumidraxHp = static_cast<int16_t>(-g.playerDeathTimer);
    // Once HP is gone the joints keep their last layout, which is where the explosions appear.
    if (Alive()) SteerArm(arm, x, y, weapon);
    // The paint-only layouts of a round's set-up neither draw nor hit.
    if (arm != 1 || paintOnly) return;
    const float ox = facingRight ? 20.0f : 40.0f, oy = 26;
    DrawArms(ox, oy);
    if (g.playerDeathTimer < 0) ArmHits(ox, oy);
}

Flag HitTestLumidraxArms(float x, float y, Flag) {
    bool hit = false;
    for (int arm = 0; arm <= 1; arm++) {
        const int n = Joints(arm);
        const float dy = arm == 0 ? 0.0f : 30.0f;
        for (int m = 2; m < n; m++) {
            const ChainSegment& seg = g.lumidraxArmSegments(arm * n + m);
            const float qx = seg.endX - 240, qy = seg.endY - dy;
            // The loop goes on after a hit so that every joint's box is shown.
            DebugBox(qx - 240, qy - 240, qx + 240, qy + 240, kBlue);
            if (WithinBox(qx, qy, x, y, 240, 240)) hit = true;
        }
    }
    return ToFlag(hit);
}

// Mode 0 is the throw, called from DrawArms with the tip's frame and flips; another mode moves all
// ten slots of the arm.
void UpdateLumidraxShards(int16_t mode, int16_t arm, int16_t frame, Flag flipX, Flag flipY) {
    if (arm < 0 || arm > 1) return;
    if (mode == 0) {
        ThrowShard(arm, frame, flipX, flipY);
        return;
    }
    const float sox = g.bossRushActive ? 40.0f : 20.0f, soy = 26;
    for (int i = 0; i <= 9; i++) FlyShard(arm, i, sox, soy);
}

// Handles each slot in order: move or fire, then scenery, crabs and player, then dragons, then the
// medley boss, and last the drawing of what is still in the field. A hit parks the bolt, so the
// later groups skip it.
void UpdateLumidraxLasers(float x, float y, Flag facingRight, Flag weapon1, Flag) {
    const float f = facingRight ? 1.0f : -1.0f;
    const int last = g.bossRushActive ? 10 : PlayerLaserSlots();
    // A lower level leaves bolts in slots it no longer runs: they stop here.
    for (int i = last + 1; i <= 10; i++)
        for (int r = 0; r <= 1; r++)
            if (InFieldX(g.lumidraxLaserX(r, i))) g.lumidraxLaserX(r, i) = ParkX();

    const float sw = static_cast<float>(plat::ScreenWidth());
    bool fired = false;
    for (int i = 0; i <= last; i++) {
        float tail[2] = {0, 0};
        if (PairBusy(i)) {
            for (int r = 0; r <= 1; r++) {
                float& bx = g.lumidraxLaserX(r, i);
                // The position before the move is kept as the tail of the streak.
                tail[r] = static_cast<float>(RoundEven(bx));
                // A parked bolt sits exactly at 2 * sw and fails this test, so it stays put while
                // its partner flies on.
                if (bx > -sw / 2 && bx < 2 * sw) bx += f * g.laserBoltSpeed;
            }
        } else {
            g.laserBoltSpeed = 400;
            // One pair a call at most, even when several slots are free.
            if (!fired && MayFireLasers(weapon1)) {
                const float sx = facingRight ? x + 1360 : x - 1480;
                g.lumidraxLaserX(0, i) = sx;
                g.lumidraxLaserY(0, i) = y - 270;
                g.lumidraxLaserX(1, i) = sx;
                g.lumidraxLaserY(1, i) = y + 210;
                PlaySoundEffect(sndBossLaser);
                fired = true;
            }
            // A bolt just fired has its tail at its own position, so its first streak is 240 twips
            // long.
            tail[0] = static_cast<float>(RoundEven(g.lumidraxLaserX(0, i)));
            tail[1] = static_cast<float>(RoundEven(g.lumidraxLaserX(1, i)));
        }

        for (int r = 0; r <= 1; r++) {
            float& bx = g.lumidraxLaserX(r, i);
            const float by = g.lumidraxLaserY(r, i);
            if (InFieldX(bx) && BoltHitsFirstGroup(bx, by)) bx = ParkX();
        }
        // This height only sizes the displayed box; the hits below use their own sizes.
        const float h = g.bossRushActive ? 120.0f : 240.0f;
        for (int k = 0; k <= g.lastDragonSlot && k <= 8; k++)
            for (int r = 0; r <= 1; r++) {
                float& bx = g.lumidraxLaserX(r, i);
                const float by = g.lumidraxLaserY(r, i);
                // Checked again for each dragon, because the bolt may have been parked by the one
                // before.
                if (!InFieldX(bx)) continue;
                DebugBox(bx - 240, by - h, bx + 240, by + h, kBlue);
                if (HitDragonHead(k, bx, by, 480, 480)) {
                    ApplyDamage(static_cast<int16_t>(k), bx, by, 2);
                    bx = ParkX();
                }
                if (HitDragonBody(k, bx, by, 240, 240, bx, by)) bx = ParkX();
            }
        for (int r = 0; r <= 1; r++) {
            float& bx = g.lumidraxLaserX(r, i);
            if (InFieldX(bx) && HitMedleyBoss(bx, g.lumidraxLaserY(r, i), 2, false)) bx = ParkX();
        }
        for (int r = 0; r <= 1; r++) {
            const float bx = g.lumidraxLaserX(r, i);
            if (InFieldX(bx)) DrawBolt(tail[r], bx, g.lumidraxLaserY(r, i), f);
        }
    }
}
