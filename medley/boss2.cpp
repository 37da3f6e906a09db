// The second medley boss: two cores behind wall plates and a jointed arm on
// each side that unfolds, holds open and folds again. It holds at 3/4 of
// the field and moves to 1/4 while the player is behind it.
#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "medley/boss_model.h"
#include "medley/medley.h"

namespace {

// Runs a boss with two cores and two arms. An update moves the body, lets FlyOpen start the arms,
// then has StepArm turn each arm's step into picture frames and joint offsets. Drawing and
// hit-testing read those offsets through ArmOf, so an update has to come before either. States 2
// and 3 send the boss to 3/4 and 1/4 of the field. Core 0's hit points, once below -2, also count
// out the death, first of the arms and then of the hull.
constexpr int16_t kFullOpening = 34;

bool CoreLives(int i) { return g.vantroxMk2Hp(i) > 0; }
bool AnyCoreLives() { return CoreLives(0) || CoreLives(1); }

void MoveBoss2() {
    float& x = g.vantroxMk2X;
    const float W = g.fieldWidth;
    switch (g.vantroxMk2State) {
        case 0:
            g.vantroxMk2State = 2;
            break;
        case 2:
            if (!AnyCoreLives()) {
                CloseOpenHatch();
            } else if (g.playerX > W * 3 / 4) {
                // The branches exclude each other, so a call that changes the state does not move
                // the boss sideways.
                g.vantroxMk2State = 3;
            } else if (MoveTowardHome(x, W * 3 / 4)) {
                CloseOpenHatch();
            }
            break;
        case 3:
            if (!AnyCoreLives()) {
                CloseOpenHatch();
            } else if (g.playerX < W * 3 / 4) {
                g.vantroxMk2State = 2;
            } else if (MoveTowardHome(x, W / 4)) {
                CloseOpenHatch();
            }
            break;
        default:
            break;
    }
}

void FlyOpen() {
    if (g.medleyBossOpening != kFullOpening || !AnyCoreLives()) return;
    TrackPlayerHeight(g.vantroxMk2Y, 240, 30, 30);
    // A step below 3 means folded. The timer gains 2 per call and fires above 36, so from 0 the
    // arms start on the 19th counted call.
    const bool folded = g.vantroxMk2ArmStep(0) < 3 || g.vantroxMk2ArmStep(1) < 3;
    if (g.laserState(11) == 0 && folded && g.vantroxMk2State == 2 && g.vantroxMk2X - 120 <= g.fieldWidth * 3 / 4) {
        g.medleyBossTimer += 2;
        if (g.medleyBossTimer > 36) {
            g.medleyBossTimer = 0;
            for (int i = 0; i <= 1; i++)
                if (CoreLives(i) && g.vantroxMk2ArmStep(i) < 3) g.vantroxMk2ArmStep(i) = 3;
        }
    }
    g.vantroxMk2Y += g.medleyBossVy;
}

// One side's arm: its step, picture frames and joint offsets (upper side's
// orientation; the lower side mirrors every y).
void StepArm(int i) {
    // s keeps the step as it was on entry: the slide offsets below use s, while the picture frames
    // use the advanced step.
    const int16_t s = g.vantroxMk2ArmStep(i);
    int16_t& step = g.vantroxMk2ArmStep(i);
    int16_t& segFrame = g.vantroxMk2SegmentFrame(i);
    int16_t& midFrame = g.vantroxMk2MiddleFrame(i);
    // The offsets start from the folded pose on each call, so nothing accumulates and a dead arm,
    // whose step and frames stand still, holds its pose.
    float sx = 600, sy = -860, mx = -980, my = 260, cx = -940, cy = 100;
    const bool lives = CoreLives(i);
    const int16_t pace = CoreLives(1 - i) ? 1 : 2;  // a lone arm moves twice as fast
    // Unfolding slides the segment 12 per step, from 0 at step 3 to 144 at step 15. Thirteen calls
    // at pace 1, or seven at pace 2, pass 15 and jump to the hold.
    if (s >= 3 && s <= 15) {
        sx += 12.0f * s - 36;
        sy -= 12.0f * s - 36;
        if (lives) {
            step = static_cast<int16_t>(step + pace);
            segFrame = midFrame = static_cast<int16_t>(VbIntDiv(step - 3, 4));
            if (step > 15) step = 29;
        }
    } else if (s >= 29) {
        // The hold keeps the full 144 through steps 29 to 36, eight calls, then enters the fold at
        // 28. It has to be tested before the fold branch, whose s >= 17 would take these steps as
        // well.
        sx += 144;
        sy -= 144;
        if (lives) {
            segFrame = 3;
            midFrame = 2;
            step++;
            if (step > 36) step = 28;
        }
    } else if (s >= 17) {
        sx += 12.0f * s - 204;
        sy -= 12.0f * s - 204;
        if (lives) {
            step = static_cast<int16_t>(step - pace);
            // Truncation toward zero matters at the end of the fold: step 16 gives -1 / 4, which
            // is frame 0 and not -1.
            segFrame = midFrame = static_cast<int16_t>(VbIntDiv(step - 17, 4));
            if (step < 17) {
                PlaySoundEffect(sndOgrumStep);
                // Step 2 counts as folded, so FlyOpen can start the next cycle, and state 2 calls
                // the boss back toward 3/4.
                step = 2;
                g.vantroxMk2State = 2;
            }
        }
    }
    if (segFrame == 1) {
        sy -= 90;
        mx += 30;
        my -= 120;
    } else if (segFrame == 2) {
        sx += 30;
        sy -= 180;
        mx += 60;
        my -= 240;
    } else if (segFrame >= 3) {
        sx += 30;
        sy -= 270;
        mx += 180;
        my -= 270;
        segFrame = 3;
    }
    if (midFrame == 1) {
        mx += 90;
        my -= 210;
        cx -= 180;
    } else if (midFrame >= 2) {
        // Unfolding can yield 3 here, one past the last entry of kMiddleSize; the clamp keeps
        // DrawArm inside that table.
        midFrame = 2;
        mx += 60;
        my -= 330;
        cx -= 120;
        cy -= 90;
    }
    g.vantroxMk2ArmSegmentDx(i) = sx;
    g.vantroxMk2ArmSegmentDy(i) = sy;
    g.vantroxMk2ArmMiddleDx(i) = mx;
    g.vantroxMk2ArmMiddleDy(i) = my;
    g.vantroxMk2ArmClawDx(i) = cx;
    g.vantroxMk2ArmClawDy(i) = cy;
}

// The three joint points of side i from the centre, in the side's own y.
struct ArmPoints {
    float sx, sy, mx, my, cx, cy;
};
// Adds the offsets along the chain, segment to middle to claw. The folded pose with both frames 0
// gives (600, -860), (-380, -600) and (-1320, -500).
ArmPoints ArmOf(int i) {
    ArmPoints a;
    a.sx = g.vantroxMk2ArmSegmentDx(i);
    a.sy = g.vantroxMk2ArmSegmentDy(i);
    a.mx = a.sx + g.vantroxMk2ArmMiddleDx(i);
    a.my = a.sy + g.vantroxMk2ArmMiddleDy(i);
    a.cx = a.mx + g.vantroxMk2ArmClawDx(i);
    a.cy = a.my + g.vantroxMk2ArmClawDy(i);
    return a;
}

// Picture sizes of the arm's segment and middle piece frames, game pixels.
constexpr float kSegmentSize[4][2] = {{34, 19}, {33, 24}, {31, 25}, {31, 26}};
constexpr float kMiddleSize[3][2] = {{50, 39}, {58, 33}, {64, 28}};

void DrawArm(int i, float x, float y) {
    const float s = i == 0 ? 1.0f : -1.0f;
    const Flag flip = i == 0 ? kFalse : kTrue;
    const ArmPoints a = ArmOf(i);
    const int sf = g.vantroxMk2SegmentFrame(i), mf = g.vantroxMk2MiddleFrame(i);
    DrawBossSprite(kImgvm2s, 2 * sf, 2 * sf + 1, x + a.sx, y + s * a.sy, kSegmentSize[sf][0], kSegmentSize[sf][1],
                   flip);
    DrawBossSprite(kImgvm2a, 2 * mf, 2 * mf + 1, x + a.mx, y + s * a.my, kMiddleSize[mf][0], kMiddleSize[mf][1],
                   flip);
    DrawBossSprite(kImgvm2c, 0, 1, x + a.cx, y + s * a.cy, 58, 18, flip);
}

void ExplodeArm(int i, float x, float y) {
    const float s = i == 0 ? 1.0f : -1.0f;
    const ArmPoints a = ArmOf(i);
    // Both arms take their frame from core 0, where -3 gives 3 and -6 gives 0. Size 80 is under
    // 96, so frame 3 brings the small explosion sound.
    const int16_t frame = static_cast<int16_t>(g.vantroxMk2Hp(0) + 6);
    DrawExplosion(frame, x + a.sx, y + s * a.sy, kFalse, 80, 80);
    DrawExplosion(frame, x + a.mx, y + s * a.my, kFalse, 80, 80);
    DrawExplosion(frame, x + a.cx, y + s * a.cy, kFalse, 80, 80);
}

// The flame sets by this frame's move: 0 set A, 8 set B.
void FlameSets(int& upper, int& lower) {
    // Compares the position with the one saved at the start of the update. Sideways movement
    // decides first; the two sides differ only in a purely vertical move.
    const float x = g.vantroxMk2X, y = g.vantroxMk2Y, px = g.vantroxMk2PrevX, py = g.vantroxMk2PrevY;
    if (x < px) {
        upper = lower = 0;
    } else if (x > px) {
        upper = lower = 8;
    } else if (y < py) {
        upper = 8;
        lower = 0;
    } else if (y > py) {
        upper = 0;
        lower = 8;
    } else {
        upper = lower = 8;
    }
}

}  // namespace

void InitVantroxMk2() {
    for (int r = 0; r < 3; r++)
        for (int b = 0; b < 14; b++) {
            g.vantroxMk2BoltX(b, r) = ParkX();
            g.vantroxMk2BoltY(b, r) = ParkY();
        }
    g.vantroxMk2BoltSpeed = 0;
    g.vantroxMk2FlameFrame = 0;
    for (int i = 0; i <= 1; i++) {
        g.vantroxMk2ArmStep(i) = 0;
        g.vantroxMk2SegmentFrame(i) = 0;
        g.vantroxMk2MiddleFrame(i) = 0;
    }
    g.vantroxMk2State = 0;
    g.medleyBossTimer = 0;
    SetUpMedleyBoss(g.vantroxMk2Hp.v, 2, false, g.vantroxMk2X, g.vantroxMk2Y);
}

void UpdateVantroxMk2() {
    g.vantroxMk2FlameFrame = static_cast<int16_t>((g.vantroxMk2FlameFrame + 1) % 4);
    // Saved before MoveBoss2 and FlyOpen change the position, since FlameSets reads the move from
    // the difference.
    g.vantroxMk2PrevX = g.vantroxMk2X;
    g.vantroxMk2PrevY = g.vantroxMk2Y;
    MoveBoss2();
    FlyOpen();
    StepArm(0);
    StepArm(1);
}

void DrawVantroxMk2() {
    const float x = g.vantroxMk2X, y = g.vantroxMk2Y;
    int32_t& core0 = g.vantroxMk2Hp(0);
    for (int j = 1; j <= 4; j++) {
        const float px = x - 140 - 94 * static_cast<float>(j);
        if (PlateStands(g.vantroxMk2Hp(0), j)) DrawBossSprite(kImgvm2p, 0, 1, px, y - 420, 2, 10, kFalse);
        if (PlateStands(g.vantroxMk2Hp(1), j)) DrawBossSprite(kImgvm2p, 0, 1, px, y + 420, 2, 10, kFalse);
    }
    // Values -7 to -10 are frames 3 to 0 of the hull explosion. From -11 on the function returns
    // here, raising the stage if hatchState is -1.
    if (core0 < -6) {
        if (core0 >= -10) {
            DrawExplosion(static_cast<int16_t>(core0 + 10), x + 400, y, kFalse, 156, 156);
            if (EvenClock()) core0--;
        } else {
            if (g.hatchState == -1) g.medleyStage++;
            return;
        }
    } else {
        DrawBossSprite(kImgvm2, 0, 1, x, y, 122, 76, kFalse);
    }
    if (AnyCoreLives()) {
        int upper = 8, lower = 8;
        FlameSets(upper, lower);
        const int f = 2 * g.vantroxMk2FlameFrame;
        DrawBossSprite(kImgvm2fl, upper + f, upper + f + 1, x + 1800, y - 1120, 30, 30, kTrue);
        DrawBossSprite(kImgvm2fl, lower + f, lower + f + 1, x + 1800, y + 1100, 30, 30, kFalse);
    }
    StepOpening(kFullOpening);
    bool armExploded = false;
    for (int i = 0; i <= 1; i++) {
        const float s = i == 0 ? 1.0f : -1.0f;
        int32_t& hp = g.vantroxMk2Hp(i);
        if (hp > 0)
            DrawBossSprite(kImgvm2cr, CorePictureFrame(), 0, x + 30, y - 420 * s, 12, 12, kFalse);
        else
            StepCoreExplosion(hp, x + 30, y - 420 * s);
        armExploded = false;
        // The arms stay whole until both cores are below -2, then explode while core 0 goes from
        // -3 to -6.
        if (g.vantroxMk2Hp(0) >= -2 || g.vantroxMk2Hp(1) >= -2) {
            DrawArm(i, x, y);
        } else if (core0 >= -6 && core0 <= -3) {
            ExplodeArm(i, x, y);
            armExploded = true;
        }
    }
    // Counted after the loop so that one even clock lowers the shared counter once and not once
    // per arm; at -7 the hull explosion takes over.
    if (armExploded && EvenClock()) core0--;
}

Flag HitTestVantroxMk2(float px, float py, int16_t damage) {
    if (g.showHitRange) g.drawWidth = 1;
    const float x = g.vantroxMk2X, y = g.vantroxMk2Y;
    if (x > g.fieldWidth) return kFalse;
    // Eleven boxes a side; the lambdas append without a bounds check, so a box added below needs
    // room here.
    BossBox boxes[22];
    int n = 0;
    for (int i = 0; i <= 1; i++) {
        // A body box between inner and outer distance from the centre line.
        auto body = [&](float left, float right, float inner, float outer, int core) {
            boxes[n++] = i == 0 ? BossBox{x + left, x + right, y - outer, y - inner, core}
                                : BossBox{x + left, x + right, y + inner, y + outer, core};
        };
        // An arm box from a joint point's dy, a and b in the upper side's sense.
        auto arm = [&](float jx, float jy, float left, float right, float a, float b) {
            // The lower side negates jy, a and b, which makes b the top edge. With jy -500, a -225
            // and b -75, the upper box runs from y - 725 to y - 575 and the lower from y + 575 to
            // y + 725.
            boxes[n++] = i == 0 ? BossBox{x + jx + left, x + jx + right, y + jy + a, y + jy + b, -1}
                                : BossBox{x + jx + left, x + jx + right, y - jy - b, y - jy - a, -1};
        };
        const ArmPoints a = ArmOf(i);
        body(-630, 150, 600, 750, -1);
        body(-630, 150, 150, 225, -1);
        body(150, 1800, -15, 900, -1);
        body(-1800, 150, -15, 150, -1);
        arm(a.cx, a.cy, -300, 1050, -225, -75);
        arm(a.cx, a.cy, -750, 1050, -75, 75);
        arm(a.cx, a.cy, -900, 1050, 75, 225);
        arm(a.cx, a.cy, -75, 1050, 225, 375);
        arm(a.mx, a.my, -300, 825, -525, 75);
        arm(a.sx, a.sy, -450, 450, -300, 375);
        int plates = 0;
        for (int j = 1; j <= 4; j++)
            if (PlateStands(g.vantroxMk2Hp(i), j)) plates++;
        // Each standing plate moves the left edge of the core box out by 100, so four plates put
        // it at x - 640.
        body(-240 - 100 * static_cast<float>(plates), 240, 180, 630, i);
    }
    static const int kMultiplier[2] = {1, 1};
    return TestBossBoxes(boxes, n, px, py, damage, g.vantroxMk2Hp.v, kFullOpening, kMultiplier);
}
