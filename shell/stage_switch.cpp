// Stage switching: the wanted and active hazard flags with the sliding
// offset between them, the MEDLEY stage steps, the SIREN before the
// shutters, and the limits that the active stage puts on the ship.
#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "stages/stages.h"
#include "core/vbmath.h"
#include "core/game_state.h"

namespace {

constexpr float kShiftStep = 100;     // twips a frame while a change is pending
constexpr float kShiftSwitch = 2000;  // the active flags switch here

bool AllStagesAgree() {
    return g.fireSeaActive == g.fireSeaPending && g.shutterActive == g.shutterPending &&
           g.blueBallActive == g.blueBallPending && g.crabActive == g.crabPending;
}

// Reaching a limit: clamp the ship onto it, or with BG HIT MODE kill it and
// leave it where it is.
void LimitBottom(float limit) {
    if (g.playerY <= limit) return;
    if (g.bgHitMode)
        KillPlayer();
    else
        g.playerY = limit;
}

void LimitTop(float limit) {
    if (g.playerY >= limit) return;
    if (g.bgHitMode)
        KillPlayer();
    else
        g.playerY = limit;
}

void LimitBetween(float top, float bottom) {
    LimitTop(top);
    LimitBottom(bottom);
}

bool SirenWanted() {
    if (!g.shutterPending) return false;
    return g.playMode == 2 || (g.playerKind == 8 && g.weapon1On) || (!g.blueBallActive && g.blueBallLevel == 4);
}

}  // namespace

void UpdateStageTransition() {
    if (AllStagesAgree()) {
        if (Trunc(g.stageShift) > 0)
            g.stageShift = g.stageShift / 10 * 9;
        else
            g.stageShift = 0;
        return;
    }
    g.stageShift += kShiftStep;
    if (g.stageShift >= kShiftSwitch) {
        g.fireSeaActive = g.fireSeaPending;
        g.shutterActive = g.shutterPending;
        g.blueBallActive = g.blueBallPending;
        g.crabActive = g.crabPending;
    }
}

void ApplyStageLimits() {
    const float shift = g.stageShift;
    if (g.crabActive) {
        if (g.playerX > g.fieldWidth) g.playerX = g.fieldWidth;
        LimitBetween(g.corridorMargin - shift + 15, g.fieldHeight - g.corridorMargin + shift - 7);
    } else if (g.blueBallActive) {
        CollideFortress(g.playerX, g.playerY, g.blockedX, g.blockedY, 0);
        if (g.blockedX == g.playerX && g.blockedY == g.playerY) return;
        if (g.bgHitMode) {
            KillPlayer();
        } else {
            g.playerX = g.blockedX;
            g.playerY = g.blockedY;
        }
    } else if (g.fireSeaActive) {
        LimitBetween(720 - shift, g.fieldHeight - 720 + shift);
    } else if (g.shutterActive) {
        LimitBetween(480 - shift, g.fieldHeight - 480 + shift);
    }
}

void SoundSiren() {
    if (!SirenWanted()) return;
    const uint32_t now = plat::TimeGetTime();
    const uint32_t due = static_cast<uint32_t>(g.lastSirenTime) + static_cast<uint32_t>(32 * g.frameWaitMs);
    if (!plat::TimeReached(now, due)) return;
    g.lastSirenTime = static_cast<int32_t>(now);
    PlaySoundEffect(sndSiren);
}

void RunMedleyStageSteps() {
    if (!g.gameActive || g.playMode != 4 || g.progressCount <= 29 || g.endingFrames != -1) return;
    if (g.shutterActive && !g.blueBallActive && g.blueBallLevel == 4) {
        // The shutters are done: the ending takes over.
        g.revengeShots = kFalse;
        g.shutterPending = kFalse;
        g.endingFrames = 240;
        g.nexShotsOn = kFalse;
        g.ogrumHeadsOn = kFalse;
        g.weapon2On = kFalse;
        g.weapon1On = kFalse;
        g.nexLevel = 0;
    } else if (g.blueBallActive) {
        g.blueBallPending = kFalse;
        g.shutterPending = kTrue;
        g.lastSirenTime = static_cast<int32_t>(plat::TimeGetTime());
        g.progressCount = 20;
        g.shutterLevel = 4;
    } else if (g.fireSeaActive) {
        g.fireSeaPending = kFalse;
        g.blueBallPending = kTrue;
        g.startVoiceFrames = 80;  // the start voice comes again
        g.blueBallLevel = 4;
        g.progressCount = 20;
        g.wantedMusicTrack = 3;
    } else {
        g.fireSeaPending = kTrue;
        g.progressCount = 20;
        g.wantedMusicTrack = 1;
    }
}
