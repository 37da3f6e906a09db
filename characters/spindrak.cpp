// SPINDRAK: four jointed arms turning around a point ahead of the body.
// Weapon 1 sets the sense of turning, weapon 2 how tightly the arms curl;
// every joint grinds what it touches. One arm state serves the player, the
// extra option's option and the rush opponent.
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
#include "stages/stages.h"

namespace {

// Simulates and draws the four arms, then lets them do damage. UpdateSpindrakArms steers curl,
// spin and angle, lays the segments out from them, and only then draws and tests, since both read
// the segments just written. HitTestSpindrakArms answers other code's questions from the last
// layout. Segments are stored arm after arm at index i * L + m, so layout and readers must see the
// same arm length.
constexpr int32_t kBlue = 0xFF0000;

// The arms are kept around the unshifted centre and shifted ahead when
// drawn, tested or fired from.
float FacingShift(Flag facingRight) { return facingRight ? 240.0f : -240.0f; }

int ArmLength() {
    // The limit of 20 keeps the highest index at 3 * 20 + 19 = 79. With 0 the arm loops do
    // nothing.
    const int L = g.spindrakArmLength;
    return L < 0 ? 0 : (L > 20 ? 20 : L);
}

// Does not snap to the target: with step 2, a value of 3 heading for 4 goes to 5 and then back to
// 3. An even curl lands exactly on 4 or -4.
float StepToward(float v, float target, float step) {
    if (v > target) return v - step;
    if (v < target) return v + step;
    return v;
}

void Steer(Flag weapon1, Flag weapon2) {
    float& curl = g.spindrakCurl;
    // Weapon 2 pulls the curl to 4 degrees per joint, nearly straight; without it the arms wind up
    // to 48. Weapon 1 picks the sign in both cases.
    if (weapon2)
        curl = StepToward(curl, weapon1 ? -4.0f : 4.0f, 2);
    else if (weapon1 && curl > -48)
        curl -= 2;
    else if (!weapon1 && curl < 48)
        curl += 2;
    float& spin = g.spindrakSpin;
    if (weapon1 && spin > -4) spin -= 1;
    if (!weapon1 && spin < 4) spin += 1;
    // Adding 360 keeps the sum positive when spinning backwards: 2 + 360 - 4 = 358, and the
    // remainder stays 358.
    g.spindrakAngle = static_cast<float>(VbMod(RoundEven(g.spindrakAngle + 360 + spin), 360));
}

// The rush opponent fires one aimed shot from each tip while its arms are
// nearly straight, once every 360 phase steps.
bool OpponentFires() {
    return g.bossRushActive && std::fabs(g.spindrakCurl) <= 4 && VbMod(g.rivalPhaseCounter, 360) == 180;
}

void LayOut(float x, float y, float s) {
    const int L = ArmLength();
    const float len = 10 * g.spindrakSegmentScale;
    for (int i = 0; i <= 3; i++) {
        for (int m = 0; m < L; m++) {
            ChainSegment& seg = g.spindrakArmSegments(i * L + m);
            // Each joint turns by one more curl than the last, and the arms stand 90 degrees
            // apart. At angle 0 and curl 4, arm 1 begins at 90 degrees and its next segment points
            // to 86.
            const float a = (g.spindrakAngle - static_cast<float>(m) * g.spindrakCurl + 90.0f * i) * g.degToRad;
            if (m == 0) {
                seg.startX = x;
                seg.startY = y;
            } else {
                // Continues from the end of the previous segment, so m has to run upwards.
                seg.startX = g.spindrakArmSegments(i * L + m - 1).endX;
                seg.startY = g.spindrakArmSegments(i * L + m - 1).endY;
            }
            seg.endX = seg.startX + len * std::cos(a);
            seg.endY = seg.startY + len * std::sin(a);
            // The opponent's last segment gets no box, in line with the contact tests against the
            // player's side, which leave it out too.
            const bool lastOfOpponent = g.bossRushActive && m == L - 1;
            if (g.showHitRange && !lastOfOpponent)
                DrawChainPoint(seg.startX + s, seg.startY, seg.endX + s, seg.endY, 240, kBlue);
        }
        if (L > 0 && OpponentFires()) {
            const ChainSegment& tip = g.spindrakArmSegments(i * L + L - 1);
            UpdateAimedShots(static_cast<int16_t>(i), kTrue, tip.endX + s, tip.endY);
            PlaySoundEffect(sndShot);
        }
    }
}

struct SpriteFrame {
    int frame;
    Flag flipX, flipY;
};

// The sprite for a direction in degrees: nine drawn directions, the rest
// mirrored.
SpriteFrame FrameForAngle(int32_t A) {
    // The loop also brings a negative angle into range, as a strongly curled arm can produce one.
    double a = A - 22.5;
    while (a < 0) a += 360;
    if (a > 354.75) return {16, kFalse, kFalse};
    // Sectors are 11.25 degrees wide and numbered from 0. For A = 0, a is 337.5 and n is 30,
    // giving frame 14 unflipped; for A = 90, a is 67.5 and n is 6, giving frame 2 flipped both
    // ways.
    const int n = static_cast<int>(std::floor((a + 6) / 11.25));
    static const int kFlipY[6] = {14, 12, 10, 8, 6, 4};
    static const int kBoth[10] = {2, 0, 2, 4, 6, 8, 10, 12, 14, 16};
    static const int kFlipX[8] = {14, 12, 10, 8, 6, 4, 2, 0};
    static const int kNone[8] = {2, 4, 6, 8, 10, 12, 14, 16};
    if (n <= 5) return {kFlipY[n], kFalse, kTrue};
    if (n <= 15) return {kBoth[n - 6], kTrue, kTrue};
    if (n <= 23) return {kFlipX[n - 16], kTrue, kFalse};
    if (n <= 31) return {kNone[n - 24], kFalse, kFalse};
    // Sector 32 does occur: A = 17 gives a = 354.5, just under the early exit, and gets the same
    // picture.
    return {16, kFalse, kFalse};
}

// Tip first, then the inner segments over it; the root segment has no sprite.
void Draw(Flag facingRight) {
    const int L = ArmLength();
    // The segments are stored unshifted, so the facing goes into the sprite offset: -2 facing
    // right, 34 facing left.
    const float offX = facingRight ? 16.0f - 18.0f : 16.0f + 18.0f;
    for (int i = 0; i <= 3; i++) {
        for (int m = L - 1; m >= 1; m--) {
            const double turn = g.spindrakAngle + 90.0 * i - m * g.spindrakCurl * 18.0 / 19.0;
            SpriteFrame f = FrameForAngle(VbMod(RoundEven(turn), 360));
            Sheet sheet = kImgspa;
            if (m == L - 1) {
                sheet = kImgspn;
                f.frame = f.frame / 4 * 2;  // 0,2 -> 0; 4,6 -> 2; ... 16 -> 8
            }
            LoadSpriteBuffers(16, 16, Pic(sheet, f.frame), Pic(sheet, f.frame + 1), f.flipX, f.flipY, kFalse);
            const ChainSegment& seg = g.spindrakArmSegments(i * L + m);
            DrawMaskedSprite(seg.startX, seg.startY, offX, 16, 16, 16, kFalse, 0, 0, kFalse);
        }
    }
}

// Straight arms hit hardest: 4 up to a curl of 4, 1 when fully wound at 48, and 2 between.
int16_t CurlDamage() {
    const float c = std::fabs(g.spindrakCurl);
    if (c >= 48) return 1;
    if (c <= 4) return 4;
    return 2;
}

void Hit(float s) {
    const int L = ArmLength();
    const int16_t d = CurlDamage();
    for (int k = 0; k <= g.lastDragonSlot; k++) {
        // Runs over all joints of the four arms as one list. Nothing stops an arm, so several
        // joints on one head each deal damage in the same frame.
        for (int j = 0; j < 4 * L; j++) {
            const float px = g.spindrakArmSegments(j).endX + s, py = g.spindrakArmSegments(j).endY;
            if (HitDragonHead(k, px, py, 480, 480)) ApplyDamage(static_cast<int16_t>(k), px, py, d);
            HitDragonBody(k, px, py, 240, 240, px, py);
        }
    }
    const auto bossDamage = static_cast<int16_t>(3 * d);
    for (int i = 0; i <= 3; i++) {
        for (int m = 0; m < L; m++) {
            const ChainSegment& seg = g.spindrakArmSegments(i * L + m);
            const float px = seg.endX + s, py = seg.endY;
            HitChainScenery(px, py, d, false, d);
            // The first medley boss is tested at the segment's start.
            if (g.medleyStage == 1)
                HitMedleyBoss(seg.startX + s, seg.startY, bossDamage, false);
            else
                HitMedleyBoss(px, py, bossDamage, false);
            // In the rush these arms are the opponent's and kill on contact, except for the
            // outermost segment.
            if (g.bossRushActive && m < L - 1 && WithinBox(g.playerX, g.playerY, px, py, 240, 240)) KillPlayer();
        }
    }
}

}  // namespace

void UpdateSpindrakArms(float x, float y, Flag facingRight, Flag weapon1, Flag weapon2) {
    const float s = FacingShift(facingRight);
    // Outside the rush the arms stop turning once the player is dying, but are still laid out and
    // drawn. In the rush they keep turning, while the hit tests below stop in both cases.
    if (g.bossRushActive || g.playerDeathTimer < 0) Steer(weapon1, weapon2);
    LayOut(x, y, s);
    Draw(facingRight);
    if (g.playerDeathTimer < 0) Hit(s);
}

Flag HitTestSpindrakArms(float x, float y, Flag facingRight) {
    const float s = FacingShift(facingRight);
    const int L = ArmLength();
    // With a length of 0 or 1 there is no segment to test, and the answer is false.
    for (int i = 0; i <= 3; i++)
        for (int m = 0; m < L - 1; m++) {
            const ChainSegment& seg = g.spindrakArmSegments(i * L + m);
            if (WithinBox(seg.endX + s, seg.endY, x, y, 240, 240)) return kTrue;
        }
    return kFalse;
}
