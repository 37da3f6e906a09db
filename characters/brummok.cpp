// BRUMMOK: the eye's cycle, the two jointed tentacles with their claws and
// the aimed tip shots, for the player's side and for the rush opponent.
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

// The low byte is red and the high byte blue, so this value is blue.
constexpr int32_t kBlue = 0xFF0000;

// The tentacles hang from a shoulder behind and below the character's point.
constexpr float kShoulderBack = 1080, kShoulderDown = 330;

float Facing(Flag facingRight) { return facingRight ? 1.0f : -1.0f; }
// Segments are stored as laid out from the character's own point; tests and hit-range marks pass
// them through ShownX and ShownY to reach the shoulder. Back means against the facing: x 5000
// becomes 3920 facing right and 6080 facing left.
float ShownX(float px, Flag facingRight) { return px - kShoulderBack * Facing(facingRight); }
float ShownY(float py) { return py + kShoulderDown; }

// Both tentacles share one array, ten entries apiece: the claw of tentacle 1, q 9, is entry 19.
ChainSegment& Segment(int p, int q) { return g.brummokTentacleSegments(10 * p + q); }

// Tentacle 1 is laid out from cycle 80 on.
bool Laid(int p) { return p == 0 || g.brummokEyeCycle > 79; }

// Step toward a limit: add the step while short of it, else sit on it.
void Toward(float& v, float limit, float step) {
    // The value may pass the limit by less than one step and is set back on the next call: with
    // limit 3 and step 0.4 it runs 2.8, 3.2, 3. The sign of the step must match the side the limit
    // lies on.
    if (step > 0)
        v = v < limit ? v + step : limit;
    else
        v = v > limit ? v + step : limit;
}

// The spin is ramped against the sign of the steer: a positive steer drives it toward the negative
// limit, and a steer of exactly 0 leaves it as it is.
void Steer(int p, Flag facingRight) {
    const float fp = static_cast<float>(p);
    float& steer = g.brummokTentacleSteer(p);
    if (g.bossRushActive) {
        // Probe both senses from the claw's start and sweep toward the player.
        const ChainSegment& claw = Segment(p, 9);
        const float sx = ShownX(claw.startX, facingRight), sy = ShownY(claw.startY);
        const float reach = 10 * g.brummokTentacleLen(p);
        const float base = g.brummokTentacleAngle(p) + 180 * fp;
        auto distance = [&](float degrees) {
            const float r = degrees * g.degToRad;
            return std::fabs(sx + reach * std::cos(r) - g.playerX) + std::fabs(sy + reach * std::sin(r) - g.playerY);
        };
        // The steer must cross zero before the spin reverses, so the opponent answers late when
        // the player changes sides. At level 1 tentacle 0 goes from 2 in steps of 0.5 and turns
        // negative on the fifth call; tentacle 1 goes from 4 in steps of 0.25 and needs seventeen.
        const float f = static_cast<float>((g.brummokLevel + 1) * (p + 1));
        const float step = (2 - fp) / 4;
        if (distance(base + 10) > distance(base - 10))
            Toward(steer, f, step);
        else
            Toward(steer, -f, -step);
    } else {
        steer = g.weapon1On ? -1.0f : 1.0f;
    }
    float& spin = g.brummokTentacleSpin(p);
    // At level 0 the steps are 0.4 and 0.2 with limits of 3 and 6 degrees a call, so tentacle 1
    // gathers speed more slowly but ends up faster.
    float step = static_cast<float>(g.brummokLevel + 1) / 5 * (2 - fp);
    if (g.bossRushActive) step /= 4;
    const float limit = 3 * (fp + 1);
    if (steer > 0)
        Toward(spin, -limit, -step);
    else if (steer < 0)
        Toward(spin, limit, step);
}

void Grow(int p) {
    const int16_t from = p == 0 ? 20 : 80;
    // One unit of length is 10 twips in each segment, so a grown tentacle is ten segments of 400.
    if (g.brummokEyeCycle > from && g.brummokTentacleLen(p) < 40) g.brummokTentacleLen(p) += 1;
}

// The root's curl follows the spin; the angle turns by the spin rounded to
// whole degrees, so a spin under half a degree leaves it still.
void Turn(int p) {
    const float spin = g.brummokTentacleSpin(p);
    g.brummokTentacleCurl(10 * p) = -4 * spin;
    g.brummokSpinCopy(p) = spin;
    // The added 360 keeps the sum positive when the spin is negative: angle 2 with spin -3 gives
    // 359.
    g.brummokTentacleAngle(p) = static_cast<float>(VbMod(RoundEven(g.brummokTentacleAngle(p) + 360 + spin), 360));
}

void Layout(int p, float x, float y, Flag facingRight) {
    const float a = g.brummokTentacleAngle(p), len = 10 * g.brummokTentacleLen(p);
    float sx = x, sy = y;
    for (int q = 0; q <= 9; q++) {
        // The bend is measured from the root's angle, not from the previous segment, hence the
        // factor q. A steady spin of 3 puts curl -12 in each joint, so segment 9 has bend -108 and
        // points 108 degrees further round than the root.
        const float bend = q == 0 ? 0 : static_cast<float>(q) * g.brummokTentacleCurl(10 * p + q);
        const float r = (a - bend + 180.0f * static_cast<float>(p)) * g.degToRad;
        ChainSegment& s = Segment(p, q);
        s.startX = sx;
        s.startY = sy;
        s.endX = sx + len * std::cos(r);
        s.endY = sy + len * std::sin(r);
        sx = s.endX;
        sy = s.endY;
        if (g.showHitRange) {
            g.drawWidth = 1;
            const float ex = ShownX(s.endX, facingRight), ey = ShownY(s.endY);
            LineTw(ShownX(s.startX, facingRight), ShownY(s.startY), ex, ey, kBlue);
            BoxTw(ex - 240, ey - 240, ex + 240, ey + 240, kBlue);
        }
    }
}

struct ClawPose {
    int picture;
    Flag flipX, flipY;
};

// The claw's picture by its drawing angle, in 32 sectors of 11.25 degrees.
ClawPose ClawFor(double a) {
    static constexpr int kPictures[33] = {6, 6, 4, 4, 2, 2, 0, 0, 0, 2, 2, 4, 4, 6, 6, 8, 6,
                                          6, 4, 4, 2, 2, 0, 0, 0, 2, 2, 4, 4, 6, 6, 8, 8};
    // The shift by 6 makes the first sector short, 0 to 5.25, and entry 32 takes the rest up to
    // 360. Angle 100 gives 106 / 11.25 = 9.4, so k is 9: picture 2, flipped both ways. The entries
    // are even because a claw uses two neighbouring pictures.
    int k = static_cast<int>(std::floor((a + 6) / 11.25));
    if (a > 354.75 || k > 32) k = 32;
    if (k < 0) k = 0;
    if (k <= 5) return {kPictures[k], kFalse, kTrue};
    if (k <= 15) return {kPictures[k], kTrue, kTrue};
    if (k <= 23) return {kPictures[k], kTrue, kFalse};
    return {kPictures[k], kFalse, kFalse};
}

void Draw(int p, Flag facingRight) {
    // This is the shoulder shift again, in pixels of 15 twips: 72 is 1080 across, and 16 - (-6) =
    // 22 is 330 down. Change it together with the constants, or the picture parts from its hit
    // points.
    const float offX = 16 + 72 * Facing(facingRight);
    const float a = g.brummokTentacleAngle(p);
    // Claw first, so segments nearer the root are painted over those further out.
    for (int q = 9; q >= 0; q--) {
        const ChainSegment& s = Segment(p, q);
        if (q == 9) {
            const double bend = static_cast<double>(q) * g.brummokTentacleCurl(10 * p + q) * 18 / 19;
            double da = VbMod(RoundEven(a + 90.0 * p - bend), 360);
            // With the 90 * p above, both tentacles end up at the angle used in Layout less 22.5
            // degrees. The remainder lies within 360 of zero, so one correction each way brings it
            // into the range ClawFor expects.
            da += p == 1 ? 90 - 22.5 : 360 - 22.5;
            if (da > 360) da -= 360;
            if (da < 0) da += 360;
            const ClawPose c = ClawFor(da);
            LoadSpriteBuffers(16, 16, Pic(kImgbkc, c.picture), Pic(kImgbkc, c.picture + 1), c.flipX, c.flipY, kFalse);
        } else {
            LoadSpriteBuffers(16, 16, Pic(kImgbka, 0), Pic(kImgbka, 1), kTrue, kFalse, kFalse);
        }
        DrawMaskedSprite(s.endX, s.endY, offX, -6, 16, 16, kFalse, 0, 0, kFalse);
    }
}

// The edges count as inside. For a tip shot this is also the busy test: a slot whose position is
// outside is free.
bool InsideField(float x, float y) { return !(x < 0 || x > g.fieldWidth || y < 0 || y > g.fieldHeight); }

bool CrabHit(float x, float y, int16_t damage) {
    if (!g.crabActive) return false;
    bool hit = false;
    for (int16_t c = 0; c <= g.crabSlotMax && c <= 3; c++)
        if (g.crabHp(c) > 0 && UpdateCrab(c, x, y, -1, damage)) hit = true;
    return hit;
}

int16_t SegmentDamage(int q) {
    const bool open = g.brummokEyeCycle == 172;
    // At level 2 the claw deals 12 and the other segments 1; with the eye held fully open, at
    // cycle 172, that is 24 and 2.
    const int d = q == 9 ? 4 * (g.brummokLevel + 1) : 1;
    return static_cast<int16_t>(open ? 2 * d : d);
}

// Every segment end of both tentacles grinds what it touches; nothing
// stops the tests at a hit.
void GrindTargets(Flag facingRight) {
    const int tentacles = g.brummokEyeCycle >= 80 ? 2 : 1;
    for (int k = 0; k <= g.lastDragonSlot; k++)
        for (int p = 0; p < tentacles; p++)
            for (int q = 0; q <= 9; q++) {
                const ChainSegment& s = Segment(p, q);
                const float x = ShownX(s.endX, facingRight), y = ShownY(s.endY);
                // Damage is booked per segment, so a head touched by three segment ends takes
                // three hits in one call.
                if (HitDragonHead(k, x, y, 480, 480)) ApplyDamage(static_cast<int16_t>(k), x, y, SegmentDamage(q));
                HitDragonBody(k, x, y, 240, 240, x, y);
            }
    for (int p = 0; p < tentacles; p++)
        for (int q = 0; q <= 9; q++) {
            const ChainSegment& s = Segment(p, q);
            const float x = ShownX(s.endX, facingRight), y = ShownY(s.endY);
            const int16_t d = SegmentDamage(q);
            if (HitTestProminences(x, y, kFalse)) DrawRicochetSpark(x, y);
            if (HitTestShutters(x, y)) DrawRicochetSpark(x, y);
            if (CollideFortress(x, y, g.blockedX, g.blockedY, static_cast<int16_t>(2 * d))) DrawRicochetSpark(x, y);
            if (CrabHit(x, y, d)) DrawRicochetSpark(x, y);
            if (g.bossRushActive && g.respawnTimer == 0 && WithinBox(x, y, g.playerX, g.playerY, 240, 240))
                KillPlayer();
            // The first medley boss is ground at the segment starts.
            const bool atStart = g.medleyStage == 1;
            const float bx = atStart ? ShownX(s.startX, facingRight) : x, by = atStart ? ShownY(s.startY) : y;
            HitMedleyBoss(bx, by, static_cast<int16_t>(3 * d), false);
        }
}

// --- tip shots ---

void ParkTipShot(int i, int j) {
    // The far position marks the slot free, and zero speed goes with it.
    g.brummokTipShotX(i, j) = 2.0f * static_cast<float>(plat::ScreenWidth());
    g.brummokTipShotY(i, j) = 2.0f * static_cast<float>(plat::ScreenHeight());
    g.brummokTipShotVX(i, j) = 0;
    g.brummokTipShotVY(i, j) = 0;
}

// The extra option's option, the living player BRUMMOK, or the living
// BRUMMOK opponent.
bool TipShotUser() {
    if (g.extraOption) return true;
    if (!g.bossRushActive) return g.playerKind == 3 && g.playerDeathTimer == -1;
    return g.rivalHp > 0 && g.bossRushOrder(g.bossRushIndex) == 3;
}

void LaunchTipShot(int i, int j, Flag facingRight) {
    const ChainSegment& claw = Segment(j, 9);
    const float x = ShownX(claw.endX, facingRight), y = ShownY(claw.endY);
    g.brummokTipShotX(i, j) = x;
    g.brummokTipShotY(i, j) = y;
    // Without a target the shot flies level toward positive x.
    if (!AimAtNearestTarget(x, y, 150, g.brummokTipShotVX(i, j), g.brummokTipShotVY(i, j))) {
        g.brummokTipShotVX(i, j) = 150;
        g.brummokTipShotVY(i, j) = 0;
    }
    PlaySoundEffect(sndShot);
}

// A tip shot in flight, tested in the weapons' order; any hit parks it.
void TestTipShot(int i, int j) {
    const float x = g.brummokTipShotX(i, j), y = g.brummokTipShotY(i, j);
    for (int k = 0; k <= g.lastDragonSlot; k++) {
        if (HitDragonHead(k, x, y, 480, 480)) {
            ApplyDamage(static_cast<int16_t>(k), x, y, 8);
            ParkTipShot(i, j);
            return;
        }
        // The points are walked here rather than through HitDragonBody, which sparks at each
        // touched point; the shot sparks once and is gone.
        if (g.dragonHp(k) > 0)
            for (int n = 1; n <= 96; n++)
                if (WithinBox(x, y, g.dragonX(n, k), g.dragonY(n, k), 480, 480)) {
                    DrawRicochetSpark(x, y);
                    ParkTipShot(i, j);
                    return;
                }
    }
    if (HitTestProminences(x, y, kFalse) || HitTestShutters(x, y) ||
        CollideFortress(x, y, g.blockedX, g.blockedY, 8)) {
        DrawRicochetSpark(x, y);
        ParkTipShot(i, j);
        return;
    }
    if (CrabStopsFirst(x, y, 8, false)) {  // no spark of the shot's own here
        ParkTipShot(i, j);
        return;
    }
    if (g.bossRushActive && g.playerDeathTimer < 0 && g.respawnTimer == 0 &&
        WithinBox(x, y, g.playerX, g.playerY, 240, 240)) {
        KillPlayer();
        ParkTipShot(i, j);
        return;
    }
    if (HitMedleyBoss(x, y, 8, false)) ParkTipShot(i, j);
}

void MoveTipShot(int i, int j) {
    float& x = g.brummokTipShotX(i, j);
    float& y = g.brummokTipShotY(i, j);
    x += g.brummokTipShotVX(i, j);
    y += g.brummokTipShotVY(i, j);
    // A shot that has left needs no parking: its position already frees the slot, and it is not
    // moved again.
    if (!InsideField(x, y)) return;
    const int frame = VbMod(RoundEven((g.frameTick + i) / 4.0), 4);
    LoadSpriteBuffers(8, 8, Pic(kImgbkt, 2 * frame + 1), Pic(kImgbkt, 2 * frame), kFalse, kFalse, kFalse);
    // Drawn before the tests, so a shot that hits is still seen at the point of impact.
    DrawMaskedSprite(x, y, 8, 8, 8, 8, kFalse, 0, 0, kFalse);
    TestTipShot(i, j);
}

}  // namespace

void UpdateBrummokTentacle(int16_t tentacle, float x, float y, Flag facingRight, Flag) {
    const int p = tentacle;
    if (Laid(p)) {
        if (g.bossRushActive || g.playerDeathTimer < 0) {
            // This counts per call, so once tentacle 1 is laid out its calls advance the cycle
            // too. At 160 DrawBrummokEye takes over the counting.
            if (g.brummokEyeCycle < 160) g.brummokEyeCycle++;
            Steer(p, facingRight);
            Grow(p);
            Turn(p);
        }
        // Going from the claw down to the root moves each curl by one joint; the other direction
        // would copy the root's curl along the whole chain at once. A new root curl reaches the
        // claw eight calls later, which gives the whip.
        for (int j = 10 * p + 9; j >= 10 * p + 1; j--) g.brummokTentacleCurl(j) = g.brummokTentacleCurl(j - 1);
        // Layout changes the pen width when it draws the hit range, so it is restored afterwards.
        const int16_t pen = g.drawWidth;
        Layout(p, x, y, facingRight);
        g.drawWidth = pen;
        Draw(p, facingRight);
    }
    // Grinding covers both tentacles and runs once, on the call for tentacle 1, even before that
    // one is laid out. Call tentacle 0 first so that its segments are current.
    if (p == 1 && g.playerDeathTimer < 0) GrindTargets(facingRight);
}

Flag HitTestBrummokTentacles(float x, float y, Flag facingRight) {
    for (int p = 0; p <= 1; p++) {
        if (!Laid(p)) continue;
        for (int q = 0; q <= 9; q++) {
            const ChainSegment& s = Segment(p, q);
            if (WithinBox(x, y, ShownX(s.endX, facingRight), ShownY(s.endY), 240, 240)) return kTrue;
        }
    }
    return kFalse;
}

void UpdateBrummokTipShots(Flag facingRight) {
    // A lower level leaves shots in slots it no longer runs: they stop here.
    for (int i = std::max<int>(g.brummokLevel + 1, 0); i <= 4; i++)
        for (int j = 0; j <= 1; j++)
            if (InsideField(g.brummokTipShotX(i, j), g.brummokTipShotY(i, j))) ParkTipShot(i, j);
    // One launch per call at most, into the first free slot, so a volley leaves as a stream. A new
    // shot first moves on the next call.
    bool fired = false;
    for (int i = 0; i <= g.brummokLevel && i <= 4; i++)
        for (int j = 0; j <= 1; j++) {
            if (InsideField(g.brummokTipShotX(i, j), g.brummokTipShotY(i, j))) {
                MoveTipShot(i, j);
            } else if (!fired && g.endingFrames == -1 && g.brummokEyeCycle > 171 && TipShotUser()) {
                LaunchTipShot(i, j, facingRight);
                fired = true;
            }
        }
}

// The eye opens over 12 frames, stays open while weapon 2 is on or until
// its open time runs out, shuts over 10 frames and counts again.
void DrawBrummokEye(float x, float y, Flag facingRight, Flag weapon2) {
    if (!g.gameActive || g.brummokEyeCycle < 160) return;
    int16_t& cycle = g.brummokEyeCycle;
    int stage;
    if (cycle < 172) {
        cycle++;
        stage = RoundI((cycle - 160) / 3.0 + 1);
        // Cleared only while opening. Once the time has run out during shutting it stays run out,
        // so switching weapon 2 on cannot hold the eye again.
        g.brummokEyeOpenTime = 0;
    } else {
        if (!weapon2) g.brummokEyeOpenTime++;
        // The limit is 80 counted frames at level 0 and 20 at level 3.
        if (g.brummokEyeOpenTime <= 80 - 20 * g.brummokLevel) {
            stage = 5;
        } else {
            cycle++;
            // Must come before the restart below: cycle 182 gives 0.67, stage 1, whereas a cycle
            // set back to 160 would give 8, beyond the five stages.
            stage = RoundI(4 - (cycle - 172) / 3.0);
            // Level 0 restarts at 160 and reopens at once; level 4 restarts at 80, still enough to
            // keep tentacle 1 laid out.
            if (cycle >= 182) cycle = static_cast<int16_t>(160 - 20 * g.brummokLevel);
        }
    }
    LoadSpriteBuffers(16, 16, Pic(kImgbke, 2 * stage - 2), Pic(kImgbke, 2 * stage - 1), facingRight, kFalse, kFalse);
    DrawMaskedSprite(x, y, 16, 16, 16, 16, kFalse, 0, 0, kFalse);
}
