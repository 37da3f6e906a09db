// Routines of the VANTROX MEDLAY mode and its four bosses.
#pragma once
#include <cstdint>

#include "core/game_state.h"

// --- the sequencer: the enemies step and the pass inside the player's frame ---
void RunVantroxMedley();
void DispatchMedleyBoss();

// --- set-up of each boss, run when the hatch stands open ---
void InitVantroxMk1();
void InitVantroxMk2();
void InitVantroxMk3();
void InitVantroxMk4();

// --- the bosses: movement, drawing with the death countdown, hit tests ---
void UpdateVantroxMk1();  // moves and draws the first boss
void UpdateVantroxMk2();
void DrawVantroxMk2();
void UpdateVantroxMk3();
void DrawVantroxMk3();
void UpdateVantroxMk4();
void DrawVantroxMk4();
// A point inside the boss: -1. Damage 0 only probes; above 0 the first box
// that holds the point decides (a core takes it, armour sparks).
Flag HitTestVantroxMk1(float x, float y, int16_t damage);
Flag HitTestVantroxMk2(float x, float y, int16_t damage);
Flag HitTestVantroxMk3(float x, float y, int16_t damage);
Flag HitTestVantroxMk4(float x, float y, int16_t damage);

// --- weapons: bolt volleys (fired to the left for facing 0) and lasers ---
void UpdateVantroxMk1Volleys(float x, float y, Flag facing, Flag unused1, Flag unused2);
void UpdateVantroxMk2Volleys(float x, float y, Flag facing, Flag unused1, Flag unused2);
void UpdateVantroxMk2Laser(int16_t slot, float x, float y, float spread, Flag unused);
void UpdateVantroxMk3Laser(int16_t slot, float x, float y, float unused1, Flag unused2);
void UpdateVantroxMk3Volleys(float x, float y, Flag facing, Flag unused1, Flag unused2);
// The third boss's bolt pairs bouncing between its jaws, each row once an attack.
void UpdateVantroxMk3ZigzagBolts(float x, float y, Flag facing, Flag unused1, Flag unused2);
// Ten long bolts thrown behind the fourth boss, at a player on its right.
void UpdateVantroxMk4RearVolley(float x, float y, Flag facing, Flag unused1, Flag unused2);
// The player's blocking part (NEX shield, MIREDOX cover, HEXAVOND spokes)
// at (x, y) while the player lives; the cover leaves its point in blocked.
bool MedleyPlayerBlockerStops(float x, float y);
void UpdateVantroxMk4Laser(int16_t slot, float x, float y, float unused, Flag unusedFlag);
// The fourth boss's arm beams: chains from the side sections to the cannons,
// their pulses and dropped bolts. Only y is read; x is the boss's own.
void UpdateVantroxMk4ArmBeams(float x, float y, Flag facing, Flag unused1, Flag unused2);
// Parks every beam point, pulse and bolt; a recall also restarts the wave's pace.
void ResetVantroxMk4ArmBeams(bool recall);
// The stop chain of a medley bolt at (x, y): scenery, the player's blocking
// part, the crabs, then the player's body in the box of half-sizes
// (boxX, boxY). True when something stopped it.
bool MedleyBoltStopped(float x, float y, float boxX, float boxY);
