// What the four medley bosses share: entry, opening, tracking, barrier
// plates, the core explosions and the box test of the hit tests.
#pragma once
#include <cstdint>

#include "core/game_state.h"

// Set-up shared by the bosses: opening 0, each core's HP from the experience
// so far (doubled for the later bosses), entry 64 game pixels beyond the
// right edge at 6/11 of the height.
void SetUpMedleyBoss(int32_t* coreHp, int cores, bool doubled, float& x, float& y);
// A parked bolt: twice the display's size, in twips.
float ParkX();
float ParkY();
// Steps toward home (120 twips unless slowed); true once within 120 of it.
bool MoveTowardHome(float& x, float home, float step = 120);
// The boss has reached its place or died: an open hatch closes.
void CloseOpenHatch();
// The opening counter, one step on frames with an even clock.
void StepOpening(int16_t full);
// The core picture's frame for the current opening.
int CorePictureFrame();
// Vertical speed toward the player's height (band, step and limit in twips).
void TrackPlayerHeight(float y, float band, float step, float limit);
// Barrier plate j of a core with this HP still stands.
bool PlateStands(int32_t hp, int j);
// A core at 0, -1 or -2: its explosion there, stepped on even clocks.
void StepCoreExplosion(int32_t& hp, float x, float y);
// One step on frames with an even clock.
bool EvenClock();
// A sprite of the sheet's picture and mask, w x h game pixels, centred.
void DrawBossSprite(int sheet, int picture, int mask, float x, float y, float w, float h, Flag flipY);

// One box of a boss's hit test: left < px <= right, top < py <= bottom,
// edges rounded to whole twips. core: the core whose HP it carries, or -1.
struct BossBox {
    float left, right, top, bottom;
    int core;
};
// Tests the boxes in the order given under the shared contract: core boxes
// only while their core lives; damage 0 probes them all, damage above 0 stops
// at the first box that holds the point, a core at full opening taking
// damage x its multiplier, anything else sparking.
Flag TestBossBoxes(const BossBox* boxes, int count, float px, float py, int16_t damage, int32_t* coreHp,
                   int16_t fullOpening, const int* multiplierOfCore);

// One boss's charged laser on slot 11 for this frame, as its routine sees it.
// The routine handles the idle trigger itself (state 5, charge 12, length 0,
// the front at the charge point) and calls RunBossLaser for every other state.
struct BossLaser {
    float d;                 // +1 flies right, -1 left
    float muzzleX;           // the rear while extending
    float axis0, axis1;      // the two beams' centre lines (equal for one beam)
    float extensionLimit;    // extending ends once the length is above it
    bool deadWhileCharging;  // the charge freezes, drawing nothing
    bool deadWhileExtending; // the beam detaches and flies on
    bool chargesAtPoint;     // the front follows chargeX while charging
    float chargeX;
    int16_t* charge;         // the boss's charge counter
    float glowX0, glowQ;     // the charge glow's start and spread divisor
    bool glowCrossed;        // outer glow pass ends on the far side of the axis
    float playerHalfHeight;  // the player box's half-height
    float debugHalfHeight;   // the debug boxes' half-height
    float flareReach;        // the muzzle flare's forward reach
    double widthNum, widthDen;  // pen widths: round(num x width / den)
};
void RunBossLaser(const BossLaser& laser);
