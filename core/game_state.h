// The game's whole state: one record shared by every routine.
// Widths follow the game's own types: int16_t for its 16-bit integers and
// flags (-1 true, 0 false), int32_t for 32-bit ones, float for singles.
#pragma once
#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "core/tables.h"

using Flag = int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;
inline Flag ToFlag(bool b) { return b ? kTrue : kFalse; }

// One jointed segment or ray point, in twips.
struct ChainSegment {
    float startX = 0, startY = 0, endX = 0, endY = 0;
};

// Two joint points of a crab leg segment picture, in picture pixels.
struct CrabJointPair {
    float jointAX = 0, jointAY = 0, jointBX = 0, jointBY = 0;
};

constexpr int kMaxFortressCores = 64;

struct GameState {
    // --- constants fixed at start-up ---
    float dragonTurnStep;
    float dragonTurnLimit;
    float dragonHeadingWrap;
    float degToRad;
    float deflectAngle;
    float piOver2;
    int16_t twipsPerGamePixel;
    float twipsPerPixel;
    int16_t flameUnit;
    int16_t dragonSectorOffset;
    int16_t dragonHeadingBias;

    // --- the window and the view ---
    float fieldWidth;   // playfield, twips
    float fieldHeight;
    float clientHeight;  // window height less 390 twips
    float viewOffsetPx;  // left edge of the 4:3 text area, screen px
    float centerXPx, centerYPx, menuLeftPx;
    plat::Surface* drawTarget;  // zoompic or the window's own image
    int16_t screenMode;          // 0 NORMAL, 1 FULL, 2 ARCADE
    int16_t savedWindowState;    // 0 normal, 2 maximised
    // Pen of the window: width in screen pixels, drawing mode 13 copy or 5.
    int16_t drawWidth;
    int16_t drawMode;
    int32_t foreColor;  // the window's text colour

    // --- text ---
    int16_t textByteLength;
    int32_t textRect[4];  // left, top, right, bottom

    // --- options and unlocks (settings file) ---
    int16_t playMode;
    int16_t playerKind;
    int16_t backgroundMode;
    int16_t secretUnlocked;    // stored 1 or 0
    int16_t lumidraxUnlocked;  // stored 1 or 0
    int16_t noMissUnlocked;    // stored 1 or 0
    Flag fontPictureOn;
    Flag oneMissMode;
    Flag bgHitMode;
    Flag anotherAv;
    Flag extraOption;
    Table2<int16_t, 10, 8> fastestRecord;  // (character, mode)

    // --- name tables ---
    Table1<std::string, 10> characterName;
    Table1<std::string, 3> weapon1Name;
    Table1<std::string, 8> playModeName;
    Table1<std::string, 3> screenModeName;
    Table1<std::string, 5> backgroundName;
    Table1<std::string, 17> miscItemLabel;
    Table1<int16_t, 9> bossRushOrder;
    Table2<CrabJointPair, 8, 3> crabJointTable;  // (angle frame, picture set)

    // --- title menu, messages, HUD ---
    int16_t menuRow;
    int16_t miscItem;
    Flag titleHidden;
    std::string messageText;
    int16_t messageFrames;
    std::string resultText;
    int16_t blinkCounter;
    int16_t startVoiceFrames;
    int32_t modeTextColor;
    Flag showFps;
    Flag showHitRange;
    int32_t frameWaitMs;

    // --- round and frame ---
    Flag gameActive;
    Flag roundOver;
    int16_t endingFrames;
    int16_t gameClock;
    int16_t gameClockStart;
    int16_t frameTick;
    int16_t flamePhase;
    int16_t progressCount;
    int16_t missCount;
    int16_t slowFactor;
    Flag frameOnTime;
    int32_t fpsCount;
    int32_t fpsShown;
    int64_t fpsSecond;
    int16_t enemyIndex;
    int32_t glowOuterColor;
    int32_t glowInnerColor;

    // --- the player ---
    float playerX, playerY;
    float prevPlayerX, prevPlayerY;
    int32_t cursorX, cursorY;
    Flag arrowKeyMode;
    float arrowSpeedX, arrowSpeedY;
    int16_t playerDeathTimer;
    int16_t respawnTimer;
    int16_t shipBank;
    Flag weapon1On, weapon2On;
    int16_t weapon1Type;  // 0 STRING LASER, 1 RIPPLE LASER, 2 SHOT
    Flag missilesEnabled;
    int16_t optionCount;
    int16_t experience;
    Flag revengeShots;
    Table1<float, 31> trailX, trailY;
    Table1<int16_t, 31> debrisX, debrisY;

    // --- stages ---
    Flag fireSeaActive, fireSeaPending;
    Flag shutterActive, shutterPending;
    Flag blueBallActive, blueBallPending;
    Flag crabActive, crabPending;
    float stageShift;
    int32_t lastSirenTime;
    float corridorMargin;
    int16_t fireBandFrame;
    int16_t shutterLevel;
    int16_t blueBallLevel;
    float blockedX, blockedY;

    // --- fire dragons ---
    int16_t lastDragonSlot;
    int16_t dragonSpawnClock;
    Table2<float, 102, 9> dragonX, dragonY, dragonTurn, dragonHeading, dragonTurnGain;  // (element, slot)
    Table1<int16_t, 9> dragonVolleyDelay, dragonSpeed, dragonSpread, dragonHp, dragonBlastTimer;
    Table1<Flag, 9> dragonStreamVolley;

    // --- aimed enemy shots ---
    Table2<int16_t, 33, 9> aimedShotFrame;  // (shot, enemy slot)
    Table2<float, 33, 9> aimedShotX, aimedShotY, aimedShotVX, aimedShotVY;

    // --- boss rush ---
    Flag bossRushActive;
    int16_t bossRushIndex;
    int16_t hatchState;
    int16_t rushPickupStock;
    float rivalX, rivalY;
    int16_t rivalPhase, rivalPhaseCounter;
    Flag rivalWeapon1On, rivalWeapon2On;
    int16_t rivalDeathTimer;
    int16_t rivalHp;
    int16_t rivalCoreLevel;
    Table1<float, 25> pickupX, pickupY, pickupVX, pickupVY, pickupState;
    float hatchX;         // the hatch's centre, twips
    int16_t hatchFrame;   // even 0 (closed) to 12 (open)

    // --- weapons of the ships ---
    Table2<int16_t, 11, 2> shotState;  // (source, slot)
    Table2<float, 11, 2> shotX, shotY, shotSize;
    Table2<float, 11, 2> missileX, missileY;  // (source, missile)
    Table1<float, 11> missileSpeed;
    Table1<float, 12> laserFrontX, laserRearX, laserLength;
    Table1<int16_t, 12> laserState;

    // --- NEX mkII ---
    Flag nexShotsOn;
    float beamCharge;
    float nexMissileSpeed;
    int16_t nexLevel;
    int16_t nexShotLevel;
    int16_t nexShotCooldown;
    int16_t nexShield;
    Table1<float, 5> nexMissileX, nexMissileY, nexMissileVX, nexMissileVY, nexMissileHoming;
    Table1<float, 17> nexShotX, nexShotY, nexShotVX, nexShotVY;
    Table1<int16_t, 17> nexShotBounces;

    // --- SPINDRAK ---
    float spindrakSegmentScale;
    float spindrakAngle;
    int16_t spindrakArmLength;
    float spindrakSpin;
    float spindrakCurl;
    Table1<ChainSegment, 81> spindrakArmSegments;

    // --- MIREDOX ---
    int16_t miredoxPhase;
    int16_t miredoxPhaseTimer;
    int16_t miredoxRayPoints;
    int16_t miredoxLevel;
    float miredoxRayAngle;
    Table1<ChainSegment, 181> miredoxRays;
    Table2<float, 101, 2> miredoxBombX, miredoxBombY, miredoxBombVY, miredoxBombVX, miredoxBombAX;  // (slot, set)

    // --- BRUMMOK ---
    int16_t brummokLevel;
    int16_t brummokEyeOpenTime;
    int16_t brummokEyeCycle;
    Table1<float, 21> brummokTentacleCurl;
    Table1<float, 2> brummokTentacleAngle, brummokTentacleLen, brummokSpinCopy, brummokTentacleSpin,
        brummokTentacleSteer;
    Table1<int16_t, 2> brummokTentacleJoints;
    Table1<ChainSegment, 21> brummokTentacleSegments;
    Table2<float, 5, 2> brummokTipShotX, brummokTipShotY, brummokTipShotVX, brummokTipShotVY;  // (slot, tentacle)

    // --- VANTROX ---
    int16_t vantroxTransform;
    Table2<float, 4, 2> vantroxLaserX, vantroxLaserY;  // (laser, volley)

    // --- HEXAVOND ---
    float laserBoltSpeed;
    int16_t hexavondSpokePoints;
    float hexavondSpokeAngle;
    Table1<ChainSegment, 91> hexavondSpokes;

    // --- LUMIDRAX ---
    float lumidraxX, lumidraxY;
    int16_t lumidraxHp;
    int16_t lumidraxLevel;
    Table1<float, 21> lumidraxArmCurl;
    Table1<float, 2> lumidraxArmAngle, lumidraxSegmentLength, lumidraxArmSpin, lumidraxArmDir;
    Table1<int16_t, 2> lumidraxArmJoints;
    Table1<ChainSegment, 21> lumidraxArmSegments;
    Table2<float, 2, 11> lumidraxLaserX, lumidraxLaserY;  // (row, slot)
    Table2<float, 2, 11> lumidraxShardX, lumidraxShardY, lumidraxShardVX, lumidraxShardVY;  // (arm, slot)
    Table2<int16_t, 2, 11> lumidraxShardFrame;
    Table2<Flag, 2, 11> lumidraxShardFlipX, lumidraxShardFlipY;
    int16_t lumidraxMaxHp;
    int16_t lumidraxCoreCharge;  // 34 = fully open
    int16_t lumidraxCycle;       // attack cycle
    int16_t lumidraxMoveState;   // opponent: 0 not placed, 2 advance and hold, 1 retreat
    float lumidraxSpeedY;
    int16_t lumidraxHoldTimer;

    // --- stone heads ---
    Flag ogrumHeadsOn;
    int16_t ogrumLevel;
    Table1<float, 9> ogrumX, ogrumY, ogrumVY, ogrumVX;
    Table1<int16_t, 9> ogrumHopTimer, ogrumFireTimer, ogrumHp;
    Table2<int16_t, 9, 9> ringState;  // (ring, head)
    Table2<float, 9, 9> ringX, ringY, ringVX, ringVY;

    // --- shutters, fire sea, fortress ---
    Table1<float, 17> shutterX, shutterBaseY;
    Table1<int16_t, 17> shutterFloorSegments, shutterCeilingSegments, shutterFloorTarget,
        shutterCeilingTarget;
    Table1<int16_t, 4> prominenceFrame;
    Table1<float, 4> prominenceX;
    Table2<ChainSegment, 31, 4> prominenceRays;  // (ray, prominence)
    Table1<float, 33> ballX, ballY, ballVX, ballVY;
    Table1<int16_t, 33> ballBounces, ballReload;
    Table1<float, kMaxFortressCores> fortressCoreHp;
    int16_t fortressCoreCount;  // highest core index + 1
    int32_t shutterScroll;      // rail phase, game pixels 0..47

    // --- crabs ---
    int16_t crabKills;
    int16_t crabSlotMax;
    float crabEmergeGap;  // twips
    Table1<float, 4> crabX, crabY;
    Table1<int16_t, 4> crabSpeed, crabBob, crabHp;
    Table3<float, 3, 2, 4> crabFootX, crabFootY, crabClawX;  // (leg, side, crab)
    Table3<int16_t, 3, 2, 4> crabFootState;
    int32_t corridorScroll;  // wall panels' scroll phase, game px 0..119

    // --- backdrop ---
    Table1<float, 65> starX, starY;
    float backdropSway;  // slow vertical sway, twips; kept between rounds
    Flag backdropSwayUp;

    // --- medley ---
    int16_t medleyStage;
    // Core HP, timers and box edges are 32-bit: a maximised wide window
    // puts the bosses beyond what 16 bits hold.
    Table1<int32_t, 1> vantroxMk1Hp;
    Table1<int32_t, 2> vantroxMk2Hp;
    Table1<int32_t, 3> vantroxMk3Hp;
    Table1<int32_t, 4> vantroxMk4Hp;
    float vantroxMk1X, vantroxMk1Y, vantroxMk2X, vantroxMk2Y, vantroxMk3X, vantroxMk3Y, vantroxMk4X, vantroxMk4Y;
    float vantroxMk4SideDx, vantroxMk4SideDy;  // the fourth boss's side sections, from its centre
    Table2<float, 4, 2> vantroxMk1BoltX, vantroxMk1BoltY;
    Table2<float, 14, 3> vantroxMk2BoltX, vantroxMk2BoltY;
    Table2<float, 8, 8> vantroxMk3BoltX, vantroxMk3BoltY, vantroxMk3BoltSpeed;
    Table2<float, 2, 8> vantroxMk3ZigzagX, vantroxMk3ZigzagY, vantroxMk3ZigzagVx, vantroxMk3ZigzagVy;
    Table2<float, 10, 1> vantroxMk4BoltX, vantroxMk4BoltY, vantroxMk4BoltSpeed;
    Table2<float, 2, 41> vantroxMk4BeamX, vantroxMk4BeamY, vantroxMk4BeamAmp;
    Table2<int16_t, 2, 8> vantroxMk4PulsePos;
    Table2<float, 2, 8> vantroxMk4DropX, vantroxMk4DropY, vantroxMk4PulseSize;
    float medleyBossVy;         // the current boss's vertical speed, twips a frame
    int32_t medleyBossMaxHp;    // start HP of each core; base of the plate thresholds
    int32_t medleyBossTimer;    // attack timer of the current boss
    int16_t medleyBossOpening;  // opening counter of its cores
    int16_t vantroxMk1State;    // 2 hold at home, 1 charge
    int16_t vantroxMk2State;    // 2 home at 3/4, 3 at 1/4
    float vantroxMk1BoltSpeed, vantroxMk2BoltSpeed;
    float vantroxMk2PrevX, vantroxMk2PrevY;  // the centre before this frame's move
    int16_t vantroxMk2FlameFrame;
    Table1<int16_t, 2> vantroxMk2ArmStep, vantroxMk2SegmentFrame, vantroxMk2MiddleFrame;  // (side)
    Table1<float, 2> vantroxMk2ArmSegmentDx, vantroxMk2ArmSegmentDy, vantroxMk2ArmMiddleDx, vantroxMk2ArmMiddleDy,
        vantroxMk2ArmClawDx, vantroxMk2ArmClawDy;
    int16_t vantroxMk3State;       // 1 home at 3/4, 2 at 1/4
    int16_t vantroxMk3AttackStep;  // 1, 2 cruise; 3..13 opening; 25..100 open; 24..14 closing
    Flag vantroxMk3AltPattern;
    float vantroxMk3ArmDy, vantroxMk3JawDy;  // arms' and jaws' offsets from the centre line
    int16_t vantroxMk2LaserCharge, vantroxMk3LaserCharge, vantroxMk4LaserCharge;  // slot 11 charge counters
    Table1<float, 2> vantroxMk4CannonReach;  // (arm) x of each arm cannon from its side section
    int16_t vantroxMk4Phase, vantroxMk4SpreadPhase, vantroxMk4CannonState, vantroxMk4Mirrored, vantroxMk4Tick;
    float vantroxMk4HomeX, vantroxMk4LaserPattern;
    Flag vantroxMk4LaserArmed;
    int16_t vantroxMk4PulseTimer;
    float vantroxMk4WavePhase, vantroxMk4WaveTick;

    // --- music ---
    int16_t musicLoadStep;
    Table1<std::string, 16> musicTrackPath;
    Table1<int32_t, 16> musicTrackAlias;
    int32_t wantedMusicTrack;
    int16_t musicVolume;
};

extern GameState g;

// Puts the record back to its values before start-up (every scalar 0,
// strings empty). The shell's ResetProgramState also resets the modules.
void ResetGameState();
