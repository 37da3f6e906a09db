// The key-down handler: starting and leaving a game, the title menu, the
// options, the window size and the test keys.
#include <string>

#include "audio/music.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "stages/stages.h"
#include "core/game_state.h"

namespace {

// The shift state is a sum of Shift 1, Ctrl 2 and Alt 4. It is compared for equality, so Shift+Alt
// (5) counts as neither kShiftOnly nor kAltOnly.
constexpr int16_t kShiftOnly = 1, kAltOnly = 4, kCtrlAlt = 6;

// Windows virtual key codes; those of digits and letters equal their ASCII capitals.
enum Key : int16_t {
    kEnter = 13, kEscape = 27, kSpace = 32, kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36,
    kLeft = 37, kUp = 38, kRight = 39, kDown = 40,
    k1 = 49, k2 = 50, kA = 65, kB = 66, kC = 67, kD = 68, kE = 69, kF = 70, kH = 72, kK = 75,
    kM = 77, kO = 79, kS = 83, kT = 84, kV = 86, kX = 88, kZ = 90,
};

// A PLAYER-row key in BOSS RUSH repeats until the selection is a ship; the
// lock can make that hopeless, so the repeats are counted and bounded.
constexpr int kMaxPlayerRepeats = 10;
// Kept outside the functions because the repeat goes through Form1_KeyDown and back into
// PlayerRow. Each level takes its own count back, so it is 0 again once the outer key is done.
int playerRepeats = 0;

bool OnTitle() { return !g.gameActive; }
bool IsShip(int kind) { return kind == 0 || kind == 5 || kind == 6; }
Flag Invert(Flag f) { return f ? kFalse : kTrue; }
const char* OnOff(Flag f) { return f ? "ON " : "OFF"; }

// Option keys leave the menu unless the MISC row is selected.
void RowRule() {
    // Row 0 highlights nothing and makes the message line appear in yellow on red.
    if (g.menuRow != 5) g.menuRow = 0;
}

// Ctrl+Alt+Enter passes true and always moves to the SCREEN row; plain Alt+Enter stays on the MISC
// row if that is selected.
void ToggleMaximized(bool alwaysScreenRow) {
    const bool wasMaximized = plat::WindowMaximized();
    plat::WindowSetMaximized(!wasMaximized);
    if (alwaysScreenRow || g.menuRow != 5) g.menuRow = 3;
    // FULL took its playfield from the maximised window, so leaving that state also returns to
    // NORMAL and its 12000 x 8610 field.
    if (wasMaximized && g.screenMode == 1) {
        g.fieldWidth = 12000;
        g.fieldHeight = 9000 - 390;
        g.screenMode = 0;
    }
    // ScreenRow uses this to bring the window back when FULL is left.
    g.savedWindowState = plat::WindowMaximized() ? 2 : 0;
}

// Switches between title and game. Leaving a game stops at the early return; starting one asks for
// a new round and makes the choices held in the pending flags active.
void SpaceKey() {
    g.titleHidden = kFalse;
    if (g.arrowKeyMode) g.messageText = "ARROW KEY MODE:OFF";
    g.arrowKeyMode = kFalse;
    g.gameActive = Invert(g.gameActive);
    if (!g.gameActive) return;  // back to the title inside the same round
    PlaySoundEffect(sndTitleStart);
    g.roundOver = kTrue;  // the next round is set up as a game
    g.endingFrames = -1;
    g.shutterActive = g.shutterPending;
    g.fireSeaActive = g.fireSeaPending;
    g.blueBallActive = g.blueBallPending;
    g.crabActive = g.crabPending;
}

// The virtual cursor of the arrow-key mode: 16 at once, then 24.
void ArrowKey(float& speed, int direction) {
    if (!g.arrowKeyMode) g.messageText = "ARROW KEY MODE:ON ";
    g.arrowKeyMode = kTrue;
    // From rest, pressing left gives -16, then -24, and no more. From +24 the first press goes
    // straight to -16, so turning round takes one press.
    if (direction < 0) {
        if (speed > -16)
            speed = -16;
        else if (speed > -24)
            speed -= 8;
    } else {
        if (speed < 16)
            speed = 16;
        else if (speed < 24)
            speed += 8;
    }
}

// Skips what is still locked: from 3 the step to 4 becomes 5, and from 8 the step to 9 becomes 0.
int16_t NextCharacter(int16_t k) {
    k++;
    if (k == 4 && g.secretUnlocked == 0) k = 5;
    if (k == 9 && g.lumidraxUnlocked == 0) k = 0;
    if (k > 9) k = 0;
    return k;
}

// Going below 0 lands on 9, or on 8 while 9 is locked. A locked 4 is passed over to 3.
int16_t PreviousCharacter(int16_t k) {
    k--;
    if (k < 0) k = g.lumidraxUnlocked != 0 ? 9 : 8;
    if (k == 4 && g.secretUnlocked == 0) k = 3;
    return k;
}

// Without a modifier the selection never passes the first character that
// has no NOVICE record.
void PlayerLock(bool right) {
    // 10 stands for "no record missing" and then blocks nothing. Character 4 is left out of the
    // search, so lacking its record holds nobody back. If 3 is the first without a record, Right
    // from 3 ends at 0 and Left from 0 ends at 3.
    int lowest = 10;
    for (int k = 9; k >= 0; k--)
        if (k != 4 && g.fastestRecord(k, 0) == 0) lowest = k;
    if (lowest < g.playerKind) g.playerKind = static_cast<int16_t>(right ? 0 : lowest);
}

// Brings the weapon and attack settings in line with the chosen character. Kinds other than the
// three ships keep the weapon type that was set before.
void CharacterChosen() {
    switch (g.playerKind) {
        case 0: g.weapon1Type = 0; break;
        case 5: g.weapon1Type = 1; break;
        case 6: g.weapon1Type = 2; break;
        default: break;
    }
    g.playerDeathTimer = -1;
    g.ogrumHeadsOn = ToFlag(g.playerKind == 7);
    if (g.playerKind == 8) {
        g.shutterPending = kTrue;
        g.lastSirenTime = static_cast<int32_t>(plat::TimeGetTime());
    } else if (g.playMode != 2) {
        g.shutterPending = kFalse;
    }
    g.nexShotsOn = ToFlag(g.playerKind == 1);
}

bool HasMedleyRecord(int kind) { return g.fastestRecord(kind, 4) != 0; }

// A ship has more than one stop on this row. Right goes from the plain ship to its EX form, if it
// has a MEDLEY record, and then on. Left from character 1 with such a record for 0 passes 0 EX,
// the anotherAv form of 0 and plain 0 before moving further. In the boss rush the EX form is left
// out.
void PlayerRow(int16_t keyCode, int16_t shift) {
    const bool right = keyCode == kRight;
    if (right) {
        g.anotherAv = kFalse;
        if (!g.extraOption && g.playMode != 5 && IsShip(g.playerKind) && HasMedleyRecord(g.playerKind)) {
            g.extraOption = kTrue;
        } else {
            g.extraOption = kFalse;
            g.playerKind = NextCharacter(g.playerKind);
        }
    } else if (g.anotherAv) {
        g.anotherAv = kFalse;
    } else if (g.extraOption || g.playMode == 5) {
        g.extraOption = kFalse;
        g.anotherAv = kTrue;
    } else {
        g.playerKind = PreviousCharacter(g.playerKind);
        if (g.playMode != 5 && IsShip(g.playerKind) && HasMedleyRecord(g.playerKind)) g.extraOption = kTrue;
    }
    if (shift == 0) PlayerLock(right);
    CharacterChosen();
    // The rush is played with a ship.
    if (g.playMode == 5 && !IsShip(g.playerKind)) {
        if (playerRepeats < kMaxPlayerRepeats) {
            playerRepeats++;
            // Presses the same key again: Right from 0 runs over 1, 2 and 3, and over 4 if it is
            // unlocked, to reach 5.
            Form1_KeyDown(keyCode, shift);
            playerRepeats--;
        } else {
            // After ten repeats ship 0 is taken, so the rush still gets a ship.
            g.playerKind = 0;
            CharacterChosen();
        }
    }
}

// The highest mode on offer depends on the records: 4 once character 8 has a NOVICE record, 7 once
// a ship has one in BOSS RUSH or when Shift is held. With neither, top stays -1 and the mode does
// not move, though the round is reset all the same.
void ModeRow(int direction, int16_t shift) {
    const bool rushRecord = g.fastestRecord(0, 5) != 0 || g.fastestRecord(5, 5) != 0 || g.fastestRecord(6, 5) != 0;
    int top = -1;
    if (rushRecord || shift == kShiftOnly)
        top = 7;
    else if (g.fastestRecord(8, 0) != 0)
        top = 4;
    if (top >= 0) {
        int m = g.playMode + direction;
        // The mode can lie above top, because the K and B keys choose without asking. From 6 with
        // a top of 4, Left gives 5, which becomes 4, and Right gives 7, which becomes 0.
        if (direction < 0 && (m < 0 || m > top)) m = top;
        if (direction > 0 && m > top) m = 0;
        g.playMode = static_cast<int16_t>(m);
    }
    ResetRound();
}

void ScreenRow(int direction) {
    int m = g.screenMode + direction;
    if (m < 0) m = 2;
    if (m > 2) m = 0;
    g.screenMode = static_cast<int16_t>(m);
    if (m == 1) {
        // Must come before the sizes are read, as the playfield is taken from the maximised
        // window.
        plat::WindowSetMaximized(true);
        g.fieldWidth = static_cast<float>(plat::WindowWidth());
        g.fieldHeight = static_cast<float>(plat::WindowHeight());
    } else {
        if (m == 2) {
            // 256 x 224 game pixels at 30 twips each: 7680 x 6720, or 6330 high after the common
            // 390 is taken off below.
            g.fieldWidth = 256 * 30;
            g.fieldHeight = 224 * 30;
        } else {
            g.fieldWidth = 12000;
            g.fieldHeight = 9000;
        }
        plat::WindowSetMaximized(g.savedWindowState == 2);
    }
    g.fieldHeight -= 390;
    // Both calls come after the field size is final.
    ScatterStars();
    Form1_Resize();
}

void BackgroundRow(int direction, int16_t shift) {
    // Shift opens the row even without the no-miss unlock.
    if (shift != kShiftOnly && g.noMissUnlocked != 1) return;
    int b = g.backgroundMode + direction;
    if (b < 0) b = 4;
    if (b > 4) b = 0;
    g.backgroundMode = static_cast<int16_t>(b);
    ScatterStars();
}

void MiscRow(int direction) {
    int i = g.miscItem + direction;
    if (i < 0) i = 16;
    if (i > 16) i = 0;
    g.miscItem = static_cast<int16_t>(i);
}

void RunMiscItem(int16_t shift) {
    // One key for each MISC item, in the order of the labels filled in at start-up. Entries 1, 9
    // and 12 are not read from here, since the switch handles those items itself.
    static const int16_t kItemKeys[17] = {kS, kEnter, kZ,   kA, k1, k2, kM, kH, kF,
                                          kPageDown, kD, kEnd, kX, kV, kT, kHome, kEscape};
    // Item 14 flips titleHidden. Clearing it first would make every press hide the title and none
    // bring it back.
    if (g.miscItem != 14) g.titleHidden = kFalse;
    switch (g.miscItem) {
        case 1: Form1_KeyDown(kEnter, kAltOnly); break;
        // Shift picks the opposite direction but is not passed on: with Shift, the page keys would
        // change the volume instead of the wait.
        case 9: Form1_KeyDown(shift != 0 ? kPageUp : kPageDown, 0); break;
        case 12: Form1_KeyDown(shift != 0 ? kC : kX, 0); break;
        default: Form1_KeyDown(kItemKeys[g.miscItem], 0); break;
    }
}

// Up and Down move between rows 1 to 5 and skip 0: Up from 1 gives (1 + 5) % 6 = 0, which becomes
// 5, and Down from 5 gives 0, which becomes 1. Left and Right go to the selected row; with no row
// selected they do nothing.
void TitleMenu(int16_t keyCode, int16_t shift) {
    g.titleHidden = kFalse;
    if (keyCode == kUp) {
        g.menuRow = static_cast<int16_t>((g.menuRow + 5) % 6);
        if (g.menuRow == 0) g.menuRow = 5;
        return;
    }
    if (keyCode == kDown) {
        g.menuRow = static_cast<int16_t>((g.menuRow + 1) % 6);
        if (g.menuRow == 0) g.menuRow = 1;
        return;
    }
    const int direction = keyCode == kRight ? 1 : -1;
    switch (g.menuRow) {
        case 1: PlayerRow(keyCode, shift); break;
        case 2: ModeRow(direction, shift); break;
        case 3: ScreenRow(direction); break;
        case 4: BackgroundRow(direction, shift); break;
        case 5: MiscRow(direction); break;
        default: break;
    }
}

void StepDown(int16_t& v) {
    if (v > 0) v--;
}
// Raises up to top and leaves a value already at or above it alone; StepDown likewise stops at 0.
void StepUp(int16_t& v, int16_t top) {
    if (v < top) v++;
}

// X raises and C lowers. For a ship the option count moves between 0 and 10, and with the extra
// option a raise brings the borrowed weapons along until the count is full.
void WeaponLevels(bool up) {
    auto step = [up](int16_t& v, int16_t top) { up ? StepUp(v, top) : StepDown(v); };
    if (IsShip(g.playerKind)) {
        if (!up) {
            StepDown(g.optionCount);
        } else if (g.optionCount < 10) {
            g.optionCount++;
            if (g.extraOption) {
                g.ogrumHeadsOn = kTrue;
                g.nexShotsOn = kTrue;
                StepUp(g.nexLevel, 4);
                StepUp(g.spindrakArmLength, 20);
                StepUp(g.brummokLevel, 4);
                StepUp(g.ogrumLevel, 4);
                StepUp(g.nexShotLevel, 4);
            }
        }
    }
    switch (g.playerKind) {
        case 1: step(g.nexLevel, 4); break;
        case 2: step(g.spindrakArmLength, 20); break;
        case 3: step(g.brummokLevel, 4); break;
        case 4: step(g.miredoxLevel, 4); break;
        case 9: step(g.lumidraxLevel, 4); break;
        default: break;
    }
    // These go by what is switched on, not by the character, so one press can move several levels.
    if (g.ogrumHeadsOn) step(g.ogrumLevel, 4);
    if (g.shutterActive) step(g.shutterLevel, 4);
    if (g.nexShotsOn) step(g.nexShotLevel, 4);
    if (g.blueBallActive) step(g.blueBallLevel, 4);
}

// The volume goes to every tune device, open or not.
void SendMusicVolume(int change) {
    g.musicVolume = static_cast<int16_t>(g.musicVolume + change);
    // Back to the device that plays, so the next stop still reaches it.
    const int16_t playing = currentMusicAlias;
    for (int16_t n = 1; n <= 15; n++) {
        // SetMusicVolume is given no device, so each of the 15 is made the current one for its
        // call.
        currentMusicAlias = n;
        SetMusicVolume(g.musicVolume);
    }
    currentMusicAlias = playing;
}

// Ten milliseconds per press, held to 10 up to 120: at 120 a further raise gives 130 and is set
// back.
void FrameWaitKey(int change) {
    g.frameWaitMs += change;
    if (g.frameWaitMs > 120) g.frameWaitMs = 120;
    if (g.frameWaitMs < 10) g.frameWaitMs = 10;
    RowRule();
    g.messageText = "WAIT:" + std::to_string(g.frameWaitMs);
}

// The same key a second time returns to mode 0. Row 2 is selected so that the menu shows the
// change.
void ChooseMode(int16_t mode) {
    g.playMode = g.playMode == mode ? 0 : mode;
    g.titleHidden = kFalse;
    g.menuRow = 2;
    ResetRound();
}

// The title state is read once, before a key can change it. Several keys work by pressing another
// through Form1_KeyDown, so a rule for Space also holds for Enter and Escape.
void HandleKey(int16_t keyCode, int16_t shift) {
    const bool title = OnTitle();
    switch (keyCode) {
        case kEnter:
            if (shift == kAltOnly || shift == kCtrlAlt) {
                ToggleMaximized(shift == kCtrlAlt);
            } else if (title) {
                // Must come first: on the MISC row the Space below would run the item instead of
                // starting the game.
                g.menuRow = 0;
                Form1_KeyDown(kSpace, 0);
            }
            break;
        case kEscape:
            if (title)
                Form1_Unload();
            else
                Form1_KeyDown(kSpace, 0);
            break;
        case kSpace:
            if (title && g.menuRow == 5)
                RunMiscItem(shift);
            else
                SpaceKey();
            break;
        case kLeft:
        case kRight:
        case kUp:
        case kDown:
            if (title) {
                TitleMenu(keyCode, shift);
            } else if (keyCode == kLeft || keyCode == kRight) {
                ArrowKey(g.arrowSpeedX, keyCode == kLeft ? -1 : 1);
            } else {
                ArrowKey(g.arrowSpeedY, keyCode == kUp ? -1 : 1);
                if (keyCode == kUp) RowRule();
            }
            break;
        case kPageUp:
        case kPageDown: {
            const int sign = keyCode == kPageUp ? 1 : -1;
            if (shift == 0)
                FrameWaitKey(10 * sign);
            else if (shift == kShiftOnly)
                SendMusicVolume(100 * sign);
            break;
        }
        case kEnd:
            if (!title) break;
            g.fireSeaPending = Invert(g.fireSeaActive);
            RowRule();
            g.messageText = std::string("FIRE SEA:") + OnOff(g.fireSeaPending);
            break;
        case kHome:
            // The same wait as at start-up. The sound setting is left alone, and a running game is
            // not reset.
            g.frameWaitMs = 60;
            g.showHitRange = kFalse;
            g.showFps = kFalse;
            g.titleHidden = kFalse;
            g.oneMissMode = kFalse;
            g.bgHitMode = kFalse;
            g.arrowKeyMode = kFalse;
            g.fontPictureOn = kTrue;
            if (title) ResetRound();
            RowRule();
            g.messageText = "INITIAL SETTING";
            break;
        case k1:
            if (!title) break;
            g.oneMissMode = Invert(g.oneMissMode);
            RowRule();
            g.messageText = std::string("ONE MISS MODE:") + OnOff(g.oneMissMode);
            break;
        case k2:
            if (!title) break;
            g.bgHitMode = Invert(g.bgHitMode);
            RowRule();
            g.messageText = std::string("BG HIT MODE:") + OnOff(g.bgHitMode);
            break;
        case kA:
            g.weapon2On = Invert(g.weapon2On);
            if (!g.missilesEnabled) PlaySoundEffect(sndVoStart2);
            if (g.playerKind == 3) g.brummokEyeOpenTime = 80;
            break;
        case kB:
            if (title) ChooseMode(shift == kShiftOnly ? 7 : 5);
            break;
        case kC:
        case kX:
            if (!title) break;
            WeaponLevels(keyCode == kX);
            RowRule();
            g.messageText = keyCode == kX ? "WEAPON LEVEL UP" : "WEAPON LEVEL DOWN";
            break;
        case kD:
            if (!title) break;
            // If no dragon could be added, one more slot is opened, up to number 8, which the
            // message counts as 9.
            if (!TrySpawnDragon() && g.lastDragonSlot < 8) g.lastDragonSlot++;
            RowRule();
            g.messageText = "DRAGONS:" + std::to_string(g.lastDragonSlot + 1);
            break;
        case kE:
            if (!title || shift != kShiftOnly) break;
            g.endingFrames = 240;
            g.weapon1On = kFalse;
            g.weapon2On = kFalse;
            break;
        case kF:
            if (shift == 0) g.showFps = Invert(g.showFps);
            break;
        case kH:
            g.showHitRange = Invert(g.showHitRange);
            RowRule();
            g.messageText = std::string("HIT RANGE:") + OnOff(g.showHitRange);
            break;
        case kK:
            if (title) ChooseMode(6);
            break;
        case kM:
            g.fontPictureOn = Invert(g.fontPictureOn);
            RowRule();
            g.messageText = std::string("FONT PICTURE:") + (g.fontPictureOn ? "ON(SLOW)" : "OFF");
            break;
        case kO:
            if (!title || shift != kShiftOnly) break;
            g.extraOption = Invert(g.extraOption);
            RowRule();
            g.messageText = std::string("EXTRA OPTION:") + OnOff(g.extraOption);
            break;
        case kS:
            if (shift == 0) {
                // The music is stopped while sound still counts as on. Turning sound on starts no
                // tune here.
                if (soundEnabled) StopMusic();
                soundEnabled = Invert(soundEnabled);
                RowRule();
                g.messageText = std::string("SOUND:") + OnOff(soundEnabled);
            } else if (title && IsShip(g.playerKind)) {
                // With any modifier held, a ship on the title changes its first weapon instead: 0,
                // 1, 2, then 0 again.
                g.weapon1Type = static_cast<int16_t>((g.weapon1Type + 1) % 3);
                RowRule();
                g.messageText = "W1:" + g.weapon1Name(g.weapon1Type);
            }
            break;
        case kT:
            if (!title) break;
            g.titleHidden = Invert(g.titleHidden);
            RowRule();
            // The flag says hidden and the message says displayed, hence the inversion.
            g.messageText = std::string("TITLE DISP:") + OnOff(Invert(g.titleHidden));
            break;
        case kV:
            if (title && g.respawnTimer == 0) g.playerDeathTimer = 0;
            break;
        case kZ:
            g.weapon1On = Invert(g.weapon1On);
            break;
        default:
            break;
    }
}

}  // namespace

// Also called from the handlers to press another key. The inner call then clears and fills the
// text, and the outer one only adds a blank, so the inner message stays. A key without a message
// still brings up the W1 and W2 states for 100 frames.
void Form1_KeyDown(int16_t keyCode, int16_t shift) {
    g.messageText.clear();
    HandleKey(keyCode, shift);  // Escape on the title does not come back
    // Every key, handled or not, shows the message line.
    g.messageText += ' ';
    g.messageFrames = 100;
}
