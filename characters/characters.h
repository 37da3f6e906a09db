// Routines of the player characters: the player's frame, the ship and its
// weapons, the boss characters and the rush.
#pragma once
#include <cstdint>

#include "core/game_state.h"

// --- player frame, ship, death ---
void UpdatePlayerCharacter();
void TrackPlayerMotion();
void ShiftPlayerTrail();
void DrawOptionGlows();
void DrawTentacleRoot(float x, float y);
void DrawPlayerShip();
void DrawRespawnStreak();
void DrawPlayerExplosion();

// --- the player hit rule, used by every enemy and hazard ---
// The player's BRUMMOK with its eye not fully open, or VANTROX before its
// transformation reaches 40: enemies skip their tests of the player.
bool PlayerCharacterShielded();
// Alive, respawn protection over, a game running, and not shielded.
bool PlayerCanBeHit();
// A lethal hit: playerDeathTimer := 0 when PlayerCanBeHit().
void KillPlayer();

// --- ship weapons ---
void UpdateShotsAndRipples(int16_t source);
void UpdateBeamLaser(int16_t slot, float x, float y, int16_t kind, Flag weapon1);
void UpdateMissiles(int16_t source);

// Where a beam flying in dir (+1 right, -1 left) is cut this frame. It
// starts at the far edge it flies toward and only moves back toward the
// muzzle, so the blocker nearest the muzzle wins in either direction.
struct BeamCut {
    float dir;
    float at;
    bool Passed(float x) const { return dir > 0 ? x > at : x < at; }
    void To(float x) {
        if (dir > 0 ? x < at : x > at) at = x;
    }
};
using BeamSampleTest = void (*)(int16_t slot, float x, float y, BeamCut& cut);
// One row of a beam: samples every 240 twips from its rear end toward its
// front, each tested, stopping at the first sample past the cut.
void WalkBeamRow(int16_t slot, float y, BeamCut& cut, BeamSampleTest test);

// --- weapon target order, shared by the weapons of the player's side ---
// Each returns true when the point hit something of its group. Boxes are
// centred and strict: |p - t| < box on both axes.
bool WithinBox(float px, float py, float tx, float ty, float bx, float by);
// A live dragon's head; the caller books the damage.
bool HitDragonHead(int slot, float x, float y, float boxX, float boxY);
// A live dragon's body points 1..96: every touched point sparks at (sparkX, sparkY).
bool HitDragonBody(int slot, float x, float y, float boxX, float boxY, float sparkX, float sparkY);
// Prominences, shutters and the fortress, in this order, each with its spark;
// the fortress sets (blockedX, blockedY).
bool HitScenery(float x, float y, int16_t damage);
// The same three, stopping at the first that holds the point (its spark at
// the point, the fortress's at its blocked point).
bool SceneryStopsFirst(float x, float y, int16_t fortressDamage);
// The boss rush block: the opponent's body, the stone-head rings, the
// carriers and the opponent's parts. Each group has its own test point.
struct RushTest {
    float bodyX, bodyY;        // where the body and the rings are tested
    float bodyBoxX, bodyBoxY;  // the opponent body box
    int16_t bodyDamage;
    float damageX, damageY;    // where body damage is dealt
    float ringBoxX, ringBoxY;
    float carrierX, carrierY;  // where the carriers are tested (box 480 by 480)
    float partX, partY;        // where the opponent's parts are tested
    int16_t partDamage;
    bool partSpark;            // the weapon adds a spark at the blocked point
};
// A beam passes cuts: it learns whether the hit should cut it (the body or a
// part; rings and carriers do not), and the MIREDOX cover and HEXAVOND
// spokes stop it only while the player lives.
bool HitRushBlock(const RushTest& t, bool* cuts = nullptr);
// The current medley boss, only at its fight stage.
bool HitMedleyBoss(float x, float y, int16_t damage, bool sparkAtBlocked);
// Live crabs while the crab corridor stands; a hit sparks at the blocked point.
bool HitCrabs(float x, float y, int16_t damage);
// The first live crab that holds the point; it sparks at the point unless
// the weapon has no spark of its own there.
bool CrabStopsFirst(float x, float y, int16_t damage, bool spark = true);

// --- what the chained weapons (arms, cover rays, spokes) grind at a point ---
// Rays around a centre, n points each, evenly spaced out to reach x 10 twips:
// ray i point k at index i x n + k, ray i at angle + step x i degrees.
void LayRadialPoints(ChainSegment* points, int rays, int n, float angle, float step, float reach, float cx,
                     float cy);
// With the hit-range display: a line from the weapon's centre to the point
// and a box of the given half size around it.
void DrawChainPoint(float cx, float cy, float px, float py, float half, int32_t color);
// A dragon's head within 480 takes the damage, is pushed by (P - C) / 20 and
// turned by the deflect angle (added with weapon 2 on); its body sparks; its
// fireballs, alive or not, are pushed by (P - C) / 8 and turned the same way.
void GrindDragon(int slot, float px, float py, float cx, float cy, int16_t damage, Flag weapon2);
// Prominences, shutters, the fortress and the live crabs, each hit with a
// spark at the point (the fortress's at its blocked point on request).
bool HitChainScenery(float px, float py, int16_t fortressDamage, bool sparkAtBlocked, int16_t crabDamage);

// --- boss characters (each drawn and fought by its own routines) ---
// The rush's HP unit (optionCount x 16 + 16), and the start HP of most rush
// entries: the unit times (bossRushIndex + 1). The breakable parts measure
// the opponent's HP against the start HP.
float RushHpUnit();
float RivalStartHp();
void DrawCharacterBody(float x, float y, Flag facingRight, int16_t kind);
void DrawCharacterCore(float x, float y, Flag facingRight, int16_t kind, Flag weapon2);
// The aim rule of the aimed character weapons: the opponent aims at the
// player; the player's side at the nearest live dragon head, crab or medley
// boss core by Manhattan distance. False when there is no target.
bool AimAtNearestTarget(float px, float py, float speed, float& vx, float& vy);
void UpdateNexShield(float x, float y, Flag facingRight, Flag weapon1, Flag weapon2);
Flag HitTestNexShield(float x, float y, Flag facingRight);
void UpdateNexHomingMissiles(float x, float y, Flag weapon1, Flag weapon2);
void UpdateNexBounceShots(float x, float y, Flag facingRight, Flag weapon1, Flag weapon2);
// BRUMMOK's eye: the core of kind 3, drawn and stepped through its cycle.
void DrawBrummokEye(float x, float y, Flag facingRight, Flag weapon2);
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
void MoveLumidraxBoss();  // the rush opponent's own movement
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
// The rush's end: the crab finale takes over where HEXAVOND fell.
void StartCrabFinale();
