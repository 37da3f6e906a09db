// The player's frame: motion bookkeeping (bank, trail, dash streak), the
// weapons of the flown character, the dragon wipe and the player's drawing.
// Also the one rule by which the enemy side kills the player.
#include <algorithm>
#include <cmath>

#include "characters/characters.h"
#include "medley/medley.h"
#include "core/pictures.h"
#include "core/vbmath.h"
#include "core/draw.h"
#include "core/sprites.h"
#include "core/game_state.h"

namespace {

// Runs one frame of the player in a fixed order: motion first, then weapons, the dragon wipe, the
// medley boss and the drawing on top. The trail links these steps, since option k sits at trail
// entry 3 * k and fires from there. The death timer steers the rest: -1 is alive, KillPlayer sets
// 0, and the drawing steps compare it with their own limits. Ships get their weapons and options
// here, while boss characters have part of their weapons run during the drawing step.
constexpr int32_t kWhite = 0xFFFFFF;

bool IsShip(int kind) { return kind == 0 || kind == 5 || kind == 6; }

// The streak of a jump: segments of 500 twips (Manhattan) from the old
// position toward the new one, thicker toward the ship, three layers.
void DrawDashStreak() {
    const float dist = std::fabs(g.prevPlayerX - g.playerX) + std::fabs(g.prevPlayerY - g.playerY);
    const int32_t colors[3] = {g.glowOuterColor, g.glowInnerColor, kWhite};
    for (int i = 0; i <= 2; i++) {
        // Every layer walks the whole way from the start.
        float d = dist;
        float sx = g.prevPlayerX, sy = g.prevPlayerY;
        int width = 1;
        // A move of 1200 or less leaves no streak, and a longer one ends short of the ship. A move
        // of 2200 gets two segments, at 2200 and 1700 left.
        while (d > 1200) {
            // d is the distance still to go, so f is a share of the remaining way and each step
            // covers 500.
            const float f = 500 / d;
            const float nx = sx + f * (g.playerX - sx);
            const float ny = sy + f * (g.playerY - sy);
            // The outer layer is the widest and is painted first. At width 1 the three factors
            // 7/3, 2 and 5/3 round to 2, 2 and 2; farther on the caps 28, 24 and 20 keep the
            // layers apart.
            const double w = std::min(width * ((4 - i) / 3.0 + 1), 28.0 - 4 * i);
            g.drawWidth = static_cast<int16_t>(RoundI(w));
            LineTw(nx, ny, sx, sy, colors[i]);
            sx = nx;
            sy = ny;
            width += 2;
            d -= 500;
        }
    }
}

// The four small boss characters that ride on the options with EXTRA OPTION.
void RunExtraOption(int k) {
    // The trail advances only when the player moves, so the options keep their spacing while it
    // stands still.
    const float x = g.trailX(3 * k), y = g.trailY(3 * k);
    switch (k) {
        case 1:
            UpdateBeamLaser(1, x, y, 1, g.weapon1On);
            UpdateNexHomingMissiles(x, y, g.weapon1On, g.weapon2On);
            DrawCharacterBody(x, y, kTrue, 1);
            DrawCharacterCore(x, y, kTrue, 1, g.weapon2On);
            UpdateNexShield(x, y, kTrue, g.weapon1On, g.weapon2On);
            break;
        case 2:
            UpdateSpindrakArms(x, y, kTrue, g.weapon1On, g.weapon2On);
            DrawCharacterBody(x, y, kTrue, 2);
            DrawCharacterCore(x, y, kTrue, 2, g.weapon2On);
            break;
        case 3:
            // One tentacle is run before the body and the other after it, which puts the body
            // between them.
            UpdateBrummokTentacle(0, x, y, kTrue, g.weapon1On);
            DrawCharacterBody(x, y, kTrue, 3);
            DrawCharacterCore(x, y, kTrue, 3, g.weapon2On);
            UpdateBrummokTentacle(1, x, y, kTrue, g.weapon1On);
            if (g.brummokEyeCycle > 79) DrawTentacleRoot(x, y);
            UpdateBrummokTipShots(kTrue);
            break;
        case 4:
            UpdateVantroxLasers(x, y, kTrue, g.weapon1On, g.weapon2On);
            DrawCharacterBody(x, y, kTrue, 7);
            break;
        default:
            break;
    }
}

void RunShipWeapons() {
    if (g.extraOption) {
        // The cap is written back to g.optionCount, because RunExtraOption knows only options 1 to
        // 4.
        if (g.optionCount > 4) g.optionCount = 4;
        for (int k = g.optionCount; k >= 1; k--) RunExtraOption(k);
    }
    // With the extra option the bosses use the options' places, so only source 0, the ship itself,
    // fires ship weapons.
    const int last = g.extraOption ? 0 : g.optionCount;
    for (int k = 0; k <= last; k++) {
        const auto source = static_cast<int16_t>(k);
        UpdateBeamLaser(source, g.trailX(3 * k), g.trailY(3 * k), g.playerKind, g.weapon1On);
        UpdateShotsAndRipples(source);
        UpdateMissiles(source);
    }
    if (!g.extraOption) DrawOptionGlows();
}

void RunCharacterWeapons() {
    switch (g.playerKind) {
        case 0: case 5: case 6:
            RunShipWeapons();
            break;
        case 1:
            UpdateBeamLaser(0, g.playerX, g.playerY, g.playerKind, g.weapon1On);
            UpdateNexHomingMissiles(g.playerX, g.playerY, g.weapon1On, g.weapon2On);
            break;
        case 2:
            // Skipping odd respawn frames makes the arms blink in step with the body in
            // DrawBossCharacter.
            if (g.playerDeathTimer < 6 && g.respawnTimer % 2 == 0)
                UpdateSpindrakArms(g.playerX, g.playerY, kTrue, g.weapon1On, g.weapon2On);
            break;
        case 4:
            UpdateMiredoxBombs(g.playerX, g.playerY, g.weapon2On);
            break;
        case 7:
            UpdateVantroxLasers(g.playerX, g.playerY, kTrue, g.weapon1On, g.weapon2On);
            break;
        case 8:
            UpdateHexavondSpokes(g.playerX, g.playerY);
            break;
        default:  // BRUMMOK and LUMIDRAX: the main loop runs their weapons
            break;
    }
}

// The round's 30 are counted (or an ending runs): every live dragon bursts.
void WipeDragons() {
    if (!((g.playMode != 4 && g.progressCount > 29) || g.endingFrames > 0)) return;
    for (int s = 0; s <= g.lastDragonSlot; s++) {
        // Only living dragons are touched, so the blast timer is set once and not restarted on the
        // following frames.
        if (g.dragonHp(s) > 0) {
            g.dragonHp(s) = 0;
            g.dragonBlastTimer(s) = 3;
        }
    }
}

// Boss characters blink during respawn protection and show their own death.
void DrawBossCharacter() {
    if (g.respawnTimer % 2 != 0) return;
    const float x = g.playerX, y = g.playerY;
    // A living player has timer -1 and so passes the second test. From 6 to 9 the explosion
    // replaces the body, with its picture index falling from 3 to 0; kind 8 shows none.
    if (g.respawnTimer != 0 || g.playerDeathTimer < 6) {
        DrawCharacterBody(x, y, kTrue, g.playerKind);
    } else if (g.playerKind != 8 && g.playerDeathTimer < 10) {
        DrawExplosion(static_cast<int16_t>(9 - g.playerDeathTimer), x, y, kTrue, 96, 96);
    }
    if (g.playerKind >= 1 && g.playerKind <= 4) DrawCharacterCore(x, y, kTrue, g.playerKind, g.weapon2On);
    switch (g.playerKind) {
        case 1:
            UpdateNexShield(x, y, kTrue, g.weapon1On, g.weapon2On);
            break;
        case 4:
            if (g.playerDeathTimer < 10) UpdateMiredoxCover(x, y, g.weapon1On, g.weapon2On);
            break;
        case 3:
            if (g.playerDeathTimer < 6) {
                UpdateBrummokTentacle(1, x, y, kTrue, g.weapon1On);
                if (g.brummokEyeCycle > 79) DrawTentacleRoot(x, y);
            }
            break;
        case 9:
            // Both arms come before the body, so the body covers them where they meet.
            UpdateLumidraxArm(0, x, y, kTrue, g.weapon2On, kFalse);
            UpdateLumidraxArm(1, x, y, kTrue, g.weapon2On, kFalse);
            DrawLumidraxBody(x, y, kTrue);
            break;
        default:
            break;
    }
}

}  // namespace

// Kind 3 can be hit only while its eye cycle is exactly 172, kind 7 only once its transformation
// has reached 40.
bool PlayerCharacterShielded() {
    return (g.playerKind == 3 && g.brummokEyeCycle != 172) || (g.playerKind == 7 && g.vantroxTransform < 40);
}

bool PlayerCanBeHit() {
    return g.playerDeathTimer < 0 && g.respawnTimer == 0 && g.gameActive && !PlayerCharacterShielded();
}

// Callers may report the same contact repeatedly: once the timer is 0 PlayerCanBeHit fails, so a
// running death is not restarted.
void KillPlayer() {
    if (PlayerCanBeHit()) g.playerDeathTimer = 0;
}

void ShiftPlayerTrail() {
    // Goes from the old end to the new one; the other way round, entry 0 would be copied into
    // every place.
    for (int i = 29; i >= 0; i--) {
        g.trailX(i + 1) = g.trailX(i);
        g.trailY(i + 1) = g.trailY(i);
    }
    g.trailX(0) = g.playerX;
    g.trailY(0) = g.playerY;
}

void TrackPlayerMotion() {
    // Entry 0 stays where it is, while the options and their weapons, which read entries from 3
    // on, drift with the wreck.
    if (g.playerDeathTimer != -1) {
        // The wreck's trail drifts away to the left.
        for (int i = 1; i <= 30; i++) g.trailX(i) -= 50;
        return;
    }
    // Each whole 200 twips of vertical travel banks the ship 2 steps; the
    // comparisons include 200 so that such a move is consumed whole.
    for (;;) {
        // Each step uses up 200 of the difference. Moving up from 5000 to 4500 takes two steps, to
        // 4800 and 4600, and changes the bank by -4; the last 100 is too little for another. At
        // the limit the loop ends without using up the rest.
        if (g.prevPlayerY >= g.playerY + 200) {
            g.shipBank = static_cast<int16_t>(g.shipBank - 2);
            if (g.shipBank < -10) {
                g.shipBank = -10;
                break;
            }
            g.prevPlayerY -= 200;
        } else if (g.prevPlayerY <= g.playerY - 200) {
            g.shipBank = static_cast<int16_t>(g.shipBank + 2);
            if (g.shipBank > 10) {
                g.shipBank = 10;
                break;
            }
            g.prevPlayerY += 200;
        } else {
            break;
        }
    }
    if (g.playerY == g.prevPlayerY && g.playerX == g.prevPlayerX) {
        g.trailX(0) = g.playerX;
        g.trailY(0) = g.playerY;
    } else {
        ShiftPlayerTrail();
    }
    // Needs the previous position, so it must run before that is overwritten below. Vertical
    // travel used up by the banking no longer adds to the streak's length.
    DrawDashStreak();
    // Setting a false previous position creates the next frame's jump; its 1600 of height also
    // pushes the bank toward 10.
    if (IsShip(g.playerKind) && g.endingFrames > 100) {
        // The ending's fly-off: a streak from behind and above every frame.
        g.prevPlayerX = g.playerX - 3200;
        g.prevPlayerY = g.playerY - 1600;
    } else {
        g.prevPlayerX = g.playerX;
        g.prevPlayerY = g.playerY;
    }
}

void DrawOptionGlows() {
    const bool dying = g.playerDeathTimer != -1;
    const int factor = g.gameClock % 2 == 0 ? 4 : 3;
    for (int k = g.optionCount; k >= 1; k--) {
        const float x = g.trailX(3 * k), y = g.trailY(3 * k);
        // Four short lines lie on one another, widest first so that the inner ones stay visible:
        // widths 16, 12, 8 and 4 on even clock frames, 12, 9, 6 and 3 on odd ones, which makes the
        // glow flicker.
        for (int n = 4; n >= 1; n--) {
            int32_t color;
            if (dying)
                color = n == 4 ? 0x00FF00 : n == 3 ? 0x7FFF7F : kWhite;
            else if (g.anotherAv)
                color = n == 4 ? 0x040284 : n == 3 ? 0x547AF4 : 0x04EEF4;
            else
                color = n == 4 ? g.glowOuterColor : n == 3 ? g.glowInnerColor : kWhite;
            g.drawWidth = static_cast<int16_t>(n * factor);
            LineTw(x - 240, y, x - 125, y, color);
        }
    }
}

void DrawTentacleRoot(float x, float y) {
    LoadSpriteBuffers(16, 16, Pic(kImgbka, 0), Pic(kImgbka, 1), kTrue, kFalse, kFalse);
    DrawMaskedSprite(x, y, 88, -6, 16, 16, kFalse, 0, 0, kFalse);
}

void UpdatePlayerCharacter() {
    // Must come first: the weapons below start from the trail entries it updates.
    TrackPlayerMotion();
    RunCharacterWeapons();
    WipeDragons();
    if (g.medleyStage != -1) DispatchMedleyBoss();
    if (IsShip(g.playerKind)) {
        // The ship stays visible for the first ten counts of its death, under the explosion drawn
        // last.
        if (g.playerDeathTimer < 10) DrawPlayerShip();
    } else {
        DrawBossCharacter();
    }
    if (g.playerDeathTimer >= 0) DrawPlayerExplosion();
}
