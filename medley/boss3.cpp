// The third medley boss: a jawed warship with an upper and a lower core
// behind plates and a centre core behind its long nose. It cruises at 3/4 or
// 1/4 of the field, then opens its jaws and arms wide while its laser fires
// between the jaws, closes them and switches its pattern.
#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "medley/boss_model.h"
#include "medley/medley.h"

namespace {

// Each frame the update puts the arm and jaw offsets back to rest, then lets movement, attack,
// cruise and height tracking act in that order; drawing also advances the opening and the death
// sequence. One step counter carries the attack: 1 or 2 cruises, 3 to 13 opens, 25 and up holds
// open, 24 down to 14 closes. Once the outer cores are gone, Hp(0) doubles as the countdown that
// blows up nose, jaws and hull in turn. The hit test uses the same offsets and plate checks as the
// drawing, so the two must change together.
constexpr int16_t kFullOpening = 35;

int32_t& Hp(int i) { return g.vantroxMk3Hp(i); }
bool AllCoresDead() { return Hp(0) <= 0 && Hp(1) <= 0 && Hp(2) <= 0; }
// Strictly below zero, unlike AllCoresDead: a core at exactly 0 is dead but not yet gone.
bool OuterCoresGone() { return Hp(0) < 0 && Hp(1) < 0; }

void Move() {
    float& x = g.vantroxMk3X;
    const float W = g.fieldWidth;
    // A laser in any stage, charging included, cuts the speed from 120 to 20.
    const float v = g.laserState(11) > 0 ? 20.0f : 120.0f;
    switch (g.vantroxMk3State) {
        case 0:
            g.vantroxMk3State = 1;
            break;
        case 1:
            // State 1 heads for the right place, state 2 for the left. A player beyond the current
            // goal flips the state, and the hatch is released only when MoveTowardHome returns
            // true.
            if (g.playerX > W * 3 / 4)
                g.vantroxMk3State = 2;
            else if (MoveTowardHome(x, W * 3 / 4, v))
                CloseOpenHatch();
            break;
        case 2:
            if (g.playerX < W / 4)
                g.vantroxMk3State = 1;
            else if (MoveTowardHome(x, W / 4, v))
                CloseOpenHatch();
            break;
        default:
            break;
    }
}

void ParkZigzagBolts() {
    for (int r = 0; r < 8; r++)
        for (int b = 0; b < 2; b++) {
            g.vantroxMk3ZigzagX(b, r) = ParkX();
            g.vantroxMk3ZigzagY(b, r) = ParkY();
            g.vantroxMk3ZigzagVx(b, r) = 0;
            g.vantroxMk3ZigzagVy(b, r) = 0;
        }
}

void StepAttack() {
    int16_t& step = g.vantroxMk3AttackStep;
    const float s = step;
    // The jaws move every second frame, or every frame once both outer cores are gone.
    const bool pace = EvenClock() || OuterCoresGone();
    if (step == 0) {
        step = 1;
    } else if (step >= 3 && step <= 13) {
        // This is 85 * (s - 3), and the jaw's is 140 * (s - 3): nothing at step 3, 850 and 1400 at
        // step 13. Those are the amounts the hold subtracts, so the jaws don't jump when it
        // begins.
        g.vantroxMk3ArmDy -= 85 * s - 255;
        g.vantroxMk3JawDy -= 140 * s - 420;
        if (pace) step++;
        // Jumps over 14 to 24, which belong to the closing run and would shut the jaws at once.
        if (step > 13) step = 25;
    } else if (step >= 14 && step <= 24) {
        g.vantroxMk3ArmDy -= 85 * s - 1190;
        g.vantroxMk3JawDy -= 140 * s - 1960;
        if (pace) step--;
        if (step <= 13) {
            ParkZigzagBolts();
            g.vantroxMk3AltPattern = g.vantroxMk3AltPattern ? kFalse : kTrue;
            // The same number serves as cruise step and movement state: left of 3/4 of the field
            // gives 2, otherwise 1.
            const int16_t side = g.vantroxMk3X < g.fieldWidth * 3 / 4 ? 2 : 1;
            step = side;
            g.vantroxMk3State = side;
            PlaySoundEffect(sndOgrumStep);
        }
    } else if (step >= 25) {
        g.vantroxMk3ArmDy -= 850;
        g.vantroxMk3JawDy -= 1400;
        step++;
        // The hold ends after step 100, or early when the laser reaches state 3, its last flight
        // stage. Step 24 then closes from the full offsets.
        if (step > 100 || g.laserState(11) == 3) step = 24;
    }
}

void Cruise() {
    int16_t& step = g.vantroxMk3AttackStep;
    if (step != 1 && step != 2) return;
    // Counting from 0, steps of 2 pass 72 after 37 frames and steps of 4 after 19, so the boss
    // attacks sooner in the left half.
    g.medleyBossTimer += g.vantroxMk3X < g.fieldWidth / 2 ? 4 : 2;
    if (g.medleyBossTimer > 72) {
        if (g.hatchState != 3) {
            g.medleyBossTimer = 0;
            step = 3;
        } else {
            g.medleyBossTimer = 73;  // waits for the hatch without running away
        }
    }
}

void Track() {
    if (g.medleyBossOpening != kFullOpening) return;
    const float y = g.vantroxMk3Y;
    if (y - 90 > g.playerY || g.playerY > y + 90)
        TrackPlayerHeight(y, 90, 30, 30);
    else
        g.medleyBossVy += g.playerY > y ? 30.0f : -30.0f;
    // The divided speed is stored back, so it carries into the next frame's tracking as well as
    // slowing this one.
    if (g.laserState(11) > 0 && (Hp(0) > 0 || Hp(1) > 0 || g.vantroxMk3AltPattern)) g.medleyBossVy /= 3;
    g.vantroxMk3Y += g.medleyBossVy;
}

// The side pieces' frame while the pattern flag is set.
int SidePieceFrame() {
    if (!g.vantroxMk3AltPattern) return 0;
    const int s = g.vantroxMk3AttackStep;
    // Steps 25 to 34 give frames 0 to 4, later hold steps stay on 3, and closing runs from 4 at
    // step 24 back to 0 at step 15.
    if (s >= 25 && s <= 34) return (s - 25) / 2;
    if (s > 34) return 3;
    if (s >= 15 && s <= 24) return (s - 15) / 2;
    return 0;
}

int StandingPlates(int32_t hp, int from) {
    int n = 0;
    for (int j = from; j <= 4; j++)
        if (PlateStands(hp, j)) n++;
    return n;
}

}  // namespace

void InitVantroxMk3() {
    for (int r = 0; r < 8; r++)
        for (int b = 0; b < 8; b++) {
            g.vantroxMk3BoltX(b, r) = ParkX();
            g.vantroxMk3BoltY(b, r) = ParkY();
            g.vantroxMk3BoltSpeed(b, r) = 0;
        }
    ParkZigzagBolts();
    g.vantroxMk3State = 0;
    g.vantroxMk3AttackStep = 0;
    g.vantroxMk3AltPattern = kTrue;
    g.vantroxMk3ArmDy = -800;
    g.vantroxMk3JawDy = -656;
    g.vantroxMk3LaserCharge = 0;
    g.laserState(11) = 0;
    // Already at the limit, so the first cruise frame passes 72 and the jaws open as soon as the
    // hatch allows.
    g.medleyBossTimer = 72;
    SetUpMedleyBoss(g.vantroxMk3Hp.v, 3, true, g.vantroxMk3X, g.vantroxMk3Y);
}

void UpdateVantroxMk3() {
    if (AllCoresDead()) {
        // Killed before it reached its place: let the hatch go so the
        // countdown can finish and the stage advance.
        CloseOpenHatch();
        return;
    }
    // StepAttack subtracts a full offset for its step, not a change since the last frame. Without
    // this reset the arms and jaws would drift further out every frame.
    g.vantroxMk3ArmDy = -800;
    g.vantroxMk3JawDy = -656;
    Move();
    StepAttack();
    Cruise();
    Track();
}

void DrawVantroxMk3() {
    const float x = g.vantroxMk3X, y = g.vantroxMk3Y;
    const float R = g.vantroxMk3ArmDy, J = g.vantroxMk3JawDy;
    int32_t& core0 = Hp(0);
    // The offsets are negative, so pass 0 puts the arm above the centre and pass 1 mirrors it
    // below. The side piece uses +840 and so lies on the opposite side, which is why its flip flag
    // is reversed.
    for (int i = 0; i <= 1; i++) {
        const float s = i == 0 ? 1.0f : -1.0f;
        if (core0 >= -10) {
            DrawBossSprite(kImgvm3a, 0, 1, x - 480, y + s * R, 32, 28, i == 0 ? kFalse : kTrue);
            const int a = SidePieceFrame();
            DrawBossSprite(kImgvm3cn, 2 * a, 2 * a + 1, x - 1660, y + 840 * s, 13, 13, i == 0 ? kTrue : kFalse);
        } else if (core0 >= -14) {
            DrawExplosion(static_cast<int16_t>(core0 + 14), x - 480, y + s * R, kFalse, 80, 80);
        }
    }
    if (core0 < -10) {
        if (core0 >= -14) {
            DrawExplosion(static_cast<int16_t>(core0 + 14), x - 240, y, kFalse, 156, 156);
            // Hp(0) runs from -11 to -14 here, one count every second frame, giving explosion
            // frames 3 to 0. The arms above read the same count before it drops.
            if (EvenClock()) core0--;
        } else {
            // The stage advances only when the hatch state is -1; until then the finished wreck
            // draws nothing.
            if (g.hatchState == -1) g.medleyStage++;
            return;
        }
    } else {
        DrawBossSprite(kImgvm3, 0, 1, x, y, 128, 89, kFalse);
    }
    if (core0 >= -2 || Hp(1) >= -2) {
        DrawBossSprite(kImgvm3n, 0, 1, x - 1640, y, 84, 18, kFalse);
    } else if (core0 >= -6 && core0 <= -3) {
        DrawExplosion(static_cast<int16_t>(core0 + 6), x - 1900, y, kFalse, 80, 80);
        // The nose goes once both outer cores are below -2, even if the centre core lives. The
        // count then rests at -7 until that core is finished too.
        if (EvenClock()) core0--;
    }
    // Track and the hit test depend on this opening, so drawing must run for the boss to follow
    // the player.
    StepOpening(kFullOpening);
    for (int j = 1; j <= 4; j++) {
        const int pic = j == 1 ? 2 : 0;
        const float w = j == 1 ? 4 : 2, h = j == 1 ? 4 : 8;
        const float fj = static_cast<float>(j);
        if (PlateStands(Hp(0), j)) DrawBossSprite(kImgvm3p, pic, pic + 1, x - 860 - 180 * fj, y - 360, w, h, kFalse);
        if (PlateStands(Hp(1), j)) DrawBossSprite(kImgvm3p, pic, pic + 1, x - 860 - 180 * fj, y + 360, w, h, kFalse);
        if (PlateStands(Hp(2), j)) {
            DrawBossSprite(kImgvm3p, pic, pic + 1, x - 20 + 180 * fj, y, w, h, kFalse);
            // With the nose gone, the centre core's plates are also shown on its left, under the
            // same plate checks.
            if (core0 < -6 && Hp(1) < -2) DrawBossSprite(kImgvm3p, 0, 1, x - 750 - 210 * fj, y, 2, 8, kFalse);
        }
    }
    if (Hp(2) > g.medleyBossMaxHp / 2 && core0 < -2 && Hp(1) < -2)
        DrawBossSprite(kImgvm3p, 2, 3, x - 440, y, 4, 4, kFalse);
    const float coreX[3] = {x - 670, x - 670, x - 180};
    const float coreY[3] = {y - 360, y + 360, y};
    const float blastY[3] = {y - 350, y + 350, y};
    for (int i = 0; i < 3; i++) {
        if (Hp(i) > 0)
            DrawBossSprite(kImgvm3cr, CorePictureFrame(), 0, coreX[i], coreY[i], 14, 14, kFalse);
        else
            StepCoreExplosion(Hp(i), coreX[i], blastY[i]);
    }
    for (int i = 0; i <= 1; i++) {
        const float s = i == 0 ? 1.0f : -1.0f;
        if (core0 >= -6 || Hp(1) >= -2 || Hp(2) >= -2) {
            DrawBossSprite(kImgvm3f, 0, 1, x + 140, y + s * J, 173, 44, i == 0 ? kFalse : kTrue);
        } else if (core0 >= -10 && core0 <= -7) {
            const int16_t f = static_cast<int16_t>(core0 + 10);
            DrawExplosion(f, x - 1960, y + s * J, kFalse, 80, 80);
            DrawExplosion(f, x + 1480, y + s * (J + 200), kFalse, 80, 80);
            DrawExplosion(f, x - 240, y + s * (J - 200), kFalse, 80, 80);
            // Counts down only after the second pass, so both halves show the same explosion
            // frame.
            if (i == 1 && EvenClock()) core0--;
        }
    }
}

Flag HitTestVantroxMk3(float px, float py, int16_t damage) {
    const float x = g.vantroxMk3X, y = g.vantroxMk3Y;
    if (x > g.fieldWidth) return kFalse;
    const float J = g.vantroxMk3JawDy, R = g.vantroxMk3ArmDy;
    struct Row {
        float left, right, p, q;
    };
    BossBox boxes[31];
    int n = 0;
    for (int i = 0; i <= 1; i++) {
        const int32_t hp = Hp(i);
        // Standing plates stretch the outer core's box to the left: all four add 220 + 3 * 172 =
        // 736, so it starts at x - 1696 instead of x - 960.
        const float widen = (PlateStands(hp, 1) ? 220.0f : 0.0f) + 172.0f * static_cast<float>(StandingPlates(hp, 2));
        // Box 14 down to box 0 of the upper part; the lower part mirrors it.
        const Row rows[15] = {
            {x + 1200, x + 2220, J + 10, J + 360}, {x + 300, x + 2700, J + 360, J + 640},
            {x, x + 1200, J - 300, J + 440},       {x - 2460, x - 720, J - 130, J + 364},
            {x - 2025, x - 720, J - 530, J + 440}, {x - 720, x, J - 664, J + 440},
            {x - 840, x - 120, R + 30, R + 450},   {x - 1590, x, 960, 1200},
            {x - 1440, x - 450, 570, 960},         {x - 1920, x - 450, 450, 570},
            {x + 960, x + 1920, 180, 720},         {x - 450, x + 960, 180, 960},
            {x - 2850, x - 2400, -60, 15},         {x - 2400, x - 480, -225, 15},
            {x - 960 - widen, x - 480, -480, -210},
        };
        for (int b = 0; b < 15; b++) {
            if ((b == 12 || b == 13) && Hp(0) < -6) continue;  // the nose is gone
            const Row& r = rows[b];
            const int core = b == 14 ? i : -1;
            // Mirroring swaps p and q as well as their signs, keeping the smaller y first.
            boxes[n++] = i == 0 ? BossBox{r.left, r.right, y + r.p, y + r.q, core}
                                : BossBox{r.left, r.right, y - r.q, y - r.p, core};
        }
    }
    const int32_t hp2 = Hp(2);
    // The centre core's plates widen its box both ways: with all four standing it spans x - 1670
    // to x + 712, with none x - 510 to x + 120.
    const float left = x - 510 - (PlateStands(hp2, 1) ? 560.0f : 0.0f) - 200.0f * static_cast<float>(StandingPlates(hp2, 2));
    const float right = x + 120 + 148.0f * static_cast<float>(StandingPlates(hp2, 1));
    boxes[n++] = BossBox{left, right, y - 180, y + 180, 2};
    // Damage factors by core: the outer two count double, the centre one single.
    static const int kMultiplier[3] = {2, 2, 1};
    return TestBossBoxes(boxes, n, px, py, damage, g.vantroxMk3Hp.v, kFullOpening, kMultiplier);
}
