// NEX mkII: the nose shield, the salvo of five homing missiles and the
// bouncing shots, for the player's side and for the rush opponent; and the
// aim rule the aimed character weapons share.
#include <algorithm>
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

// Parking spots lie at twice the screen size. ParkMissile uses only the x; ParkShot uses both.
float ParkX() { return 2.0f * static_cast<float>(plat::ScreenWidth()); }
float ParkY() { return 2.0f * static_cast<float>(plat::ScreenHeight()); }

bool InsideField(float x, float y) { return x > 0 && x < g.fieldWidth && y > 0 && y < g.fieldHeight; }

// Ahead is right for the player's side, left for the opponent.
float Ahead() { return g.bossRushActive ? -1.0f : 1.0f; }

int16_t RivalKind() { return g.bossRushOrder(g.bossRushIndex); }

// Who may fire NEX mkII's weapons: the extra option's option, the living
// player NEX mkII, or the living NEX mkII opponent.
bool MayFire() {
    if (g.extraOption) return true;
    if (!g.bossRushActive) return g.playerKind == 1 && g.playerDeathTimer < 0;
    return RivalKind() == 1 && g.rivalHp > 0;
}

// Exactly half strength still holds: an opponent that starts with 100 keeps its shield at 50 and
// loses it at 49. Outside the boss rush this is false.
bool ShieldBroken() { return g.bossRushActive && g.rivalHp < RivalStartHp() / 2; }

// Leaves g.drawWidth at 1, which is why the two weapon updates save the pen width first and
// restore it at the end.
void HitRangeBox(float x, float y, float bx, float by, int32_t color) {
    if (!g.showHitRange) return;
    g.drawWidth = 1;
    BoxTw(x - bx, y - by, x + bx, y + by, color);
}

// The opponent's projectiles kill the player by contact.
bool TouchesPlayer(float x, float y) {
    return g.playerDeathTimer < 0 && g.respawnTimer == 0 && WithinBox(x, y, g.playerX, g.playerY, 240, 240);
}

// --- homing missiles ---

bool MissileLive(int i) {
    // Some velocity and a place strictly inside the field are both needed. Zeroing both velocity
    // parts is enough to retire a missile, and a launch has to set at least one.
    return (g.nexMissileVX(i) != 0 || g.nexMissileVY(i) != 0) && InsideField(g.nexMissileX(i), g.nexMissileY(i));
}

float SalvoStartY(float y, int i) { return y + 200.0f * static_cast<float>(i) - 400; }

// A salvo none of whose missiles starts inside the field would be spent at
// once and launch again on the next frames, its shield never closing: it is
// not launched.
bool SalvoStartsInField(float x, float y, float s) {
    for (int i = 0; i < 5; i++)
        if (InsideField(x + 800 * s, SalvoStartY(y, i))) return true;
    return false;
}

// Zero velocity is what ends the missile for MissileLive. Callers draw their spark first, since x
// is lost here.
void ParkMissile(int i) {
    g.nexMissileVX(i) = 0;
    g.nexMissileVY(i) = 0;
    g.nexMissileX(i) = ParkX();
}

// Steps by a fixed 30 without clamping to the target: from 100 with 110 wanted it gives 130, then
// 100 again, so a settled missile wavers around its aim.
float Toward(float v, float want) { return want > v ? v + 30 : (want < v ? v - 30 : v); }

// Sets the velocity in three phases: launch until the shared salvo speed reaches 280, homing while
// nexMissileHoming lasts, then coasting. The caller raises the speed after all five are steered,
// so they see the same value within a frame.
void SteerMissile(int i, float s) {
    float& vx = g.nexMissileVX(i);
    float& vy = g.nexMissileVY(i);
    const float speed = g.nexMissileSpeed;
    if (speed < 280) {
        if (i == 0 || i == 4) {
            // Looks one step ahead so the outer two straighten a frame before homing. The speeds
            // run 80, 96, 115.2, 138.2, 165.9, 199.1, 238.9, 286.7: missiles 0 and 4 fan out for
            // the first six, fly level at 238.9 and home from 286.7.
            if (speed * 1.2f < 280) {
                vx = s * speed / 2;
                vy = static_cast<float>(i - 2) * speed / 16;
            } else {
                vx = s * speed;
                vy = 0;
            }
        } else {
            vx = s * speed;
            vy = 0;
        }
    } else if (g.nexMissileHoming(i) > 0) {
        // The count drops even when no target is found; the missile then keeps its velocity for
        // that frame.
        g.nexMissileHoming(i) -= 1;
        float wx = 0, wy = 0;
        if (AimAtNearestTarget(g.nexMissileX(i), g.nexMissileY(i), 360, wx, wy)) {
            vx = Toward(vx, wx);
            vy = Toward(vy, wy);
        }
    } else if (std::fabs(vx) + std::fabs(vy) < 300) {
        // Without any velocity there is no direction to scale, and dividing by the zero sum would
        // give NaN. Spent missiles reach this too, since all five slots are steered.
        if (std::fabs(vx) + std::fabs(vy) != 0) {
            vx = vx * 300 / (std::fabs(vx) + std::fabs(vy));
            vy = vy * 300 / (std::fabs(vx) + std::fabs(vy));
        } else {
            ParkMissile(i);
        }
    }
}

// Segment 0 is the head and has its own test. Stopping at the first segment touched gives one
// spark per missile, where HitDragonBody sparks for each segment.
bool TouchesDragonBody(int k, float x, float y) {
    if (g.dragonHp(k) <= 0) return false;
    for (int n = 1; n <= 96; n++)
        if (WithinBox(x, y, g.dragonX(n, k), g.dragonY(n, k), 240, 480)) return true;
    return false;
}

// One idle beam among the owners in play is enough: with player kind 1 and the extra option both
// present, either slot 0 or slot 1 at rest gives true.
bool BeamIdle() {
    return (g.playerKind == 1 && g.laserState(0) == 0) || (g.extraOption && g.laserState(1) == 0) ||
           (g.bossRushActive && g.laserState(11) == 0);
}

// The dragons first, head then body; then the scenery, the crabs, the
// medley boss and, for the opponent's missiles, the player.
void TestMissiles() {
    const int16_t headDamage = static_cast<int16_t>(g.nexLevel * 2 + 2);
    for (int k = 0; k <= g.lastDragonSlot; k++) {
        for (int i = 0; i < 5; i++) {
            // Asked again for each dragon because an earlier one may have parked this missile.
            if (!MissileLive(i)) continue;
            const float x = g.nexMissileX(i), y = g.nexMissileY(i);
            HitRangeBox(x, y, 240, 480, kBlue);
            if (HitDragonHead(k, x, y, 480, 960)) {
                ApplyDamage(static_cast<int16_t>(k), x, y, headDamage);
                ParkMissile(i);
                continue;
            }
            if (TouchesDragonBody(k, x, y)) {
                DrawRicochetSpark(x, y);
                ParkMissile(i);
            }
        }
    }
    const int16_t damage = static_cast<int16_t>(g.nexLevel * 4 + 4);
    for (int i = 0; i < 5; i++) {
        if (!MissileLive(i)) continue;
        // A reference, because CollideFortress below receives it in the place where other callers
        // pass g.blockedX. ParkMissile writes the same field, so each spark has to be drawn before
        // parking.
        float& x = g.nexMissileX(i);
        const float y = g.nexMissileY(i);
        if (HitTestProminences(x, y, kFalse) || HitTestShutters(x, y)) {
            DrawRicochetSpark(x, y);
            ParkMissile(i);
            continue;
        }
        if (CollideFortress(x, y, x, g.blockedY, damage)) {
            DrawRicochetSpark(x, y);
            ParkMissile(i);
            continue;
        }
        bool crab = false;
        if (g.crabActive)
            for (int16_t c = 0; c <= g.crabSlotMax && c <= 3 && !crab; c++)
                crab = g.crabHp(c) > 0 && UpdateCrab(c, x, y, -1, damage);
        if (crab) {
            DrawRicochetSpark(x, y);
            ParkMissile(i);
            continue;
        }
        if (HitMedleyBoss(x, y, damage, false)) {
            ParkMissile(i);
            continue;
        }
        if (g.bossRushActive && TouchesPlayer(x, y)) {
            KillPlayer();
            ParkMissile(i);
        }
    }
}

void DrawMissile(int i, const int32_t (&tail)[5][2]) {
    const float x = g.nexMissileX(i), y = g.nexMissileY(i);
    if (!(x > 0 && x < g.fieldWidth)) return;
    const float tx = static_cast<float>(tail[i][0]), ty = static_cast<float>(tail[i][1]);
    const bool odd = g.gameClock % 2 != 0;
    g.drawWidth = odd ? 9 : 7;
    LineTw(tx, ty, x, y, odd ? kBlue : kCyan);
    g.drawWidth = 3;
    LineTw(tx, ty, x, y, odd ? kCyan : kWhite);
    g.drawWidth = 9;
    LineTw(tx + (x - tx) / 3, ty + (y - ty) / 3, x, y, 0x808080);
    g.drawWidth = 7;
    LineTw((tx + x) / 2, (ty + y) / 2, x, y, 0xC8C8C8);
}

// --- bouncing shots ---

void FreeShot(int i) {
    // nexShotBounces doubles as the slot's state: 0 is free, 1 is freshly fired, and each rebound
    // adds one.
    g.nexShotBounces(i) = 0;
    g.nexShotVX(i) = 0;
    g.nexShotVY(i) = 0;
}

void ParkShot(int i) {
    FreeShot(i);
    g.nexShotX(i) = ParkX();
    g.nexShotY(i) = ParkY();
}

// The rebound band along the floor and the ceiling follows the active stage.
float BandMargin() {
    // b counts in units of 15 and is at least 16, so the margin never drops below 240. With
    // shutters active, stageShift 0 gives 64 and a margin of 960; stageShift 1440 takes off 48 and
    // leaves 240.
    float b = 0;
    if (g.crabActive)
        b = g.corridorMargin / 15 + 32;
    else if (g.blueBallActive)
        b = static_cast<float>(VbMod(RoundEven(g.fieldHeight), 1920)) / 2 / 30 + 72;
    else if (g.shutterActive)
        b = 64;
    b -= g.stageShift / 30;
    if (b < 16) b = 16;
    return 15 * b;
}

void MoveShot(int i, float m, Flag facingRight) {
    float& x = g.nexShotX(i);
    float& y = g.nexShotY(i);
    x += g.nexShotVX(i);
    y += g.nexShotVY(i);
    // Both tests require outward motion; otherwise a shot on its way back but still beyond the
    // edge would use up another rebound each frame.
    const bool side = (x < 0 && g.nexShotVX(i) < 0) || (x > g.fieldWidth && g.nexShotVX(i) > 0);
    const bool band = (y < m - 240 && g.nexShotVY(i) < 0) || (y > g.fieldHeight - m + 240 && g.nexShotVY(i) > 0);
    if (side || band) {
        g.nexShotBounces(i)++;
        // A new shot starts at 1, so its eighth rebound ends it, before it is drawn. Rebounds off
        // the fortress in TestShot use the same count.
        if (g.nexShotBounces(i) >= 9) {
            ParkShot(i);
            return;
        }
        if (x < 0 || x > g.fieldWidth) g.nexShotVX(i) = -g.nexShotVX(i);
        // The flip band is 240 deeper than the trigger band. With m = 960 the ceiling triggers
        // below y = 720, but a shot that meets a side edge at y = 800 turns on both axes.
        if (y < m || y > g.fieldHeight - m) g.nexShotVY(i) = -g.nexShotVY(i);
    }
    HitRangeBox(x, y, 240, 240, kBlue);
    LoadSpriteBuffers(16, 16, Pic(kImgnxcr, 0), Pic(kImgnxcr, 1), facingRight, kFalse, kFalse);
    DrawMaskedSprite(x, y, 16, 16, 16, 16, kFalse, 0, 0, kFalse);
}

void FireShot(int i, float x, float y, Flag facingRight, Flag weapon1, Flag weapon2) {
    // Runs for each free slot on every frame. The level limits the slots: level 2 uses 0 to 8,
    // level 4 all 17.
    if (weapon1 || weapon2 || i > 4 * g.nexShotLevel || g.nexShotLevel <= 0 || !MayFire()) return;
    if (g.nexShotCooldown == 0) {
        if (g.nexShield != 0) {
            // A negative cooldown means the shield is being lowered for a shot. Each further free
            // slot takes one off, so it can finish within the frame: with shield 6, level 2 and no
            // shots in flight, slot 0 starts it, slots 1 to 6 bring it to 0 and slot 7 fires.
            g.nexShotCooldown = -1;
            return;
        }
        const float sx = facingRight ? x + 900 : x - 900;
        g.nexShotX(i) = sx;
        g.nexShotY(i) = y;
        if (!AimAtNearestTarget(sx, y, 300, g.nexShotVX(i), g.nexShotVY(i))) {
            g.nexShotVX(i) = 300;
            g.nexShotVY(i) = 0;
        }
        g.nexShotBounces(i) = 1;
        g.nexShotCooldown = static_cast<int16_t>(20 - 4 * g.nexShotLevel);
        PlaySoundEffect(sndShot);
    } else if (g.nexShotCooldown < 0) {
        g.nexShield--;
        if (g.nexShield <= 0) {
            g.nexShotCooldown = 0;
            g.nexShield = 0;
        }
    }
}

// Every target but the dragons, at a point just ahead of the shot. A shot
// that is freed is tested no further, so nothing can revive it.
void TestShot(int i) {
    // The test point is 240 to the right whichever way the shot flies; the player test at the end
    // uses the shot's own position.
    const float tx = g.nexShotX(i) + 240, ty = g.nexShotY(i);
    if (HitTestProminences(tx, ty, kFalse) || HitTestShutters(tx, ty)) {
        DrawRicochetSpark(tx, ty);
        FreeShot(i);
        return;
    }
    if (CollideFortress(tx, ty, g.blockedX, g.blockedY, 4)) {
        DrawRicochetSpark(g.blockedX, g.blockedY);
        // The fortress turns a shot back instead of consuming it, unless its rebounds are used up
        // or the test point is left of the wall line, which is fieldWidth - 1920 when stageShift
        // is 0.
        g.nexShotBounces(i)++;
        if (g.nexShotBounces(i) > 8 || tx < g.fieldWidth - 1920 + 160 * g.stageShift) {
            ParkShot(i);
            return;
        }
        if (g.nexShotVX(i) > 0) g.nexShotVX(i) = -g.nexShotVX(i);
    }
    if (g.crabActive)
        for (int16_t c = 0; c <= g.crabSlotMax && c <= 3; c++)
            if (g.crabHp(c) > 0 && UpdateCrab(c, tx, ty, -1, 4)) {
                DrawRicochetSpark(tx, ty);
                FreeShot(i);
                return;
            }
    if (HitMedleyBoss(tx, ty, 4, false)) {
        FreeShot(i);
        return;
    }
    if (g.bossRushActive && g.gameActive && TouchesPlayer(g.nexShotX(i), g.nexShotY(i))) KillPlayer();
}

}  // namespace

// Distance and speed are both measured as |dx| + |dy|, so the velocity parts add up to speed. For
// a target 300 right and 100 up at speed 360, vx is 270 and vy is -90. Both are written only when
// the result is true; callers rely on keeping their old values otherwise.
bool AimAtNearestTarget(float px, float py, float speed, float& vx, float& vy) {
    float best = 2.0f * static_cast<float>(plat::ScreenWidth() + plat::ScreenHeight());
    float bx = 0, by = 0;
    bool found = false;
    auto consider = [&](float x, float y) {
        const float d = std::fabs(x - px) + std::fabs(y - py);
        if (d < best) {
            best = d;
            bx = x;
            by = y;
            found = true;
        }
    };
    if (g.bossRushActive) {
        // The opponent always aims at the player.
        found = true;
        bx = g.playerX;
        by = g.playerY;
    } else {
        switch (g.medleyStage) {
            case -1:
                if (g.crabActive) {
                    for (int c = 0; c <= 3; c++)
                        if (g.crabHp(c) > 0) consider(g.crabX(c), g.crabY(c));
                } else {
                    for (int k = 0; k <= g.lastDragonSlot; k++)
                        if (g.dragonHp(k) > 0) consider(g.dragonX(0, k), g.dragonY(0, k));
                }
                break;
            case 1:
                if (g.vantroxMk1Hp(0) > 0) consider(g.vantroxMk1X - 60, g.vantroxMk1Y);
                break;
            case 3:
                for (int c = 0; c < 2; c++)
                    if (g.vantroxMk2Hp(c) > 0) consider(g.vantroxMk2X + 30, g.vantroxMk2Y + (c == 0 ? -420.0f : 420.0f));
                break;
            case 5:
                if (g.vantroxMk3Hp(0) > 0) consider(g.vantroxMk3X - 1040, g.vantroxMk3Y - 360);
                if (g.vantroxMk3Hp(1) > 0) consider(g.vantroxMk3X - 1040, g.vantroxMk3Y + 360);
                if (g.vantroxMk3Hp(2) > 0) consider(g.vantroxMk3X + 180, g.vantroxMk3Y);
                break;
            case 7: {
                const float sx = g.vantroxMk4X + g.vantroxMk4SideDx - 1400;
                if (g.vantroxMk4Hp(0) > 0) consider(g.vantroxMk4X - 560, g.vantroxMk4Y - 380);
                if (g.vantroxMk4Hp(1) > 0) consider(g.vantroxMk4X - 560, g.vantroxMk4Y + 390);
                if (g.vantroxMk4Hp(2) > 0) consider(sx, g.vantroxMk4Y + g.vantroxMk4SideDy - 50);
                if (g.vantroxMk4Hp(3) > 0) consider(sx, g.vantroxMk4Y - g.vantroxMk4SideDy + 60);
                break;
            }
            default:
                break;
        }
    }
    if (!found) return false;
    float d = std::fabs(bx - px) + std::fabs(by - py);
    // A target exactly at the starting point would divide by zero; with 1, both velocity parts
    // come out 0 and the result is still true.
    if (d == 0) d = 1;
    vx = speed * (bx - px) / d;
    vy = speed * (by - py) / d;
    return true;
}

// nexShield counts how far the shield is closed; salvo and shots both need it at 0. A held weapon
// lowers it by one a frame, so opening from 6 takes six frames. At rest it climbs to 6, but a
// salvo can push it to 12.
void UpdateNexShield(float x, float y, Flag facingRight, Flag weapon1, Flag weapon2) {
    if (!g.bossRushActive && g.playerDeathTimer >= 6) return;
    int picture = -1;
    if (g.bossRushActive || g.playerDeathTimer == -1) {
        if (g.nexLevel == 4) g.nexShield = 0;
        const int s = g.nexShield;
        picture = s == 0 ? -1 : (s <= 2 ? 4 : (s <= 4 ? 2 : 0));
        if (g.nexShield > 0 && (weapon1 || weapon2))
            g.nexShield--;
        else if (!weapon1 && !weapon2 && g.nexShield < 6)
            g.nexShield++;
        if (ShieldBroken()) {
            // Level 4 also marks the break as done, so the sound plays once. From here the
            // missiles do 10 to heads and 20 elsewhere.
            if (g.nexLevel != 4) {
                PlaySoundEffect(sndHakai);
                g.nexLevel = 4;
                g.nexShield = 0;
            }
            picture = 6;
        }
    } else {
        // The dying player's shield bursts in front of it.
        if (g.playerDeathTimer < 4)
            DrawExplosion(static_cast<int16_t>(3 - g.playerDeathTimer), facingRight ? x + 958 : x - 1022, y, kFalse,
                          80, 80);
        picture = 6;
    }
    if (picture < 0) return;
    LoadSpriteBuffers(16, 32, Pic(kImgnxm, picture), Pic(kImgnxm, picture + 1), facingRight, kFalse, kFalse);
    DrawMaskedSprite(x, y, facingRight ? -50.0f : 82.0f, 32, 16, 32, kFalse, 0, 0, kFalse);
}

Flag HitTestNexShield(float x, float y, Flag facingRight) {
    // The facing picks the owner: right is the player's shield, left the opponent's. A player at x
    // = 3000 is covered from 3840 to 4320.
    if (g.nexShield == 0 || ShieldBroken()) return kFalse;
    const float cx = facingRight ? g.playerX : g.rivalX, cy = facingRight ? g.playerY : g.rivalY;
    const float left = facingRight ? cx + 840 : cx - 1320, right = facingRight ? cx + 1320 : cx - 840;
    if (g.showHitRange) {
        g.drawWidth = 1;
        BoxTw(left, cy - 480, right, cy + 480, kRed);
    }
    if (!(x > left && x < right && y > cy - 480 && y < cy + 480)) return kFalse;
    g.blockedY = y;
    return kTrue;
}

void UpdateNexHomingMissiles(float x, float y, Flag, Flag weapon2) {
    const float s = Ahead();
    int32_t tail[5][2];
    bool live = false;
    for (int i = 0; i < 5; i++) live = live || MissileLive(i);
    const int16_t pen = g.drawWidth;
    if (!live) {
        if (weapon2 != kTrue || !MayFire() || g.nexShield != 0 || !SalvoStartsInField(x, y, s)) return;
        g.nexMissileSpeed = 80;
        for (int i = 0; i < 5; i++) {
            g.nexMissileX(i) = x + 800 * s;
            g.nexMissileY(i) = SalvoStartY(y, i);
            // Any nonzero velocity makes the missile live for this frame's tests; SteerMissile
            // replaces it on the next.
            g.nexMissileVX(i) = 1;
            g.nexMissileVY(i) = 1;
            g.nexMissileHoming(i) = static_cast<float>(g.nexLevel * g.nexLevel * 4);
            tail[i][0] = RoundI(g.nexMissileX(i));
            tail[i][1] = RoundI(g.nexMissileY(i));
        }
        PlaySoundEffect(sndMissile);
    } else {
        for (int i = 0; i < 5; i++) {
            const int32_t rx = RoundI(g.nexMissileX(i)), ry = RoundI(g.nexMissileY(i));
            SteerMissile(i, s);
            // The streak starts behind the old position: at vx = 300 it runs from 200 behind it to
            // 300 ahead, 500 in all.
            tail[i][0] = RoundI(static_cast<float>(rx) - g.nexMissileVX(i) * 2 / 3);
            tail[i][1] = RoundI(static_cast<float>(ry) - g.nexMissileVY(i) * 2 / 3);
            g.nexMissileX(i) += g.nexMissileVX(i);
            g.nexMissileY(i) += g.nexMissileVY(i);
            const float mx = g.nexMissileX(i), my = g.nexMissileY(i);
            if (mx > g.fieldWidth || mx < 0 || my > g.fieldHeight || my < 0) {
                g.nexMissileVX(i) = 0;
                g.nexMissileVY(i) = 0;
            }
        }
        if (g.nexMissileSpeed < 280) g.nexMissileSpeed *= 1.2f;
        // Once the salvo is under way the shield closes behind it.
        if (g.nexMissileSpeed >= s * 280 && BeamIdle())
            g.nexShield = static_cast<int16_t>(std::min(g.nexShield + 2, 12));
    }
    // Testing before drawing keeps a missile used up this frame off the screen.
    TestMissiles();
    for (int i = 0; i < 5; i++)
        if (MissileLive(i)) DrawMissile(i, tail);
    g.drawWidth = pen;
}

void UpdateNexBounceShots(float x, float y, Flag facingRight, Flag weapon1, Flag weapon2) {
    const float m = BandMargin();
    // Runs before the slots are walked, so a cooldown of 12 set now allows the next shot twelve
    // frames later. Negative values stay put, as FireShot uses them as a state.
    if (g.nexShotCooldown >= 0) g.nexShotCooldown--;
    const int16_t pen = g.drawWidth;
    for (int i = 0; i <= 16; i++) {
        if (g.nexShotBounces(i) != 0)
            MoveShot(i, m, facingRight);
        else
            FireShot(i, x, y, facingRight, weapon1, weapon2);
    }
    for (int k = 0; k <= g.lastDragonSlot; k++)
        for (int i = 0; i <= 16; i++) {
            if (g.nexShotBounces(i) == 0) continue;
            const float sx = g.nexShotX(i), sy = g.nexShotY(i);
            // Dragons do not free a shot: it passes through, deals 2 on each frame it overlaps a
            // living head, and only sparks on the body.
            if (HitDragonHead(k, sx, sy, 480, 480)) ApplyDamage(static_cast<int16_t>(k), sx, sy, 2);
            HitDragonBody(k, sx, sy, 240, 240, sx, sy);
        }
    for (int i = 0; i <= 16; i++)
        if (g.nexShotBounces(i) != 0) TestShot(i);
    g.drawWidth = pen;
}
