// The stone heads: pairs of stone faces on the floor and the ceiling that
// scroll with the stage, hop toward a target and spit rings at it, on the
// side of whoever brings them (the player's VANTROX, a ship with the extra
// option, or the HEXAVOND opponent of the rush).
#include <cmath>
#include <cstdint>
#include <algorithm>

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

// Runs two linked simulations on the shared state in g: heads that scroll, hop and fire, and the
// rings they release. UpdateOgrumHeads takes a live head through re-entry, firing, scrolling,
// hopping and drawing, while a dead one plays its explosion. Fire claims a ring slot and aims it;
// UpdateOgrumRings later moves the rings and then tests the flying ones against dragons and the
// other obstacles. A ring's position tells whether its slot is free, and its velocity whether it
// can still hit. Positions are in twips, 30 to a game pixel.
constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000, kYellow = 0x00FFFF, kCyan = 0xFFFF00, kWhite = 0xFFFFFF;

float SW() { return static_cast<float>(plat::ScreenWidth()); }
float SH() { return static_cast<float>(plat::ScreenHeight()); }

// Last index, not a count: level 1 gives heads 0 and 1, and level 0 gives -1, so the loops do
// nothing.
int LastHead() { return std::min(2 * g.ogrumLevel - 1, 8); }
int LastRing() { return std::min(2 * static_cast<int>(g.ogrumLevel), 8); }

// The floor line the heads stand on follows the active stage.
float GroundLine() {
    // gp is the height above the field's bottom in game pixels; it becomes a twip coordinate only
    // on return.
    float gp = 0;
    if (g.crabActive) {
        gp = (g.corridorMargin - g.stageShift + 15) / 15;
        if (g.screenMode != 0) gp -= 40;
    } else if (g.blueBallActive) {
        gp = static_cast<float>(VbMod(RoundEven(g.fieldHeight), 1920)) / 2 / 30 + 64;
    } else if (g.fireSeaActive) {
        gp = 72;
    } else if (g.shutterActive) {
        gp = 64;
    }
    gp -= g.stageShift / 30;
    // 48 pixels is half the height of the 96-pixel head picture.
    if (gp < 48) gp = 48;
    return g.fieldHeight - 30 * gp;
}

// Game pixels a frame that the scenery scrolls by.
float ScrollSpeed() {
    if (g.crabActive) return g.gameClock % 2 == 0 ? 1.0f : 0.0f;
    // Fractions matter here: with lastDragonSlot at 3 this is (1.5 + 1) * 2 = 5 pixels a frame,
    // the same speed as the shutter rails.
    if (g.shutterActive) return g.bossRushActive ? 3.0f : (static_cast<float>(g.lastDragonSlot) / 2 + 1) * 2;
    if (g.fireSeaActive && !g.blueBallActive) return static_cast<float>(g.lastDragonSlot) / 2 + 1;
    return 0;
}

// Odd heads live on the ceiling but store their y as if on the floor, so Hop needs no second case;
// mirroring happens only where a position is drawn or a ring starts.
float DrawnY(int h) { return h % 2 == 0 ? g.ogrumY(h) : g.fieldHeight - g.ogrumY(h); }

bool OutsideField(float x, float y) { return x > g.fieldWidth || x < 0 || y > g.fieldHeight || y < 0; }

// The boss's x that a hopping head turns to in the medley; the player's at
// the stages without a boss.
float MedleyFacingX() {
    switch (g.medleyStage) {
        case 1: return g.vantroxMk1X;
        case 3: return g.vantroxMk2X;
        case 5: return g.vantroxMk3X;
        case 7: return g.vantroxMk4X;
        default: return g.playerX;
    }
}

// Turns a head toward its target as a hop begins; false when there is none.
bool FaceTarget(int h, Flag fire) {
    if (!fire) return false;
    float vx = 0, vy = 0;
    const bool found = AimAtNearestTarget(g.ogrumX(h), g.ogrumY(h), 50, vx, vy);
    // In the medley the boss decides the facing, yet the result still depends on the aim search,
    // so a head can turn without hopping.
    if (!g.bossRushActive && g.medleyStage != -1) {
        g.ogrumVX(h) = g.ogrumX(h) > MedleyFacingX() ? -50.0f : 50.0f;
    } else if (found) {
        g.ogrumVX(h) = vx < 0 ? -50.0f : 50.0f;
    }
    return found;
}

void Enter(int h) {
    const int16_t level = g.ogrumLevel;
    g.ogrumY(h) = GroundLine();
    g.ogrumX(h) = g.fieldWidth + 960;
    // Only even heads start ready to jump. An odd head first takes the landing branch of Hop,
    // which arms its jump and adds a wait of 20 - 4 * level frames, so a pair hops out of step.
    g.ogrumVY(h) = h % 2 == 0 ? -100.0f : 0.0f;
    g.ogrumVX(h) = -50;
    g.ogrumHopTimer(h) = static_cast<int16_t>(80 - 16 * level);
    // Negative, so it counts up to 0 and holds fire after entry: 64 frames at level 1.
    g.ogrumFireTimer(h) = static_cast<int16_t>(16 * level - 80);
}

// A slot is free once its ring lies outside the field, even if that ring is still flying. A burst
// ring keeps its place until its explosion ends, which keeps its slot taken meanwhile.
void Fire(int h) {
    int r = 0;
    while (r < LastRing() && !OutsideField(g.ringX(r, h), g.ringY(r, h))) r++;
    if (r >= 2 * g.ogrumLevel) return;
    g.ringState(r, h) = 0;
    // RunHead fires again once this is down to 2 and also decrements it in the firing frame. Level
    // 1 sets 6 and can fire every fourth frame; level 4 sets 3 and can fire every frame while
    // slots last.
    g.ogrumFireTimer(h) = static_cast<int16_t>(7 - g.ogrumLevel);
    g.ringX(r, h) = g.ogrumX(h) + (g.ogrumVX(h) > 0 ? 540.0f : -540.0f);
    g.ringY(r, h) = h % 2 == 0 ? g.ogrumY(h) + 360 : g.fieldHeight - g.ogrumY(h) - 360;
    const float speed = g.bossRushActive ? 150.0f : 300.0f;
    if (!AimAtNearestTarget(g.ringX(r, h), g.ringY(r, h), speed, g.ringVX(r, h), g.ringVY(r, h))) {
        // Nothing to shoot at: the slot stays free and the head tries again.
        g.ringX(r, h) = 2 * SW();
        g.ringY(r, h) = 2 * SH();
        g.ringVX(r, h) = 0;
        g.ringVY(r, h) = 0;
        g.ogrumFireTimer(h) = 0;
    }
}

// A hop starts at vertical speed -100 and gains 10 a frame. Over level ground it peaks 2200 twips
// up and takes 21 moves, carrying the head 1050 twips sideways before scrolling.
void Hop(int h, Flag fire) {
    if (g.ogrumHopTimer(h) != 0) {
        g.ogrumHopTimer(h)--;
        return;
    }
    const int16_t level = g.ogrumLevel;
    const float ground = GroundLine();
    if (ground > g.ogrumY(h) + g.ogrumVY(h)) {
        // Exactly -100 marks a hop that has not begun, so the target is sought once per hop.
        // Without one, the speed drops to 0 and the long wait starts; the landing branch then
        // rearms the jump.
        if (g.ogrumVY(h) == -100 && !FaceTarget(h, fire)) {
            g.ogrumHopTimer(h) = static_cast<int16_t>(80 - 16 * level);
            g.ogrumVY(h) = 0;
        }
        if (g.ogrumHopTimer(h) == 0) {
            // The rush's heads hop slower and lower.
            const bool rush = g.bossRushActive;
            g.ogrumY(h) += (rush ? 2 : 4) * g.ogrumVY(h);
            g.ogrumX(h) += rush ? g.ogrumVX(h) / 4 : g.ogrumVX(h);
            g.ogrumVY(h) += rush ? 5 : 10;
        }
    } else {
        // A head that merely waited has speed 0 here and makes no step sound.
        if (g.ogrumVY(h) > 0) PlaySoundEffect(sndOgrumStep);
        g.ogrumY(h) = ground;
        g.ogrumHopTimer(h) = static_cast<int16_t>(20 - 4 * level);
        g.ogrumVY(h) = -100;
    }
}

void DrawHead(int h) {
    if (g.ogrumX(h) > g.fieldWidth) return;
    const int picture = g.ogrumFireTimer(h) > 0 ? 2 : 0;
    LoadSpriteBuffers(64, 96, Pic(kImgog, picture), Pic(kImgog, picture + 1), ToFlag(g.ogrumVX(h) > 0),
                      ToFlag(h % 2 != 0), kFalse);
    DrawMaskedSprite(g.ogrumX(h), DrawnY(h), 64, 96, 64, 96, kFalse, 0, 0, kFalse);
}

void RunHead(int h, Flag fire) {
    // Fully off the left side, the head re-enters at the right. Its hit points are left alone, and
    // it is neither moved nor drawn in this frame.
    if (g.ogrumX(h) < -960) {
        Enter(h);
        return;
    }
    int16_t& timer = g.ogrumFireTimer(h);
    if (fire && timer >= 0 && timer <= 2) Fire(h);
    if (timer > 0)
        timer--;
    else if (timer < 0)
        timer++;
    g.ogrumX(h) -= 30 * ScrollSpeed();
    Hop(h, fire);
    DrawHead(h);
}

// Zero velocity excludes both bursting and idle rings from the collision tests.
bool Flying(int r, int h) { return g.ringVX(r, h) != 0 || g.ringVY(r, h) != 0; }

void StopRing(int r, int h) {
    g.ringState(r, h) = -1;
    g.ringVX(r, h) = 0;
    g.ringVY(r, h) = 0;
}

// A negative state is the burst: -1 to -4 draw explosion pictures 3 down to 0, then -5 parks the
// ring far right to release its slot.
void MoveRing(int r, int h) {
    int16_t& state = g.ringState(r, h);
    if (state < 0) {
        if (state > -5) {
            DrawExplosion(static_cast<int16_t>(4 + state), g.ringX(r, h), g.ringY(r, h), kFalse, 32, 32);
            state--;
        } else {
            g.ringX(r, h) = 2 * SW();
        }
        return;
    }
    float& x = g.ringX(r, h);
    float& y = g.ringY(r, h);
    x += g.ringVX(r, h);
    y += g.ringVY(r, h);
    const float w = g.fieldWidth, fh = g.fieldHeight;
    if (x > -w / 2 && x < 1.5f * w && y > -fh / 2 && y < 1.5f * fh) {
        // The state cycles through 0 to 4, giving two red frames after three blue ones.
        state = state > 3 ? 0 : static_cast<int16_t>(state + 1);
        const bool hot = state > 2;
        // Three circles of one radius with shrinking pens leave a white core between coloured
        // bands.
        g.drawWidth = 16;
        CircleTw(x, y, 300, hot ? kRed : kBlue);
        g.drawWidth = 10;
        CircleTw(x, y, 300, hot ? kYellow : kCyan);
        g.drawWidth = 4;
        CircleTw(x, y, 300, kWhite);
    } else {
        g.ringVX(r, h) = 0;
        g.ringVY(r, h) = 0;
    }
}

void RingAgainstDragon(int k, int r, int h) {
    const float x = g.ringX(r, h), y = g.ringY(r, h);
    if (g.showHitRange) {
        g.drawWidth = 1;
        BoxTw(x - 240, y - 240, x + 240, y + 240, kBlue);
    }
    if (HitDragonHead(k, x, y, 480, 480)) {
        ApplyDamage(static_cast<int16_t>(k), x, y, 2);
        StopRing(r, h);
    }
    // Checked after the head's damage, so a dragon killed by this ring no longer has its body
    // tested.
    if (g.dragonHp(k) <= 0) return;
    for (int n = 1; n <= 101; n++) {
        if (!WithinBox(x, y, g.dragonX(n, k), g.dragonY(n, k), 240, 240)) continue;
        DrawRicochetSpark(x, y);
        if (n > 96) g.dragonX(n, k) = 2.5f * g.fieldWidth;  // the ring destroys a fireball
        StopRing(r, h);
    }
}

// Every blocker is tested, even after an earlier one has stopped the ring.
void RingAgainstTheRest(int r, int h) {
    const float x = g.ringX(r, h), y = g.ringY(r, h);
    if (HitTestProminences(x, y, kFalse)) {
        DrawRicochetSpark(x, y);
        StopRing(r, h);
    }
    if (HitTestShutters(x, y)) {
        DrawRicochetSpark(x, y);
        StopRing(r, h);
    }
    if (CollideFortress(x, y, g.blockedX, g.blockedY, 4)) {
        DrawRicochetSpark(g.blockedX, g.blockedY);
        StopRing(r, h);
    }
    if (HitCrabs(x, y, 4)) StopRing(r, h);
    // The player can be hit only in the rush, and not while dying or respawning.
    if (g.bossRushActive && g.playerDeathTimer < 0 && g.respawnTimer == 0 &&
        WithinBox(x, y, g.playerX, g.playerY, 240, 240)) {
        StopRing(r, h);
        KillPlayer();
    }
    if (HitMedleyBoss(x, y, 4, false)) StopRing(r, h);
}

}  // namespace

void UpdateOgrumHeads(Flag fire) {
    for (int h = 0; h <= LastHead(); h++) {
        int16_t& hp = g.ogrumHp(h);
        if (hp > 0) {
            RunHead(h, fire);
        } else if (hp >= -3) {
            DrawExplosion(static_cast<int16_t>(3 + hp), g.ogrumX(h), DrawnY(h), kFalse, 80, 80);
            if (g.gameClock % 2 == 0) hp--;
        }
    }
}

void UpdateOgrumRings() {
    // Drawing rings and hit boxes changes the shared pen width, so it is put back at the end.
    const int16_t pen = g.drawWidth;
    const int heads = LastHead(), rings = LastRing();
    for (int h = 0; h <= heads; h++)
        for (int r = 0; r <= rings; r++) MoveRing(r, h);
    // Flying is asked again for each dragon, so a ring stopped by one cannot hurt the next or
    // reach the later tests.
    for (int k = 0; k <= g.lastDragonSlot; k++)
        for (int h = 0; h <= heads; h++)
            for (int r = 0; r <= rings; r++)
                if (Flying(r, h)) RingAgainstDragon(k, r, h);
    for (int h = 0; h <= heads; h++)
        for (int r = 0; r <= rings; r++)
            if (Flying(r, h)) RingAgainstTheRest(r, h);
    g.drawWidth = pen;
}
