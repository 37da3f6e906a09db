// Routines of the player characters: the player's frame, the ship and its
// weapons, the boss characters and the rush.
#pragma once
#include <cstdint>

#include "shell/game_state.h"

// --- player frame, ship, death ---
void UpdatePlayerCharacter();
void TrackPlayerMotion();
void ShiftPlayerTrail();
void DrawOptionGlows();
void DrawTentacleRoot(float x, float y);
void DrawPlayerShip();
void DrawRespawnStreak();
void DrawPlayerExplosion();

// --- ship weapons ---
void UpdateShotsAndRipples(int16_t source);
void UpdateBeamLaser(int16_t slot, float x, float y, int16_t kind, Flag weapon1);
void UpdateMissiles(int16_t source);

// --- weapon target order, shared by the weapons of the player's side ---
// Each returns true when the point hit something of that group.
bool HitDragonHead(int slot, float x, float y, float boxX, float boxY);
bool HitDragonBody(int slot, float x, float y, float boxX, float boxY);  // sparks every touched point
bool HitScenery(float x, float y, int16_t damage);  // prominences, shutters, fortress; sparks
struct RushBoxes {
    float bodyX, bodyY;   // opponent body box
    int16_t bodyDamage;
    float ringX, ringY;   // stone-head ring box
};
bool HitRushBlock(float x, float y, float carrierX, float carrierY, const RushBoxes& boxes,
                  int16_t partDamage);
bool HitMedleyBoss(float x, float y, int16_t damage);  // sparks at the blocked point for shots
bool HitCrabs(float x, float y, int16_t damage);

// --- boss characters (each drawn and fought by its own routines) ---
void DrawCharacterBody(float x, float y, Flag facingRight, int16_t kind);
void DrawCharacterCore(float x, float y, Flag facingRight, int16_t kind, Flag weapon2);
void UpdateNexShield(float x, float y, Flag facingRight, Flag weapon1, Flag weapon2);
Flag HitTestNexShield(float x, float y, Flag facingRight);
void UpdateNexHomingMissiles(float x, float y, Flag weapon1, Flag weapon2);
void UpdateNexBounceShots(float x, float y, Flag facingRight, Flag weapon1, Flag weapon2);
void UpdateBrummokTentacle(int16_t tentacle, float x, float y, Flag facingRight, Flag weapon);
Flag HitTestBrummokTentacles(float x, float y, Flag facingRight);
void UpdateBrummokTipShots(Flag facingRight);
void UpdateVantroxLasers(float x, float y, Flag facingRight, Flag weapon1, Flag weapon2);
void UpdateSpindrakArms(float x, float y, Flag facingRight, Flag weapon1, Flag weapon2);
Flag HitTestSpindrakArms(float x, float y, Flag facingRight);
void UpdateMiredoxCover(float x, float y, Flag weapon1, Flag weapon2);
Flag HitTestMiredoxCover(float x, float y, float bx, float by);
void UpdateMiredoxBombs(float x, float y, Flag weapon2);
void UpdateHexavondSpokes(float x, float y);
Flag HitTestHexavondSpokes(float x, float y);
Flag HitTestOgrumHeads(float x, float y, int16_t damage);
void ResetLumidrax(Flag fullReset);
void DrawLumidraxBody(float x, float y, Flag facingRight);
Flag HitTestLumidraxBody(float x, float y, int16_t damage);
void UpdateLumidraxArm(int16_t arm, float x, float y, Flag facingRight, Flag weapon, Flag paintOnly);
Flag HitTestLumidraxArms(float x, float y, Flag facingRight);
void UpdateLumidraxShards(int16_t mode, int16_t arm, int16_t frame, Flag flipX, Flag flipY);
void UpdateLumidraxLasers(float x, float y, Flag facingRight, Flag weapon1, Flag weapon2);

// --- boss rush ---
void RunBossRushStep();  // the rush branch of the main loop's enemy step
void UpdateBossRush();
void UpdateRushPickups();
