// Round set-up: the state a round of the current mode and character starts from.
#include <algorithm>

#include "characters/characters.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "core/pictures.h"
#include "shell/shell.h"
#include "core/vbmath.h"
#include "stages/stages.h"
#include "core/sprites.h"
#include "core/game_state.h"

namespace {

// Puts the shared record g into the state from which RunFrame can play a round of the chosen mode
// and character. ResetRound is the way in: it first puts the mode's switches to their defaults,
// then lets SetUpMode change what its mode needs. The rush may replace the character, so its
// set-up comes before the character's switches. The pools come after the mode, which decides
// whether dragons are placed. Many pool objects are parked outside the field, often at twice the
// screen's width and height, until something uses them.
int16_t ProgressAtStart(int mode) {
    // Indexed by playMode with no check, so the mode has to be 0 to 7 and a new mode needs its own
    // entry. RunClearTest wants a progress above 29, so mode 1, starting at 10, has 20 still to
    // go.
    static const int16_t kProgress[8] = {0, 10, 20, 0, 20, 30, 20, 25};
    return kProgress[mode];
}

// RunFrame ends the round when the clock passes 4000, so a higher start means a shorter round: 0
// gives 4001 counted frames, 1000 gives 3001 and 2000 gives 2001.
int16_t ClockAtStart() {
    switch (g.playMode) {
        case 0: return 0;
        case 5: return g.lumidraxUnlocked == 1 ? 500 : 1000;
        case 7: return 1000;
        default: return 2000;
    }
}

bool IsShip(int kind) { return kind == 0 || kind == 5 || kind == 6; }

void SetUpMode() {
    g.fireSeaPending = g.shutterPending = g.blueBallPending = kFalse;
    int32_t tune = 0;
    switch (g.playMode) {
        case 0: tune = 0; break;
        case 1: g.fireSeaPending = kTrue; tune = 1; break;
        case 2: g.shutterPending = kTrue; tune = 2; g.lastSirenTime = static_cast<int32_t>(plat::TimeGetTime()); break;
        case 3: g.blueBallPending = kTrue; tune = 2; break;
        case 4: tune = 0; break;
        case 5:
            tune = 4;
            g.nexShotsOn = kFalse;
            g.extraOption = kFalse;
            g.bossRushActive = kTrue;
            g.hatchState = 0;
            g.rushPickupStock = 48;
            g.missilesEnabled = kFalse;
            g.weapon1Type = 2;
            g.revengeShots = kTrue;
            break;
        case 6: g.crabPending = kTrue; tune = 8; SpawnCrab(0); break;
        case 7: tune = 4; g.medleyStage = 0; g.nexShotsOn = kFalse; break;
        default: break;
    }
    // On the title the wanted track is left as it was. In a game, backgrounds 1 to 3 turn the
    // mode's tune into track 12 to 14.
    if (g.gameActive) g.wantedMusicTrack = tune;
    // The background's own tune replaces the mode's, outside the rush.
    if (g.gameActive && g.playMode != 5 && g.backgroundMode >= 1 && g.backgroundMode <= 3)
        g.wantedMusicTrack = 11 + g.backgroundMode;
}

void SetUpRival() {
    g.rivalX = g.fieldWidth;
    g.rivalY = g.fieldHeight / 2;
    g.bossRushIndex = 0;
    g.rivalPhase = 0;
    g.rivalPhaseCounter = 0;
    g.rivalWeapon1On = kFalse;
    g.rivalWeapon2On = kFalse;
    g.rivalDeathTimer = -1;
    g.rivalHp = static_cast<int16_t>(g.optionCount * 16 + 16);
    // The rush is flown with a ship.
    if (!IsShip(g.playerKind)) g.playerKind = 0;
}

// Runs after SetUpRival, which may turn the character into ship 0. In the rush weapon1Type keeps
// the 2 given by SetUpMode; elsewhere a ship brings its own weapon. Character 8 gets shutters
// whatever the mode.
void SetCharacterSwitches() {
    if (!g.bossRushActive) {
        if (g.playerKind == 0) g.weapon1Type = 0;
        if (g.playerKind == 5) g.weapon1Type = 1;
        if (g.playerKind == 6) g.weapon1Type = 2;
    }
    g.ogrumHeadsOn = ToFlag(g.playerKind == 7);
    if (g.playerKind == 8) {
        g.shutterPending = kTrue;
        g.lastSirenTime = static_cast<int32_t>(plat::TimeGetTime());
    }
    g.nexShotsOn = ToFlag(g.playerKind == 1);
    if (!IsShip(g.playerKind)) g.extraOption = kFalse;
}

// SW and SH are the screen's size, not the field's, so that 2 * SW and 2 * SH lie outside the
// field for a window no larger than the screen.
void ResetPools() {
    const float SW = static_cast<float>(plat::ScreenWidth());
    const float SH = static_cast<float>(plat::ScreenHeight());

    // NEX mkII
    g.beamCharge = 0;
    g.nexMissileSpeed = 0;
    g.nexLevel = 0;
    for (int i = 0; i <= 16; i++) {
        g.nexShotBounces(i) = 0;
        g.nexShotX(i) = 2 * SW;
        g.nexShotY(i) = 2 * SH;
    }
    g.nexShotLevel = 0;
    g.nexShotCooldown = 0;
    g.nexShield = 6;

    for (int i = 0; i <= 32; i++) {
        g.ballBounces(i) = 0;
        g.ballX(i) = 2 * SW;
        g.ballY(i) = 2 * SH;
        g.ballReload(i) = 100;
    }
    // Slots are filled up to and including this number: a screen height of 11520 gives 6, so slots
    // 0 to 6 get their 100 points. The cap holds the loop at the last core.
    const int cores = std::min(static_cast<int>(SH) / 1920, g.fortressCoreCount - 1);
    for (int i = 0; i <= cores; i++) g.fortressCoreHp(i) = 100;
    g.blueBallLevel = 0;

    // SPINDRAK
    g.spindrakSegmentScale = 40;
    g.spindrakAngle = 0;
    g.spindrakArmLength = 5;
    const bool inward = g.playMode != 5 && g.weapon1On;
    g.spindrakSpin = inward ? -4.0f : 4.0f;
    g.spindrakCurl = inward ? -48.0f : 48.0f;
    for (int i = 0; i <= 19; i++) g.spindrakArmSegments(i) = ChainSegment{};

    // MIREDOX
    g.miredoxPhase = 0;
    g.miredoxPhaseTimer = 0;
    g.miredoxRayPoints = 4;
    g.miredoxLevel = 0;
    g.miredoxRayAngle = 0;
    for (int i = 0; i <= 179; i++) g.miredoxRays(i) = ChainSegment{};

    // BRUMMOK
    g.brummokLevel = 0;
    g.brummokEyeOpenTime = 0;
    for (int t = 0; t <= 1; t++) {
        g.brummokTentacleLen(t) = 0;
        g.brummokTentacleJoints(t) = 10;
        g.brummokTentacleAngle(t) = static_cast<float>((t == 0 ? 300 : 200) - (g.bossRushActive ? 90 : 0));
        for (int s = 0; s <= 4; s++) {
            g.brummokTipShotX(s, t) = 2 * SW;
            g.brummokTipShotY(s, t) = 2 * SH;
            g.brummokTipShotVX(s, t) = 0;
            g.brummokTipShotVY(s, t) = 0;
        }
        for (int i = 10 * t; i <= 10 * t + 10; i++) {
            g.brummokTentacleCurl(i) = 0;
            g.brummokTentacleSegments(i) = ChainSegment{};
        }
        g.brummokSpinCopy(t) = 0;
        g.brummokTentacleSpin(t) = 0;
        g.brummokTentacleSteer(t) = 0;
    }
    g.brummokEyeCycle = 0;

    // LUMIDRAX
    g.lumidraxLevel = 0;
    for (int arm = 0; arm <= 1; arm++) {
        const float s = arm == 0 ? 1.0f : -1.0f;
        g.lumidraxSegmentLength(arm) = 40;
        g.lumidraxArmJoints(arm) = 10;
        // The arms share index 10, with opposite signs: arm 0 stores a curl of 12.5 there and arm
        // 1 then overwrites it with -12.5, so the order of the arms counts.
        for (int i = 10 * arm; i <= 10 * arm + 10; i++) {
            g.lumidraxArmCurl(i) = 12.5f * s;
            g.lumidraxArmSegments(i) = ChainSegment{};
        }
        g.lumidraxArmSpin(arm) = 5 * s;
        g.lumidraxArmDir(arm) = 5 * s;
    }

    // HEXAVOND
    g.laserBoltSpeed = 0;
    g.hexavondSpokePoints = 3;
    g.hexavondSpokeAngle = 0;
    for (int i = 0; i <= 89; i++) g.hexavondSpokes(i) = ChainSegment{};

    // The ship, at the pointer.
    int32_t cx = 0, cy = 0;
    plat::GetCursorPos(cx, cy);
    g.playerX = std::clamp(cx * 15.0f - static_cast<float>(plat::WindowLeft()), 0.0f, g.fieldWidth);
    g.playerY = std::clamp(cy * 15.0f - static_cast<float>(plat::WindowTop()), 0.0f, g.fieldHeight);
    // The previous position and the trail start on the ship, so the first frame sees no jump and
    // followers find no path from the last round.
    g.prevPlayerX = g.playerX;
    g.prevPlayerY = g.playerY;
    for (int i = 0; i <= 30; i++) {
        g.trailX(i) = g.playerX;
        g.trailY(i) = g.playerY;
    }

    for (int i = 0; i <= 11; i++) {
        g.laserFrontX(i) = 0;
        g.laserRearX(i) = 0;
        g.laserState(i) = 0;
        g.laserLength(i) = 0;
    }
    for (int s = 0; s <= 10; s++) {
        g.missileX(s, 0) = 0;
        g.missileY(s, 0) = 0;
        g.missileX(s, 1) = 0;
        g.missileY(s, 1) = 2 * SH;
        g.missileSpeed(s) = 0;
        for (int k = 0; k <= 1; k++) {
            g.shotX(s, k) = 2 * SW;
            g.shotY(s, k) = 2 * SH;
            g.shotState(s, k) = 0;
            g.shotSize(s, k) = 0;
        }
    }
    for (int i = 0; i <= 4; i++) {
        g.nexMissileX(i) = 2 * SW;
        g.nexMissileY(i) = 2 * SH;
        g.nexMissileVX(i) = 0;
        g.nexMissileVY(i) = 0;
        g.nexMissileHoming(i) = 0;
    }
    for (int i = 0; i <= 100; i++) {
        g.miredoxBombX(i, 0) = 2 * SW;
        g.miredoxBombY(i, 0) = 2 * SH;
        g.miredoxBombX(i, 1) = 2 * SW;
        g.miredoxBombY(i, 1) = -SH;
    }
    for (int l = 0; l <= 3; l++)
        for (int v = 0; v <= 1; v++) {
            g.vantroxLaserX(l, v) = 2 * SW;
            g.vantroxLaserY(l, v) = 2 * SH;
        }
    for (int h = 0; h <= 8; h++) {
        g.ogrumX(h) = -SW / 2;
        g.ogrumY(h) = 2 * SH;
        g.ogrumVX(h) = 0;
        g.ogrumVY(h) = 0;
        g.ogrumHopTimer(h) = 0;
        g.ogrumFireTimer(h) = 0;
        g.ogrumHp(h) = 24;
        for (int r = 0; r <= 8; r++) {
            g.ringState(r, h) = 0;
            g.ringX(r, h) = 2 * SW;
            g.ringY(r, h) = 2 * SH;
            g.ringVX(r, h) = 0;
            g.ringVY(r, h) = 0;
        }
    }
    g.ogrumLevel = 0;
    for (int i = 0; i <= 16; i++) {
        g.shutterX(i) = -SW / 2;
        g.shutterBaseY(i) = 2 * SH;
        g.shutterFloorSegments(i) = 0;
        g.shutterCeilingSegments(i) = 0;
        g.shutterFloorTarget(i) = 0;
        g.shutterCeilingTarget(i) = 0;
    }
    g.shutterLevel = 0;
    // Dragons are placed for the rounds in which RunEnemies updates them. dragonHp is cleared
    // before InitDragon, so that anything InitDragon stores there is not wiped.
    const bool dragonsWait = !g.bossRushActive && g.medleyStage == -1 && !g.crabPending;
    for (int16_t s = 0; s <= 8; s++) {
        g.dragonHp(s) = 0;
        if (dragonsWait) InitDragon(s);
        for (int i = 0; i <= 32; i++) {
            g.aimedShotX(i, s) = 2 * SW;
            g.aimedShotY(i, s) = 2 * SH;
            g.aimedShotVX(i, s) = 0;
            g.aimedShotVY(i, s) = 0;
        }
    }
    ScatterStars();
    for (int i = 0; i <= 3; i++) {
        g.prominenceFrame(i) = -10;
        g.prominenceX(i) = -9600;
    }
    for (int i = 0; i <= 24; i++) {
        g.pickupState(i) = 0;
        g.pickupX(i) = 2 * SW;
        g.pickupY(i) = 2 * SH;
        g.pickupVX(i) = 0;
        g.pickupVY(i) = 0;
    }
}

void ResetRoundState() {
    // RunRound's loop tests this flag before its first frame, so a value left from the last round
    // would skip the new one.
    g.roundOver = kFalse;
    g.messageFrames = 100;
    g.missCount = 0;
    g.respawnTimer = 0;
    g.stageShift = 0;
    // Tested before the flag is cleared, so the notice is set when the arrow keys were really in
    // use.
    if (g.arrowKeyMode) g.messageText = "ARROW KEY MODE:OFF";
    g.arrowKeyMode = kFalse;
    // A finished ending leaves 0 here. Anything but -1 would stop RunEnemies from moving the
    // dragons, and 0 or more would hold the clock in RunFrame.
    g.endingFrames = -1;
    g.rivalCoreLevel = 0;
    g.crabKills = 0;
    g.crabSlotMax = 0;
    for (int i = 0; i <= 3; i++) g.crabHp(i) = -12;
}

}  // namespace

void ResizeScratchForRound() {
    // 128 x 128 game pixels for the small pair; the big pair as large as the field.
    const int fw = RoundI(g.fieldWidth / 15), fh = RoundI(g.fieldHeight / 15);
    // Resizing changes the scratch pictures, so the counter goes up and a caller that kept a
    // loaded pair knows to load it again.
    pictureChanges++;
    for (int k = 0; k <= 1; k++) picture1[k].Resize(256, 256);
    for (int k = 2; k <= 3; k++) {
        // A field of 9600 by 7200 units makes 640 by 480 pixels, with room reserved for 640 by
        // 512.
        picture1[k].Reserve(std::max(fw, 512), std::max(fh, 512));
        picture1[k].Resize(fw, fh);
    }
}

void ScatterStars() {
    for (int i = 0; i <= 64; i++) {
        // Rounding can reach the full width: 9599.7 in a field of 9600 becomes 9600. The modulo
        // takes that to 0, so the stars stay within 0 to 9599.
        g.starX(i) = static_cast<float>(VbMod(RoundEven(Rnd() * g.fieldWidth), RoundEven(g.fieldWidth)));
        g.starY(i) = static_cast<float>(VbMod(RoundEven(Rnd() * g.fieldHeight), RoundEven(g.fieldHeight)));
    }
}

void ResetRound() {
    ResizeScratchForRound();
    g.frameTick = 0;
    g.fireBandFrame = 0;
    g.vantroxTransform = 0;
    g.dragonSpawnClock = 0;
    g.lastDragonSlot = 0;
    g.blinkCounter = 0;
    g.optionCount = 0;
    g.experience = 0;
    g.playerDeathTimer = -1;
    g.progressCount = ProgressAtStart(g.playMode);
    // From here to SetUpMode the mode's switches get their defaults, as SetUpMode changes just
    // what its mode needs; a default moved below that call would undo the mode's choice.
    g.hatchState = -1;
    g.rivalWeapon1On = kFalse;
    g.rivalWeapon2On = kFalse;
    g.bossRushActive = kFalse;
    g.missilesEnabled = kTrue;
    g.revengeShots = kFalse;
    g.crabPending = kFalse;
    g.crabEmergeGap = 0;
    g.medleyStage = -1;
    g.rushPickupStock = 0;
    SetUpMode();
    if (g.bossRushActive) SetUpRival();
    g.gameClockStart = g.gameClock = ClockAtStart();
    SetCharacterSwitches();
    ResetPools();
    ResetRoundState();
    ResetLumidrax(kTrue);
    g.startVoiceFrames = 100;
}
