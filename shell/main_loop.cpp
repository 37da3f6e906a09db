// The main loop: rounds of frames, the order of one frame, and the frame wait.
#include <algorithm>

#include "audio/music.h"
#include "characters/characters.h"
#include "medley/medley.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "core/pictures.h"
#include "shell/shell.h"
#include "core/vbmath.h"
#include "stages/stages.h"
#include "core/draw.h"
#include "core/sprites.h"
#include "core/game_state.h"

// Runs the game as an endless series of rounds, left when a ProgramEnd exception passes up to
// main. RunRound resets the shared record g and repeats RunFrame until roundOver is set and no
// ending is still counting down. A frame clears the back buffer, places the ship, moves and draws
// the rest over the backdrop, then handles texts, clock and timers. The steps talk through fields
// of g, so their order matters. WaitFrame shows the result and paces the loop from lastFrameEnd,
// where 0 means no frame has ended yet.
uint32_t lastFrameEnd = 0;

namespace {

constexpr int32_t kRed = 0x0000FF, kYellow = 0x00FFFF, kBlue = 0xFF0000, kCyan = 0xFFFF00;

void SetFrameColours() {
    if ((g.playerKind == 5 && !g.anotherAv) || g.playerKind == 3 || g.playerKind == 8) {
        g.glowOuterColor = kRed;
        g.glowInnerColor = kYellow;
    } else {
        g.glowOuterColor = kBlue;
        g.glowInnerColor = kCyan;
    }
    switch (g.playMode) {
        case 1: g.modeTextColor = 0xFFFF00; break;
        case 2: g.modeTextColor = 0xFF00FF; break;
        case 3: g.modeTextColor = 0x00FF00; break;
        case 4: g.modeTextColor = 0x00FFFF; break;
        default: g.modeTextColor = 0xFFFFFF; break;
    }
}

// A positive endingFrames counts an ending down. At 1 the sequence is drawn a last time, the
// counter becomes 0 and roundOver is set, which lets RunRound's loop stop after this frame.
void DrawBackdrop() {
    if (g.endingFrames < 1) {
        switch (g.backgroundMode) {
            case 0: DrawShootingStarBackdrop(); break;
            case 1: DrawSpaceWarBackdrop(); break;
            case 2: DrawSilentSeaBackdrop(); break;
            case 3: DrawAsteroidBeltBackdrop(); break;
            default: break;
        }
        return;
    }
    DrawEndingSequence();
    g.endingFrames--;
    if (g.endingFrames == 0) g.roundOver = kTrue;
}

// The ship follows the pointer (or the arrow keys' virtual cursor).
void PlaceShip() {
    // Window and field measures are in fifteenths of a pixel, the cursor in whole pixels, hence
    // the factor 15 both ways.
    const float left = static_cast<float>(plat::WindowLeft());
    const float top = static_cast<float>(plat::WindowTop());
    if (g.arrowKeyMode) {
        g.cursorY = RoundI(g.cursorY + g.arrowSpeedY);
        g.cursorX = RoundI(g.cursorX + g.arrowSpeedX);
    } else {
        plat::GetCursorPos(g.cursorX, g.cursorY);
    }
    if (g.respawnTimer > 24) {
        // Fly in from the left edge in five steps.
        g.playerX = (g.cursorX * 15.0f - left) / 5 * (30 - g.respawnTimer);
        for (int i = 0; i <= 30; i++) {
            g.trailX(i) = g.playerX;
            g.trailY(i) = g.playerY;
        }
        g.respawnTimer--;
    } else {
        if (g.respawnTimer > 0) g.respawnTimer--;
        g.playerX = g.cursorX * 15.0f - left;
    }
    g.playerY = g.cursorY * 15.0f - top;
    ApplyStageLimits();
    g.playerX = std::clamp(g.playerX, 0.0f, g.fieldWidth);
    g.playerY = std::clamp(g.playerY, 0.0f, g.fieldHeight);
    if (g.arrowKeyMode) {
        // The clamped position goes back into the virtual cursor, or held keys would push it
        // further and further outside the field. X waits for the end of the fly-in, since playerX
        // is short of its target until respawnTimer drops from 25 to 24.
        if (g.respawnTimer < 25) g.cursorX = RoundI((g.playerX + left) / 15);
        g.cursorY = RoundI((g.playerY + top) / 15);
    }
}

// The player's HEXAVOND: its picture shrinks and explodes while it dies.
void DrawHexavondBody() {
    // The timer is -1 in play. The side s shrinks from 128 at -1 to 44 at 20, then explosion
    // pictures 3, 2, 2, 1, 1, 0, 0 follow for 21 to 27, and from 29 on nothing is drawn.
    const int t = g.playerDeathTimer;
    if (t >= 29) return;
    if (t >= 21) {
        DrawExplosion(static_cast<int16_t>(Trunc((27 - t) / 2.0)), g.playerX, g.playerY, kTrue, 96, 96);
        return;
    }
    if (g.respawnTimer % 2 != 0) return;
    int frame = g.frameTick % 4;
    if (frame == 3) frame = 1;
    const float s = static_cast<float>(124 - 4 * t);
    LoadSpriteBuffers(s, s, Pic(kImghx, frame), Pic(kImghx, 3), kTrue, kFalse, kFalse);
    DrawMaskedSprite(g.playerX, g.playerY, static_cast<float>(184 - 6 * t), s, s, s, kFalse, 0, 0, kFalse);
}

// The first matching case wins. Once an ending has begun, the rush and the dragons stand still,
// while the medley still runs. UpdateDragon takes no argument and relies on g.enemyIndex for its
// slot, so the loop must count in that field.
void RunEnemies() {
    if (g.endingFrames == -1 && g.bossRushActive) {
        RunBossRushStep();
        return;
    }
    if (g.crabPending) return;
    if (g.medleyStage != -1) {
        RunVantroxMedley();
        return;
    }
    if (g.endingFrames != -1) return;
    for (g.enemyIndex = 0; g.enemyIndex <= g.lastDragonSlot; g.enemyIndex++)
        if (g.dragonSpeed(g.enemyIndex) < 3000) UpdateDragon();
}

// Here first is the lowest slot with a speed below 3000, or 9 when there is none. With
// lastDragonSlot at 5 the round ends once slots 0 to 4 are at 3000 or more, provided progressCount
// has reached 30.
void RunClearTest() {
    if (g.medleyStage != -1 || g.bossRushActive || g.crabPending) return;
    int first = 9;
    for (int i = 0; i <= 8; i++) {
        if (g.dragonSpeed(i) < 3000) {
            first = i;
            break;
        }
    }
    if (first >= g.lastDragonSlot && g.progressCount > 29 && g.playMode != 4) g.roundOver = kTrue;
}

void DrawPlayfieldBar() {
    g.drawWidth = 1;
    BoxTw(0, g.fieldHeight + 1, static_cast<float>(plat::WindowWidth()), static_cast<float>(plat::WindowHeight()),
          0x000000);
}

void CountFps() {
    int64_t second = plat::ClockSecond();
    if (second != g.fpsSecond) {
        g.fpsShown = g.fpsCount;
        g.fpsCount = 0;
        g.fpsSecond = second;
    }
    g.fpsCount++;
}

// At clock 4001 RunFrame has already ended the round, so no new ship comes. Otherwise respawnTimer
// 30 starts the fly-in in PlaceShip, which runs again because the death timer is back at -1.
void Respawn() {
    if (g.playerDeathTimer > 30 && g.gameClock < 4001) {
        PlaySoundEffect(sndStart);
        g.respawnTimer = 30;
        g.missCount++;
        g.crabKills = 0;
        if (!g.bossRushActive) g.vantroxTransform = 25;
        g.prevPlayerX = 0;
        g.playerDeathTimer = -1;
    }
}

}  // namespace

// Stretches the frame wait while the ship dies. For the default characters, timer values 5 to 11
// give 2, 3, 3, 3, 4, 4, 4 by integer division; in play the timer is -1 and the factor 1.
int16_t SlowDownFactor() {
    const int t = g.playerDeathTimer;
    switch (g.playerKind) {
        case 0: case 5: case 6: return 1;
        case 8: return t >= 22 ? 4 : 1;
        default: return (t >= 5 && t <= 11) ? static_cast<int16_t>(t / 3 + 1) : 1;
    }
}

// The playfield stretched into the zoom picture for the zoomed views.
void CopyToZoom() {
    plat::Surface& back = plat::BackBuffer();
    const float winW = static_cast<float>(plat::WindowWidth());
    float x = 0, w = winW;
    // A maximized window keeps a centred 4:3 picture: 18000 wide by 9000 high gives w 12000 and x
    // 3000, that is 800 pixels with 200 free on the left.
    if (plat::WindowMaximized()) {
        x = winW / 2 - g.clientHeight * 4 / 3 / 2;
        w = g.clientHeight * 4 / 3;
    }
    plat::StretchBlt(zoompic, RoundI(x / 15), 0, RoundI(w / 15), RoundI(g.clientHeight / 15), back, 0, 0,
                     RoundI(g.fieldWidth / 15), RoundI(g.fieldHeight / 15));
}

bool ZoomedView() { return g.screenMode == 2 || (g.screenMode == 0 && plat::WindowMaximized()); }

void RunFrame() {
    SetFrameColours();                                        // 1
    plat::BackBuffer().Clear(0);                              // 2
    DrawBackdrop();                                           // 3
    if (g.playerDeathTimer == -1) PlaceShip();                // 4
    if (g.playerKind == 3 && g.playerDeathTimer < 6 && g.respawnTimer % 2 == 0)  // 5
        UpdateBrummokTentacle(0, g.playerX, g.playerY, kTrue, g.weapon1On);
    if (g.ogrumHeadsOn) UpdateOgrumHeads(g.bossRushActive ? g.rivalWeapon2On : g.weapon2On);  // 6
    if (g.playerKind == 8) {                                  // 7
        DrawHexavondBody();
    } else if (g.playerKind == 9) {
        UpdateLumidraxShards(-1, 0, 0, 0, 0);
        UpdateLumidraxShards(-1, 1, 0, 0, 0);
    }
    RunEnemies();                                             // 8
    if (g.crabActive) UpdateCrabCorridor();                   // 9
    if (g.crabPending) RunCrabStep();                         // 10
    if (g.blueBallActive) UpdateFortress();                   // 11
    if (g.shutterActive) UpdateShutters(g.bossRushActive ? g.rivalWeapon1On : g.weapon1On);  // 12
    if (g.ogrumHeadsOn) UpdateOgrumRings();                   // 13
    if (g.bossRushActive) UpdateRushPickups();                // 14
    UpdatePlayerCharacter();                                  // 15
    RunClearTest();                                           // 16
    if (g.playerKind == 3) {                                  // 17
        UpdateBrummokTipShots(kTrue);
    } else if (g.playerKind == 9) {
        UpdateLumidraxLasers(g.playerX, g.playerY, kTrue, g.weapon1On, g.weapon2On);
    }
    if (!g.bossRushActive && g.nexShotsOn) {                  // 18
        if (g.playerKind == 1)
            UpdateNexBounceShots(g.playerX, g.playerY, kTrue, g.weapon1On, g.weapon2On);
        else
            UpdateNexBounceShots(g.trailX(3), g.trailY(3), kTrue, g.weapon1On, g.weapon2On);
    }
    if (g.rushPickupStock == 0 && g.hatchState != -1 && g.endingFrames == -1) UpdateBossHatch();  // 19
    // The medley's last boss fires into all nine slots with no dragon about,
    // so its shots fly whatever the revenge option says.
    if (g.revengeShots || g.medleyStage != -1) {              // 20
        const int last = g.medleyStage != -1 ? 8 : g.bossRushActive ? 3 : g.lastDragonSlot;
        for (g.enemyIndex = 0; g.enemyIndex <= last; g.enemyIndex++) UpdateAimedShots(g.enemyIndex, 0, -1, -1);
    }
    if (g.fireSeaActive) {                                    // 21
        DrawFireSeaBands(0);
        UpdateProminences();
    }
    if (g.shutterActive) DrawShutters();                      // 22
    if (g.blueBallActive) UpdateBlueBalls();                  // 23
    DrawPlayfieldBar();                                       // 24
    if (ZoomedView()) CopyToZoom();                           // 25
    if (g.gameActive) {                                       // 26
        DrawGameTexts();
    } else if (!g.titleHidden) {
        DrawTitle();
    }
    if (g.messageFrames > 0) DrawMessageLine();               // 27
    if (!g.gameActive) DrawTitleRecordLine();                 // 28
    if (g.gameActive) {                                       // 29
        RunMedleyStageSteps();
        if (g.roundOver == 0 && g.endingFrames < 0) {
            g.gameClock++;
            if (g.gameClock > 4000) g.roundOver = kTrue;
        }
    } else {
        g.gameClockStart = 0;
        // On the title the clock flips between 0 and 1, which keeps the flame phase moving and
        // stays below RunRound's limit for showing a result.
        g.gameClock = static_cast<int16_t>((g.gameClock + 1) % 2);
    }
    g.frameTick = static_cast<int16_t>((g.frameTick + 1) % 128);  // 30
    if (g.gameClock % 2 == 0) g.flamePhase = static_cast<int16_t>((g.flamePhase + 2) % 3);
    if (g.showFps) {                                          // 31
        CountFps();
        DrawFpsLine();
    }
    if (g.playerDeathTimer != -1 && g.gameActive && g.oneMissMode) {  // 32
        g.roundOver = kTrue;
        DrawMissReticle();
    }
    Respawn();                                                // 33
    // Has to follow Respawn, whose fly-in value of 30 it replaces. PlaceShip counts the 2 down to
    // 1 and this puts it back, so the timer does not run out while the option is on.
    if (g.extraOption) g.respawnTimer = 2;                    // 34
    UpdateStageTransition();                                  // 35
    g.slowFactor = SlowDownFactor();                          // 36
    DrawMusicBanner();                                        // 37
    int32_t wait = g.slowFactor * g.frameWaitMs;              // 38
    g.frameOnTime = WaitFrame(wait);
    LoadMusicStep();                                          // 39
    RunMusicControl();                                        // 40
}

void PresentWindow() { plat::WindowPresent(zoompicVisible ? &zoompic : nullptr); }

// The deadline counts from the end of the last wait, so the frame's own work is taken off. With an
// end at 1000 and ms 50, work done at 1030 is on time and waits until 1050; work done at 1060 is
// late and gives kFalse.
Flag WaitFrame(int32_t& ms) {
    const uint32_t start = plat::TimeGetTime();
    // The first frame has no previous end: it is never on time.
    const bool first = lastFrameEnd == 0;
    const uint32_t deadline = first ? start : lastFrameEnd + static_cast<uint32_t>(ms);
    const bool onTime = !first && !plat::TimeReached(start, deadline);
    PresentWindow();
    // Runs at least once, so that a late frame still handles window messages; the price is a sleep
    // of about 10 ms even then.
    do {
        plat::PumpMessages();
        plat::Sleep(10);
    } while (!plat::TimeReached(plat::TimeGetTime(), deadline));
    lastFrameEnd = plat::TimeGetTime();
    // Since 0 stands for no previous frame, a clock reading of 0 is moved to 1.
    if (lastFrameEnd == 0) lastFrameEnd = 1;
    return onTime ? kTrue : kFalse;
}

void RunRound() {
    ResetRound();                                            // 1
    while (g.endingFrames > 0 || g.roundOver == 0) RunFrame();  // 2
    g.foreColor = 0xFF0000;                                  // 3
    if (g.gameClock > 1) ShowResultScreen();
    // ResetRound does not itself clear crabActive, so it is dropped here, or the corridor would
    // carry over into the next round; mode 6 keeps it.
    if (g.playMode != 6 && g.crabActive) g.crabActive = kFalse;  // 4
}

void RunGameLoop() {
    for (;;) RunRound();
}
