// The first medley boss: a one-core battleship that holds at 3/4 of the
// field, drifts after a player who gets behind it, and charges to 1/4 and
// back at intervals. It draws itself in its movement routine.
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "medley/boss_model.h"
#include "medley/medley.h"

namespace {

// Moves, draws and hit-tests a boss with one core. State 0 leads to 2, the stay near 3/4 of the
// field, which alternates with 1, the charge: FlyOpen starts a charge and MoveBoss1 ends it.
// MoveBoss1 runs first in an update, so a charge begun in FlyOpen moves x from the next update on.
// The core's hit points also time the death, with -3 to -6 as the frames of the final explosion.
constexpr int16_t kFullOpening = 34;

void MoveBoss1() {
    float& x = g.vantroxMk1X;
    float& y = g.vantroxMk1Y;
    const float home = g.fieldWidth * 3 / 4;
    if (g.vantroxMk1State == 0) {
        g.vantroxMk1State = 2;
        return;
    }
    if (g.vantroxMk1Hp(0) <= 0) {
        CloseOpenHatch();  // killed on its way in or during a charge: it stops where it is
        return;
    }
    if (g.vantroxMk1State == 2) {
        if (g.playerX > x) {
            x += 60;
            // The slack of 60 on both sides keeps the boss from swinging about the player's
            // height: at y 3000 it moves up only for a player above 2940.
            if (y - 60 > g.playerY)
                y -= 60;
            else if (g.playerY > y + 60)
                y += 60;
        } else if (MoveTowardHome(x, home)) {
            CloseOpenHatch();
        }
        return;
    }
    if (g.vantroxMk1State == 1) {
        // The test looks one step ahead, so a charge does not cross the quarter line: with the
        // line at 2400, x 2500 ends it without moving.
        if (x - 120 > g.fieldWidth / 4)
            x -= 120;
        else
            g.vantroxMk1State = 2;
    }
}

void FlyOpen() {
    if (g.medleyBossOpening != kFullOpening || g.vantroxMk1Hp(0) <= 0) return;
    TrackPlayerHeight(g.vantroxMk1Y, 480, 60, 120);
    if (g.vantroxMk1State == 2 && g.vantroxMk1X + 120 > g.fieldWidth * 3 / 4) {
        g.medleyBossTimer++;
        // Counted from 0, the charge comes on the 109th call; away from home the count pauses and
        // does not start over.
        if (g.medleyBossTimer > 108) {
            g.medleyBossTimer = 0;
            g.vantroxMk1State = 1;
        }
    }
    if (g.vantroxMk1State == 1) {
        if (g.medleyBossVy > 15) g.medleyBossVy = 15;
        if (g.medleyBossVy < -15) g.medleyBossVy = -15;
    }
    g.vantroxMk1Y += g.medleyBossVy;
}

}  // namespace

void InitVantroxMk1() {
    for (int r = 0; r < 2; r++)
        for (int b = 0; b < 4; b++) {
            g.vantroxMk1BoltX(b, r) = ParkX();
            g.vantroxMk1BoltY(b, r) = ParkY();
        }
    g.vantroxMk1BoltSpeed = 0;
    g.vantroxMk1State = 0;
    // medleyBossTimer carries over from the previous boss: an early first charge.
    SetUpMedleyBoss(g.vantroxMk1Hp.v, 1, false, g.vantroxMk1X, g.vantroxMk1Y);
}

void UpdateVantroxMk1() {
    MoveBoss1();
    FlyOpen();
    const float x = g.vantroxMk1X, y = g.vantroxMk1Y;
    int32_t& hp = g.vantroxMk1Hp(0);
    for (int j = 0; j <= 4; j++) {
        if (!PlateStands(hp, j)) continue;
        if (j == 0)
            DrawBossSprite(kImgvm3p, 2, 3, x - 660, y, 4, 4, kFalse);
        else
            DrawBossSprite(kImgvm3p, 0, 1, x - 660 - 120 * static_cast<float>(j), y, 2, 8, kFalse);
    }
    if (hp < -2) {
        // A value of -3 gives frame 3 and -6 gives frame 0, with a step down on even clocks. From
        // -7 on the function returns before the core is drawn.
        if (hp >= -6) {
            DrawExplosion(static_cast<int16_t>(hp + 6), x - 60, y, kFalse, 128, 128);
            if (EvenClock()) hp--;
        } else {
            if (g.hatchState == -1) g.medleyStage++;
            return;
        }
    } else {
        DrawBossSprite(kImgvm1, 0, 1, x, y, 96, 64, kFalse);
    }
    StepOpening(kFullOpening);
    if (hp > 0)
        DrawBossSprite(kImgvm1cr, CorePictureFrame(), 0, x - 60, y, 16, 16, kFalse);
    else
        StepCoreExplosion(hp, x + 30, y);
}

Flag HitTestVantroxMk1(float px, float py, int16_t damage) {
    if (g.showHitRange) g.drawWidth = 1;
    const float x = g.vantroxMk1X, y = g.vantroxMk1Y;
    if (x > g.fieldWidth) return kFalse;
    // Box 6 down to 0 of each half: left, right, inner, outer distance from the centre line.
    static const float kBoxes[7][4] = {{-300, 960, 750, 960}, {-600, 1440, 600, 750}, {-900, 1200, 450, 600},
                                       {-1200, 960, 300, 450}, {-1440, 1440, 180, 300}, {180, 1320, 0, 180},
                                       {-240, 180, 0, 180}};
    const int32_t hp = g.vantroxMk1Hp(0);
    // Standing plates push the left edge of the core box outward: plate 0 by 500, plates 1 to 4 by
    // 50, 100, 150 and 200. A full set moves it from x - 240 to x - 1240.
    float widening = 0;
    if (PlateStands(hp, 0)) widening = 500;
    for (int j = 1; j <= 4; j++)
        if (PlateStands(hp, j)) widening += 50 * static_cast<float>(j);
    BossBox boxes[14];
    int n = 0;
    for (int half = 0; half <= 1; half++) {
        for (int i = 0; i < 7; i++) {
            const float* b = kBoxes[i];
            BossBox& box = boxes[n++];
            box.left = x + b[0] - (i == 6 ? widening : 0);
            box.right = x + b[1];
            // The table holds distances from the centre line, so the upper half swaps them: box 0
            // spans y - 960 to y - 750 above and y + 750 to y + 960 below.
            box.top = half == 0 ? y - b[3] : y + b[2];
            box.bottom = half == 0 ? y - b[2] : y + b[3];
            box.core = i == 6 ? 0 : -1;
        }
    }
    static const int kMultiplier[1] = {1};
    return TestBossBoxes(boxes, n, px, py, damage, g.vantroxMk1Hp.v, kFullOpening, kMultiplier);
}
