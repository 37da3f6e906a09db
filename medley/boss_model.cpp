// The model the medley bosses share.
#include "medley/boss_model.h"

#include <cassert>

#include "core/damage.h"
#include "core/draw.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "core/vbmath.h"
#include "platform/window.h"

namespace {
constexpr int32_t kRed = 255, kGreen = 65280;
}

// The 120-twip margin is fixed whatever the step, and x is not snapped to home. From 1000 toward
// 500 the default step gives 880, 760, 640, 520, and the next call returns true at 520.
bool MoveTowardHome(float& x, float home, float step) {
    if (x - 120 > home) {
        x -= step;
        return false;
    }
    if (home >= x + 120) {
        x += step;
        return false;
    }
    return true;
}

void CloseOpenHatch() {
    if (g.hatchState == 3) g.hatchState = 4;
}

bool EvenClock() { return g.gameClock % 2 == 0; }

// The counter must stop exactly at full, because TestBossBoxes compares the opening for equality
// before a core takes damage.
void StepOpening(int16_t full) {
    if (g.medleyBossOpening < full && EvenClock()) g.medleyBossOpening++;
}

// Openings 0 to 31 share frame 1, then each step adds one: 34 gives frame 4, 35 gives frame 5.
int CorePictureFrame() { return g.medleyBossOpening < 31 ? 1 : g.medleyBossOpening - 30; }

// Changes only the shared speed, not y. Inside the band the speed is kept, not braked to zero.
void TrackPlayerHeight(float y, float band, float step, float limit) {
    if (y - band > g.playerY) {
        g.medleyBossVy -= step;
        if (g.medleyBossVy < -limit) g.medleyBossVy = -limit;
    } else if (g.playerY > y + band) {
        g.medleyBossVy += step;
        if (g.medleyBossVy > limit) g.medleyBossVy = limit;
    }
}

// With a maximum of 900, plate 0 needs more than 450 HP, plate 1 more than 550 and plate 4 more
// than 850.
bool PlateStands(int32_t hp, int j) {
    const float max = static_cast<float>(g.medleyBossMaxHp);
    return static_cast<float>(hp) > max / 2 + max / 9 * static_cast<float>(j);
}

// A dead core's HP doubles as the countdown: 0, -1 and -2 draw frames 3, 2 and 1, and -3 ends it.
void StepCoreExplosion(int32_t& hp, float x, float y) {
    if (hp > 0 || hp < -2) return;
    DrawExplosion(static_cast<int16_t>(hp + 3), x, y, kFalse, 48, 48);
    if (EvenClock()) hp--;
}

void DrawBossSprite(int sheet, int picture, int mask, float x, float y, float w, float h, Flag flipY) {
    const Sheet s = static_cast<Sheet>(sheet);
    LoadSpriteBuffers(w, h, Pic(s, picture), Pic(s, mask), kFalse, flipY, kFalse);
    DrawMaskedSprite(x, y, w, h, w, h, kFalse, 0, 0, kFalse);
}

Flag TestBossBoxes(const BossBox* boxes, int count, float px, float py, int16_t damage, int32_t* coreHp,
                   int16_t fullOpening, const int* multiplierOfCore) {
    if (g.showHitRange) g.drawWidth = 1;
    Flag result = kFalse;
    for (int i = 0; i < count; i++) {
        const BossBox& b = boxes[i];
        if (b.core >= 0 && coreHp[b.core] <= 0) continue;
        const int32_t left = RoundI(b.left), right = RoundI(b.right), top = RoundI(b.top), bottom = RoundI(b.bottom);
        assert(left <= right && top <= bottom);
        if (g.showHitRange)
            BoxTw(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                  static_cast<float>(bottom), b.core >= 0 ? kRed : kGreen);
        // The left and top edges are exclusive, so two boxes sharing an edge cannot both hold a
        // point on it.
        if (!(px > static_cast<float>(left) && px <= static_cast<float>(right) && py > static_cast<float>(top) &&
              py <= static_cast<float>(bottom)))
            continue;
        if (damage <= 0) {
            // A probe goes on through the list so that the debug boxes after this one are drawn
            // too.
            result = kTrue;
            continue;
        }
        if (b.core >= 0 && g.medleyBossOpening == fullOpening) {
            int32_t& hp = coreHp[b.core];
            hp -= static_cast<int32_t>(damage) * multiplierOfCore[b.core];
            // Clamping to 0 starts StepCoreExplosion at its first frame, however large the last
            // hit was.
            if (hp < 0) hp = 0;
            ApplyDamage(-1, px, py, 1);
        } else {
            DrawRicochetSpark(px, py);
        }
        return kTrue;
    }
    return result;
}

// The set-up steps every boss shares: its HP from the experience so far
// (doubled for the later bosses before rounding), entry beyond the right edge.
void SetUpMedleyBoss(int32_t* coreHp, int cores, bool doubled, float& x, float& y) {
    g.medleyBossOpening = 0;
    // Experience 4 gives 22.4, rounded to 22; doubled first it is 44.8, which rounds to 45 and not
    // 44.
    double hp = 16.0 * (g.experience / 10.0 + 1);
    if (doubled) hp *= 2;
    g.medleyBossMaxHp = RoundI(hp);
    // Each core gets the full amount, not a share, and PlateStands measures against the same
    // maximum.
    for (int i = 0; i < cores; i++) coreHp[i] = g.medleyBossMaxHp;
    g.medleyBossVy = 60;
    y = g.fieldHeight / 11 * 6;
    x = g.fieldWidth + 1920;
}

// Where a bolt is parked: twice the display's size.
float ParkX() { return 2.0f * static_cast<float>(plat::ScreenWidth()); }
float ParkY() { return 2.0f * static_cast<float>(plat::ScreenHeight()); }
