// The fourth medley boss: a great hull with two main cores, side sections
// above and below with a core each, and arm cannons that fly out far to the
// left on energy beams. It alternates a plain cycle (cannons one after the
// other from 3/4 of the field) and a mirrored one (sections spread, both
// cannons at once, the hull walking right behind them).
#include <algorithm>

#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "medley/boss_model.h"
#include "medley/medley.h"

namespace {

constexpr int16_t kFullOpening = 35;
constexpr float kDocked = -2960;
constexpr float kRestDx = 840, kRestDy = -1400;
constexpr float kStep = 120;

bool AnyCoreLives() {
    for (int c = 0; c < 4; c++)
        if (g.vantroxMk4Hp(c) > 0) return true;
    return false;
}

bool AnyCoreStanding() {
    for (int c = 0; c < 4; c++)
        if (g.vantroxMk4Hp(c) >= -2) return true;
    return false;
}

float HomeRight() { return g.fieldWidth / 4 * 3; }
float HomeLeft() { return g.fieldWidth / 4; }

// The far end of the mirrored walk. On a narrow field it lies beyond the
// right edge: the hull goes out there, out of reach while its beams fight
// on, and the recall brings it back.
float MirroredWalkEnd() { return g.vantroxMk4HomeX + 2720; }

// Phase 0: arrive, then close the sections to rest.
void CloseSections() {
    float& x = g.vantroxMk4X;
    float& dx = g.vantroxMk4SideDx;
    float& dy = g.vantroxMk4SideDy;
    int16_t& phase = g.vantroxMk4Phase;
    if (x - kStep > g.vantroxMk4HomeX && g.vantroxMk4Mirrored == 0)
        x -= kStep;
    else
        CloseOpenHatch();
    if (g.hatchState == 3) return;
    if (dy + kStep <= kRestDy) {
        dy += kStep;
        if (dy + kStep > kRestDy) PlaySoundEffect(sndOgrumStep);
    } else if (dy - kStep > kRestDy) {
        dy -= kStep;
        if (dy - kStep <= kRestDy) PlaySoundEffect(sndOgrumStep);
    } else {
        phase = 1;
    }
    if (dx + kStep <= kRestDx) {
        dx += kStep;
        phase = 0;
    } else if (dx - kStep > kRestDx) {
        dx -= kStep;
        phase = 0;
    } else if (phase == 1) {
        dx = kRestDx;
        dy = kRestDy;
        g.medleyBossTimer = 0;
        g.vantroxMk4HomeX = HomeRight();
    } else {
        phase = 0;
    }
}

void StepPhase() {
    int16_t& phase = g.vantroxMk4Phase;
    if (phase == 0) {
        CloseSections();
    } else if (phase > 2 && phase < g.vantroxMk4SpreadPhase) {
        if (g.vantroxMk4X > HomeRight()) {
            g.vantroxMk4SideDy -= kStep;
            if (EvenClock()) phase++;
        } else {
            g.vantroxMk4X += kStep;
        }
    }
}

// The trailing end of arm i's cannon, relative to the left edge.
float CannonEnd(int i) { return g.vantroxMk4X + g.vantroxMk4SideDx + g.vantroxMk4CannonReach(i) + 900; }

// Arm i launches one step; false once it has flown a third of the field beyond the left edge.
bool LaunchStep(int i) {
    if (CannonEnd(i) <= -g.fieldWidth / 3) return false;
    float& reach = g.vantroxMk4CannonReach(i);
    if (reach == kDocked) PlaySoundEffect(sndLaser);
    reach -= 400;
    return true;
}

void StepCannons() {
    int16_t& state = g.vantroxMk4CannonState;
    float& reach0 = g.vantroxMk4CannonReach(0);
    float& reach1 = g.vantroxMk4CannonReach(1);
    if (state == 0) {
        if (g.vantroxMk4Phase == 2 || g.vantroxMk4Phase == g.vantroxMk4SpreadPhase) state = 3;
    } else if (state == 3) {
        if (!LaunchStep(0) && !LaunchStep(1)) {
            g.medleyBossTimer++;
            if (g.medleyBossTimer > 216) {
                g.medleyBossTimer = 0;
                state = 4;
            }
        }
    } else if (state == 4) {
        if (reach0 < kDocked) {
            reach0 += 400;
            if (reach0 >= kDocked) PlaySoundEffect(sndOgrumStep);
        } else if (reach1 < kDocked) {
            reach1 += 400;
        } else {
            PlaySoundEffect(sndOgrumStep);
            state = 0;
            if (g.vantroxMk4Mirrored == 1) {
                g.vantroxMk4Mirrored = 0;
                g.vantroxMk4Phase = 0;
            } else {
                g.vantroxMk4Mirrored = 1;
                g.vantroxMk4Phase = 3;
            }
            ResetVantroxMk4ArmBeams(true);
            g.medleyBossTimer = 0;
        }
    }
    if (g.vantroxMk4Mirrored == 1) reach1 = reach0;
}

// A player behind the boss sends it to the other quarter; cannons out come back.
void RetreatSwitch() {
    float& home = g.vantroxMk4HomeX;
    bool switched = false;
    if (g.playerX > HomeRight() && home == HomeRight()) {
        home = HomeLeft();
        switched = true;
    } else if (g.playerX < HomeLeft() && home == HomeLeft()) {
        home = HomeRight();
        switched = true;
    }
    if (!switched) return;
    g.vantroxMk4Phase = 0;
    if (g.vantroxMk4CannonState == 3) g.vantroxMk4CannonState = 4;
}

// The hull walks toward target while the sections keep their place on screen.
bool WalkHull(float target) {
    float& x = g.vantroxMk4X;
    if (x - kStep > target) {
        x -= kStep;
        g.vantroxMk4SideDx += kStep;
        return false;
    }
    if (x + kStep <= target) {
        x += kStep;
        g.vantroxMk4SideDx -= kStep;
        return false;
    }
    return true;
}

void Fight() {
    RetreatSwitch();
    float& x = g.vantroxMk4X;
    const float home = g.vantroxMk4HomeX;
    if (g.vantroxMk4Phase == 1) {
        if (x - kStep > home) {
            g.vantroxMk4Phase = 2;
        } else if (x + kStep <= home) {
            x += kStep;
        } else {
            g.vantroxMk4LaserArmed = kTrue;
            g.vantroxMk4Phase = 2;
        }
    } else if (g.vantroxMk4Mirrored == 1) {
        if (g.vantroxMk4CannonState == 4) {
            if (WalkHull(home)) g.vantroxMk4Phase = 0;
        } else if (g.vantroxMk4Phase == g.vantroxMk4SpreadPhase) {
            WalkHull(MirroredWalkEnd());
        }
    }
    TrackPlayerHeight(g.vantroxMk4Y, 120, 30, 30);
    g.vantroxMk4Y += g.medleyBossVy;
}

// The beams ride along with the hull's vertical move, even after death.
void ShiftBeams() {
    for (int i = 0; i <= 1; i++)
        for (int k = 0; k <= 40; k++) g.vantroxMk4BeamY(i, k) += g.medleyBossVy;
}

float Side(int i) { return i == 0 ? 1.0f : -1.0f; }

// A core: closed until the opening passes 30, then its opening frames.
void DrawCore(float x, float y) {
    DrawBossSprite(kImgvm3cr, std::min(CorePictureFrame(), 5), 0, x, y, 14, 14, kFalse);
}

}  // namespace

void ResetVantroxMk4ArmBeams(bool recall) {
    for (int i = 0; i <= 1; i++) {
        for (int k = 0; k <= 40; k++) {
            g.vantroxMk4BeamX(i, k) = ParkX();
            g.vantroxMk4BeamY(i, k) = ParkY();
            g.vantroxMk4BeamAmp(i, k) = 10;
        }
        for (int p = 0; p < 8; p++) {
            g.vantroxMk4PulsePos(i, p) = 40;
            g.vantroxMk4PulseSize(i, p) = 1;
            g.vantroxMk4DropX(i, p) = -1;
            g.vantroxMk4DropY(i, p) = -1;
        }
    }
    g.vantroxMk4PulseTimer = 0;
    g.vantroxMk4WavePhase = 0;
    if (recall) g.vantroxMk4WaveTick = 0;
}

void InitVantroxMk4() {
    for (int b = 0; b < 10; b++) {
        g.vantroxMk4BoltX(b, 0) = ParkX();
        g.vantroxMk4BoltY(b, 0) = ParkY();
        g.vantroxMk4BoltSpeed(b, 0) = 0;
    }
    ResetVantroxMk4ArmBeams(false);
    g.vantroxMk4Tick = 0;
    if (g.vantroxMk4Phase > 0) g.vantroxMk4Phase = 0;
    g.vantroxMk4CannonState = 0;
    SetUpMedleyBoss(g.vantroxMk4Hp.v, 4, true, g.vantroxMk4X, g.vantroxMk4Y);
    // The sections start far above and below the hull and shifted left.
    g.vantroxMk4SideDy = kRestDy;
    g.vantroxMk4SideDx = kRestDx;
    while (g.vantroxMk4SideDy > -g.fieldHeight * 2 / 3) {
        g.vantroxMk4SideDy -= 180;
        g.vantroxMk4SideDx -= 120;
    }
    g.vantroxMk4CannonReach(0) = g.vantroxMk4CannonReach(1) = kDocked;
    g.medleyBossTimer = 0;
    g.vantroxMk4HomeX = g.fieldWidth / 5 * 3;
    g.vantroxMk4LaserPattern = 2;
    g.laserState(11) = 0;
    g.vantroxMk4SpreadPhase = 9;
    g.vantroxMk4Mirrored = 0;
    g.vantroxMk4LaserArmed = kFalse;
}

void UpdateVantroxMk4() {
    if (AnyCoreLives()) {
        StepPhase();
        StepCannons();
        if (++g.vantroxMk4Tick > 10) g.vantroxMk4Tick = 0;
        if (g.medleyBossOpening == kFullOpening) Fight();
    }
    ShiftBeams();
}

void DrawVantroxMk4() {
    const float x = g.vantroxMk4X, y = g.vantroxMk4Y, dx = g.vantroxMk4SideDx, dy = g.vantroxMk4SideDy;
    int32_t& core0 = g.vantroxMk4Hp(0);
    if (core0 >= -10) {
        DrawBossSprite(kImgvm4, 0, 1, x, y, 139, 72, kFalse);
    } else if (core0 >= -14) {
        DrawExplosion(static_cast<int16_t>(core0 + 14), x - 240, y, kFalse, 156, 156);
        if (EvenClock()) core0--;
    } else if (g.hatchState == -1) {
        g.medleyStage++;
        return;
    }
    if (core0 >= -6) {
        DrawBossSprite(kImgvm4s, 0, 1, x + dx, y + dy, 139, 54, kFalse);
        DrawBossSprite(kImgvm4s, 2, 3, x + dx, y - dy, 139, 54, kFalse);
    } else if (core0 >= -10) {
        const int16_t frame = static_cast<int16_t>(core0 + 10);
        for (int i = 0; i <= 1; i++) {
            const float s = Side(i);
            DrawExplosion(frame, x + dx - 1400, y + s * dy, kFalse, 80, 80);
            DrawExplosion(frame, x + dx, y + s * (dy + 200), kFalse, 80, 80);
            DrawExplosion(frame, x + dx + 1000, y + s * (dy + 800), kFalse, 80, 80);
        }
        if (EvenClock()) core0--;
    }
    // Held at 30 while it closes its sections on the way in; once fully
    // open the cores stay open.
    if (g.medleyBossOpening < kFullOpening) {
        StepOpening(kFullOpening);
        if (g.vantroxMk4Phase == 0 && g.medleyBossOpening > 30) g.medleyBossOpening = 30;
    }
    const float plateX[4] = {x - 380, x - 380, x + dx - 1220, x + dx - 1220};
    const float plateY[4] = {y - 380, y + 390, y + (dy - 50), y - (dy - 50)};
    for (int c = 0; c < 4; c++)
        for (int j = 1; j <= 3; j++)
            if (PlateStands(g.vantroxMk4Hp(c), j))
                DrawBossSprite(kImgvm4p, 0, 1, plateX[c] - 180 * static_cast<float>(j), plateY[c], 1, 8, kFalse);
    const float coreX[4] = {x - 210, x - 210, x + dx - 1050, x + dx - 1050};
    const float coreY[4] = {y - 380, y + 390, y + (dy - 50), y - (dy - 50) + 10};
    for (int c = 0; c < 4; c++) {
        int32_t& hp = g.vantroxMk4Hp(c);
        if (hp > 0) {
            DrawCore(coreX[c], coreY[c]);
        } else {
            StepCoreExplosion(hp, coreX[c], coreY[c]);
        }
    }
    const bool standing = AnyCoreStanding();
    for (int i = 0; i <= 1; i++) {
        const float cx = x + dx + g.vantroxMk4CannonReach(i), cy = y + Side(i) * (dy - 250);
        if (standing)
            DrawBossSprite(kImgvm4c, 2 * i, 2 * i + 1, cx, cy, 61, 15, kFalse);
        else if (core0 >= -6)
            DrawExplosion(static_cast<int16_t>(core0 + 6), cx, cy, kFalse, 80, 80);
    }
    if (!standing && core0 >= -6 && EvenClock()) core0--;
}

Flag HitTestVantroxMk4(float px, float py, int16_t damage) {
    if (g.showHitRange) g.drawWidth = 1;
    const float x = g.vantroxMk4X, y = g.vantroxMk4Y, dx = g.vantroxMk4SideDx, dy = g.vantroxMk4SideDy;
    if (x > g.fieldWidth) return kFalse;
    // Each half's boxes from the outermost in; a, b are the upper half's y
    // range from the centre, mirrored for the lower half.
    struct Row {
        float left, right, a, b;
        bool section;  // measured from the side section rather than the hull
        int kind;      // 0 plain, 1 the arm cannon, 2 the side core, 3 the main core
    };
    static const Row kRows[18] = {
        {-900, 900, -420, -180, true, 1},     {-1650, -900, -810, -645, true, 0},
        {0, 2100, 525, 750, true, 0},         {-300, 1350, 300, 525, true, 0},
        {-1650, -1200, 300, 450, true, 0},    {-1800, 1500, 180, 300, true, 0},
        {-1950, 600, 60, 180, true, 0},       {-810, 300, -180, 90, true, 0},
        {-300, 375, -480, -180, true, 0},     {-2100, -300, -630, -180, true, 0},
        {-1350, 750, -1050, -750, false, 0},  {-1650, 1125, -750, -600, false, 0},
        {30, 2100, -480, -255, false, 0},     {-2100, 1575, -600, -450, false, 0},
        {-1050, 1275, -255, 0, false, 0},     {-1350, -1050, -75, 0, false, 0},
        {-1350, -855, -240, 120, true, 2},    {-540, -30, -540, -180, false, 3},
    };
    BossBox boxes[36];
    int n = 0;
    for (int half = 0; half <= 1; half++) {
        const float s = Side(half);
        const int mainCore = half, sideCore = half + 2;
        for (const Row& r : kRows) {
            float left = r.left, right = r.right;
            const float ax = r.section ? x + dx : x;
            const float ay = r.section ? y + s * dy : y;
            int core = -1;
            if (r.kind == 1) {
                left += g.vantroxMk4CannonReach(half);
                right += g.vantroxMk4CannonReach(half);
            } else if (r.kind >= 2) {
                core = r.kind == 2 ? sideCore : mainCore;
                int plates = 0;
                for (int j = 1; j <= 3; j++)
                    if (PlateStands(g.vantroxMk4Hp(core), j)) plates++;
                left -= 160 * static_cast<float>(plates);
            }
            boxes[n++] = half == 0 ? BossBox{ax + left, ax + right, ay + r.a, ay + r.b, core}
                                   : BossBox{ax + left, ax + right, ay - r.b, ay - r.a, core};
        }
    }
    // A core box takes twice the damage.
    static const int kMultiplier[4] = {2, 2, 2, 2};
    return TestBossBoxes(boxes, n, px, py, damage, g.vantroxMk4Hp.v, kFullOpening, kMultiplier);
}
