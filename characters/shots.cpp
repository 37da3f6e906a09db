// Weapon 1 of the ships for the types "RIPPLE LASER" and "SHOT": two slots
// per source, flying right at 400 twips a frame.
#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/pictures.h"
#include "core/vbmath.h"
#include "core/draw.h"
#include "core/sprites.h"
#include "core/damage.h"
#include "core/game_state.h"

namespace {

// Moves, tests and draws the two shots of one source. UpdateShotsAndRipples runs four steps in a
// fixed order: fire or advance, test against dragons, test against the rest, draw. They
// communicate through shotState, where 0 is a free slot, 1 a ripple and 2 a plain shot; a hit sets
// it to 0, so later steps skip that slot and it is not drawn. Firing needs a free slot, so a
// source has at most two projectiles in flight.
constexpr int32_t kBlue = 0xFF0000, kRed = 0x0000FF;

// The back shot of "ARVELIN(2)"'s pair, in its alternative look.
bool ShotPair() { return g.weapon1Type == 2 && g.playerKind == 6 && g.anotherAv; }

// Vertical offsets of a slot's test points: a ripple has three, a shot one.
int TestOffsets(int source, int slot, float out[3]) {
    // A size of 0 would put all three points in one place, so it counts as a single point, as a
    // plain shot does.
    if (g.shotState(source, slot) == 2 || g.shotSize(source, slot) == 0) {
        out[0] = 0;
        return 1;
    }
    // At the starting size of 1.5 this gives 84, and the callers stretch it by 1.5, so the outer
    // points lie 126 above and below the centre.
    const int r = RoundI(56 * g.shotSize(source, slot));
    out[0] = static_cast<float>(-r);
    out[1] = 0;
    out[2] = static_cast<float>(r);
    return 3;
}

void Park(int source, int slot) {
    g.shotState(source, slot) = 0;
    g.shotX(source, slot) = 2 * g.fieldWidth;
}

void DebugBox(float x, float y, int32_t color) {
    if (!g.showHitRange) return;
    g.drawWidth = 1;
    BoxTw(x - 240, y - 240, x + 240, y + 240, color);
}

void FireOrMove(int k) {
    bool fired = false;
    // Firing is possible on odd clock values only, and the fired flag allows one launch per call,
    // so the second slot follows at least two ticks after the first.
    const bool canFire = g.gameClock % 2 != 0 && g.playerDeathTimer < 0 && g.weapon1On == -1;
    for (int s = 0; s <= 1; s++) {
        if (g.shotState(k, s) == 0) {
            if (ShotPair()) {
                // The pair leaves together, so it waits until both slots are free, even when one
                // shot has been gone for some time.
                if (s == 0 && g.shotState(k, 1) == 0 && canFire && !fired) {
                    for (int b = 0; b <= 1; b++) {
                        g.shotX(k, b) = g.trailX(3 * k) - 400;
                        g.shotY(k, b) = g.trailY(3 * k);
                        g.shotSize(k, b) = 0;
                        // Setting slot 1 live here means the loop reaches it as a moving shot in
                        // this same call and advances it by 400 at once, while slot 0 stays at its
                        // start until the next call.
                        g.shotState(k, b) = 2;
                    }
                    PlaySoundEffect(sndShot);
                    fired = true;
                }
            } else if ((g.weapon1Type == 1 || g.weapon1Type == 2) && !fired && canFire) {
                g.shotX(k, s) = g.trailX(3 * k) - 200;
                g.shotY(k, s) = g.trailY(3 * k);
                if (g.weapon1Type == 1) {
                    g.shotSize(k, s) = 1.5f;
                    PlaySoundEffect(sndRipple);
                } else {
                    g.shotSize(k, s) = 0;
                    PlaySoundEffect(g.playerKind == 5 ? sndShot2 : sndShot);
                }
                g.shotState(k, s) = g.weapon1Type;
                fired = true;
            }
            // A shot launched singly skips the movement below, so it is first tested and drawn at
            // its launch point.
            continue;
        }
        // The direction is worked out anew each time from weapon and ship, not stored with the
        // shot.
        g.shotX(k, s) += (s == 0 && ShotPair()) ? -400.0f : 400.0f;
        if (g.shotX(k, s) < 0 || g.shotX(k, s) > g.fieldWidth) {
            g.shotState(k, s) = 0;
            continue;
        }
        // The limit is checked before growing, so the size passes 8 once: from 1.5 it reaches
        // about 7.58 after 17 steps, then 8.34, and stays there.
        if (g.shotState(k, s) == 1 && g.shotSize(k, s) < 8) g.shotSize(k, s) *= 1.1f;
    }
}

void DragonPass(int k) {
    for (int d = 0; d <= g.lastDragonSlot; d++) {
        for (int s = 0; s <= 1; s++) {
            // Checked again for each dragon, because a hit on an earlier one may have freed the
            // slot.
            if (g.shotState(k, s) == 0) continue;
            float offsets[3];
            const int n = TestOffsets(k, s, offsets);
            bool hit = false;
            for (int i = 0; i < n; i++) {
                const float x = g.shotX(k, s), y = g.shotY(k, s) + 1.5f * offsets[i];
                DebugBox(x, y, kBlue);
                if (HitDragonHead(d, x, y, 480, 480)) {
                    // Damage is dealt per test point, so a ripple with all three points on the
                    // head deals 3. Parking waits until the points are done.
                    ApplyDamage(static_cast<int16_t>(d), x, y, 1);
                    hit = true;
                }
                if (HitDragonBody(d, x, y, 240, 240, x, y)) hit = true;
            }
            if (hit) Park(k, s);
        }
    }
}

void SecondPass(int k) {
    for (int s = 0; s <= 1; s++) {
        if (g.shotState(k, s) == 0) continue;
        float offsets[3];
        const int n = TestOffsets(k, s, offsets);
        const float cx = g.shotX(k, s), cy = g.shotY(k, s);
        bool hit = false;
        for (int i = 0; i < n; i++) {
            const float x = cx, y = cy + 1.5f * offsets[i];
            if (g.bossRushActive) DebugBox(x, y, kRed);
            // Every test is called even after a hit, since each has effects of its own; the flag
            // only collects the results.
            if (HitScenery(x, y, 1)) hit = true;
            RushTest t{x, y, 240, 480, 2, x, y, 240, 240, cx, cy + offsets[i], cx, cy, 2, true};
            if (HitRushBlock(t)) hit = true;
            // This test and the crabs' take the centre rather than the test point, so a ripple
            // runs them three times.
            if (HitMedleyBoss(cx, cy, 2, true)) hit = true;
            if (HitCrabs(cx, cy, 2)) hit = true;
        }
        if (hit) Park(k, s);
    }
}

void Draw(int k) {
    for (int s = 0; s <= 1; s++) {
        const float x = g.shotX(k, s), y = g.shotY(k, s);
        if (g.shotState(k, s) == 1) {
            const int pic = (g.playerKind == 5 || g.anotherAv) ? 0 : 2;
            const float w = 3 * g.shotSize(k, s), h = 7 * g.shotSize(k, s);
            LoadSpriteBuffers(w, h, Pic(kImgrp, pic), Pic(kImgrp, 1), kFalse, kFalse, kFalse);
            DrawMaskedSprite(x, y, w, h, w, h, kFalse, 0, 0, kFalse);
        } else if (g.shotState(k, s) == 2) {
            const Flag mirror = ToFlag(s == 0 && g.playerKind == 6 && g.anotherAv);
            LoadSpriteBuffers(8, 2, Pic(kImgst, 0), Pic(kImgst, 1), mirror, kFalse, kFalse);
            DrawMaskedSprite(x, y, 8, 2, 8, 2, kFalse, 0, 0, kFalse);
        }
    }
}

}  // namespace

void UpdateShotsAndRipples(int16_t source) {
    FireOrMove(source);
    DragonPass(source);
    SecondPass(source);
    Draw(source);
}
