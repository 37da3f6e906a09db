// Routines of the stages and enemies.
#pragma once
#include <cstdint>

#include "core/game_state.h"

// --- fire dragons ---
Flag TrySpawnDragon();
void InitDragon(int16_t slot);
void SteerDragon();
void UpdateDragon();
void RunDragonSpawnClock();
int DragonDirectionSector(float heading);  // -1 for the band above 354.5

// --- backdrops and the ending ---
void DrawShootingStarBackdrop();
void DrawSpaceWarBackdrop();
void DrawSilentSeaBackdrop();
void DrawAsteroidBeltBackdrop();
void DrawEndingSequence();

// --- hazards ---
void DrawFireSeaBands(int16_t unused);
void UpdateProminences();
Flag HitTestProminences(float x, float y, Flag showHit);
void UpdateShutters(Flag armed);
void DrawShutters();
Flag HitTestShutters(float x, float y);
void UpdateFortress();
void UpdateBlueBalls();
Flag CollideFortress(float x, float y, float& outX, float& outY, int16_t damage);

// --- crabs ---
void SpawnCrab(int16_t index);
void UpdateCrabCorridor();
void RunCrabStep();  // the crab step of the main loop
// Mode 0: one frame of the crab; any other mode: hit test of (x, y), -1 on a
// hit, damage passed on only by the core.
Flag UpdateCrab(int16_t index, float x, float y, int16_t mode, int16_t damage);
// The finale's crab while it breaks out of the wreck (only index is used).
Flag UpdateEmergingCrab(int16_t index, float x, float y, int16_t mode, int16_t damage);

// --- stone heads, aimed shots, hatch ---
void UpdateOgrumHeads(Flag fire);
void UpdateOgrumRings();
void UpdateAimedShots(int16_t slot, Flag fire, float originX, float originY);
void UpdateBossHatch();
