// The texts of a game and of the title, the message line, the one-miss
// reticle and the result screen with its records and unlocks.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "audio/music.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "core/pictures.h"
#include "shell/shell.h"
#include "core/vbmath.h"
#include "stages/stages.h"
#include "core/draw.h"
#include "core/text.h"
#include "core/game_state.h"

namespace {

// Colours have red in the lowest byte and blue in the highest, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr int32_t kRed = 0x0000FF, kYellow = 0x00FFFF, kWhite = 0xFFFFFF, kBlue = 0xFF0000;

// Per-frame texts are built here so that drawing them never allocates.
struct LineBuffer {
    char text[160];
    int length = 0;
    // The view points into this buffer: it must be used before the next Format call on it and
    // while the buffer exists.
    std::string_view View() const { return std::string_view(text, static_cast<size_t>(length)); }
};

// vsnprintf returns the length the full text would have had, not what was written. A text of 200
// characters is cut to 159 plus the closing zero, so the length is held to 159; an error gives an
// empty line. The attribute lets the compiler check the arguments against the format.
[[gnu::format(printf, 2, 3)]] void Format(LineBuffer& b, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(b.text, sizeof b.text, format, args);
    va_end(args);
    b.length = n < 0 ? 0 : (n >= static_cast<int>(sizeof b.text) ? static_cast<int>(sizeof b.text) - 1 : n);
}

// Both texts are three characters long, so a line keeps its length when the option changes.
const char* OnOff(Flag f) { return f ? "ON " : "OFF"; }

// Shows the counters as what remains: a progressCount of 12 gives LEFT:18 and a gameClock of 1500
// gives TIMER:2500. Beyond 30 or 4000 they stay at 0 instead of going negative.
void DrawTopLine() {
    LineBuffer b;
    Format(b, "LEFT:%d TIMER:%d FASTEST:%d", g.progressCount > 30 ? 0 : 30 - g.progressCount,
           g.gameClock > 4000 ? 0 : 4000 - g.gameClock, g.fastestRecord(g.playerKind, g.playMode));
    DrawHudText(b.View(), g.modeTextColor, kBlue, 0, 0, kFalse);
}

// With anotherAv set, a name of its own replaces the one in the table. The pointer is either to a
// literal or into g.characterName, so it is not to be kept past a change of that table.
const char* PlayerRowName() {
    if (g.anotherAv) {
        if (g.playerKind == 5) return "ARVELIN(3)";
        if (g.playerKind == 6) return "ARVELIN(4)";
        return "ARVELIN(0)";
    }
    return g.characterName(g.playerKind).c_str();
}

// Row 1 lies 64 pixels below the centre and each further row 32 lower, which puts row 5 at 192. A
// menuRow of 0 matches no row, so nothing is highlighted.
void DrawMenuRow(int row, const LineBuffer& b) {
    const bool selected = g.menuRow == row;
    DrawHudText(b.View(), selected ? kYellow : kWhite, selected ? kRed : kBlue, g.menuLeftPx,
                g.centerYPx + 64 + 32 * static_cast<float>(row - 1), kFalse);
}

// One buffer serves all five rows because each is drawn before the next is formatted. With the
// font picture on, every label is seven characters long including its colon, so the colons line up
// in equally wide characters; without it other spacings are used.
void DrawMenuRows() {
    const bool font = g.fontPictureOn != 0;
    LineBuffer b;
    Format(b, "PLAYER:%s%s ", PlayerRowName(), !g.anotherAv && g.extraOption ? " EX" : "");
    DrawMenuRow(1, b);
    Format(b, "%s%s", font ? "MODE  :" : "MODE   :", g.playModeName(g.playMode).c_str());
    DrawMenuRow(2, b);
    // A maximised window is marked (FULL), except in screen mode 1, whose name already says it.
    Format(b, "SCREEN:%s%s", g.screenModeName(g.screenMode).c_str(),
           plat::WindowMaximized() && g.screenMode != 1 ? "(FULL) " : " ");
    DrawMenuRow(3, b);
    Format(b, "%s%s", font ? "BG    :" : "BG        :", g.backgroundName(g.backgroundMode).c_str());
    DrawMenuRow(4, b);
    Format(b, "%s%s", font ? "MISC  :" : "MISC    :", g.miscItemLabel(g.miscItem).c_str());
    DrawMenuRow(5, b);
}

// Draws the logo with a mask. The AND pass clears the logo's shape where the mask is black and
// keeps the background where it is white; the XOR pass then puts the picture into the cleared
// shape. Swapping the two would spoil the picture.
void DrawLogo() {
    const plat::Surface& mask = Pic(kPicttl, 1);
    const plat::Surface& picture = Pic(kPicttl, 0);
    // Twips to pixels and halving in one division: a mask 400 pixels wide in a 12000 twip window
    // gives (12000 - 6000) / 30 = 200.
    const int x = RoundI((static_cast<double>(plat::WindowWidth()) - mask.width * 15.0) / 30);
    const int y = RoundI(plat::WindowHeight() / 160.0);
    plat::BitBlt(*g.drawTarget, x, y, mask.width, mask.height, mask, 0, 0, plat::Rop::SrcAnd);
    plat::BitBlt(*g.drawTarget, x, y, picture.width, picture.height, picture, 0, 0, plat::Rop::SrcInvert);
}

// Yellow on red, centred: the result screen's notes.
void DrawNote(std::string_view text, float dy) { DrawHudText(text, kYellow, kRed, 0, g.centerYPx + dy, kTrue); }

// There are texts for 0 to 6 misses. Other counts give an empty text instead of reading past the
// table.
const char* RushMissText(int misses) {
    static const char* const kTexts[] = {"THE END",  "IUKOTONAINE!", "MIAGETA MONDA!", "ANTAWA SUGOI!",
                                         "NIKUI NIKUI!", "OMIGOTO!",  "KANGEKI!"};
    return misses >= 0 && misses <= 6 ? kTexts[misses] : "";
}

// Writes the settings and sets the flag together, so the unlock holds at once as well as after the
// next start.
void StoreUnlock(const char* key, int16_t& flag) {
    WriteIniValue("ZEPHRANE", key, "1");
    flag = 1;
}

// Ending for a cleared game: result text, bonus, record and unlocks, in that order. The bonus has
// to be taken off the clock before the record is worked out from it.
void ClearSteps() {
    const int16_t kind = g.playerKind, mode = g.playMode;
    PlaySoundEffect(g.missCount == 0 ? sndVoBossOut2 : sndVoBossOut1);
    if (mode == 4) DrawNote("THANKS FOR PLAYING ", -64);
    if (mode == 5) DrawNote(std::string(RushMissText(g.missCount)) + " ", -64);
    if (g.missCount == 0)
        g.resultText = g.extraOption ? "NO MISS CLEAR! " : "NO MISS CLEAR! BONUS +10000 ";
    else
        g.resultText = std::to_string(g.missCount) + " MISSED CLEAR ";
    // Lowering the clock is how the bonus reaches the record. Without misses a clock of 1500
    // becomes -8500 and the record 4000 + 8500 = 12500; with a miss it would be 2500.
    if (g.missCount == 0 && !g.extraOption) g.gameClock = static_cast<int16_t>(g.gameClock - 10000);
    if (g.extraOption && g.fastestRecord(kind, 5) == 0) DrawNote("TRY BOSS RUSH! <PUSH B> ", 64);

    const int record = 4000 - g.gameClock;
    if (record > g.fastestRecord(kind, mode) && !g.extraOption) {
        // Taken before the new record is stored below, since afterwards the entry is no longer 0.
        const bool first = g.fastestRecord(kind, mode) == 0;
        // These notes only announce. The menu works out what is open from the records themselves:
        // PlayerRow, for one, offers the extra option once a ship has a record in mode 4.
        if (mode == 0 && first) {
            if (kind == 8 || kind == 9)
                DrawNote("UNLOCK ALL MODE! ", 64);
            else if (g.fastestRecord(kind + 1, 0) == 0)
                DrawNote("ADDED NEW PLAYER! ", 64);
        } else if (mode == 4 && first && (kind == 0 || kind == 5 || kind == 6)) {
            DrawNote("UNLOCK EXTRA OPTION! ", 64);
        } else if (mode == 5 && first) {
            DrawNote("UNLOCK APPEND MODE! ", 64);
        }
        if (g.missCount == 0 && g.noMissUnlocked == 0) {
            DrawNote("UNLOCK ALL BG! ", 32);
            StoreUnlock("NOMISS", g.noMissUnlocked);
        }
        g.fastestRecord(kind, mode) = static_cast<int16_t>(record);
        WriteIniValue(RecordSection(mode), RecordKey(kind), std::to_string(record));
    }
    // Outside the record test: clearing this mode is enough, even if the record is not beaten.
    if (mode == 7 && !g.extraOption && g.lumidraxUnlocked == 0) {
        DrawNote("ADDED NEW CHARACTER! ", 64);
        StoreUnlock("LUMINA", g.lumidraxUnlocked);
    }
}

// Running out of time stores no record, but doing so without a miss unlocks character 4. The hints
// name a mode the character has no record in, and stop once there is one.
void TimeOverSteps() {
    const int16_t kind = g.playerKind;
    g.resultText = g.missCount == 0 ? "NO MISS TIME OVER! " : "TIME OVER ";
    if (g.missCount == 0 && g.secretUnlocked == 0) {
        DrawNote("ADDED NEW CHARACTER! ", 64);
        StoreUnlock("SECRET", g.secretUnlocked);
    }
    if (g.playMode == 5 && g.crabActive && g.fastestRecord(kind, 6) == 0) DrawNote("TRY CRAB RUSH! <PUSH K> ", 32);
    if (g.playMode == 5 && !g.crabActive && g.bossRushIndex == 0 && g.fastestRecord(kind, 7) == 0)
        DrawNote("TRY VANTROXS! <PUSH Shift+B> ", 64);
}

}  // namespace

// Besides drawing, this moves the game's clocks on: the start voice, the blinking and the dragon
// spawning each advance once per call. A second call in one frame would make them run faster.
void DrawGameTexts() {
    SoundSiren();
    // The voice sounds on the one frame where the counter stands at 80, as it is lowered right
    // after. In the boss rush without a pending blue ball there is none.
    if (g.startVoiceFrames == 80) {
        if (g.blueBallPending)
            PlaySoundEffect(sndVoBossStart);
        else if (!g.bossRushActive)
            PlaySoundEffect(sndVoStart1);
    }
    if (g.startVoiceFrames > 0) g.startVoiceFrames--;
    if (g.blinkCounter < 21) {
        // Shown while the rounded third of the counter is even: at 0 and 1, hidden at 2 to 4,
        // shown again at 5 to 7. At 21 the blinking ends for good.
        if (RoundI(g.blinkCounter / 3.0) % 2 == 0) DrawHudText("START ", g.modeTextColor, kBlue, 0, g.centerYPx, kTrue);
        g.blinkCounter++;
    }
    RunDragonSpawnClock();
    DrawTopLine();
}

void DrawTitle() {
    DrawLogo();
    // Hidden on the MISC row, where Space runs the selected item instead of starting a game.
    if (RoundI(g.blinkCounter / 10.0) % 2 == 0 && g.menuRow != 5)
        DrawHudText("PRESS SPACE TO START", g.modeTextColor, kBlue, 0, g.centerYPx, kTrue);
    DrawMenuRows();
    g.blinkCounter++;
    // 600 / 10 is even, as 0 is, so the wrap falls inside a shown phase and causes no flicker.
    if (g.blinkCounter > 600) g.blinkCounter = 0;
}

// Form1_KeyDown sets messageFrames to 100 and each call here takes one off; the drawing itself
// does not look at the count. Yellow on red means that no menu row is selected.
void DrawMessageLine() {
    LineBuffer b;
    Format(b, "W1:%s", OnOff(g.weapon1On));
    DrawHudText(b.View(), g.modeTextColor, kBlue, 0, 32, kFalse);
    Format(b, "W2:%s", OnOff(g.weapon2On));
    DrawHudText(b.View(), g.modeTextColor, kBlue, 0, 64, kFalse);
    g.messageFrames--;
    if (g.menuRow == 0)
        DrawHudText(g.messageText, kYellow, kRed, 0, g.centerYPx + 32, kTrue);
    else
        DrawHudText(g.messageText, kWhite, kBlue, 0, g.centerYPx + 32, kTrue);
}

void DrawTitleRecordLine() {
    // While the music loads, its banner takes this place.
    if (!(g.musicLoadStep > 15 || !soundEnabled)) return;
    LineBuffer b;
    Format(b, "FASTEST:%d", g.fastestRecord(g.playerKind, g.playMode));
    DrawHudText(b.View(), g.modeTextColor, kBlue, 0, 0, kFalse);
}

// " Slow" and the blanks that replace it are both five characters, so the line keeps its length.
void DrawFpsLine() {
    LineBuffer b;
    Format(b, "FPS:%d%s", static_cast<int>(g.fpsShown), g.frameOnTime ? "     " : " Slow");
    DrawHudText(b.View(), kWhite, kBlue, 0, 96, kFalse);
}

// Marks the spot of the miss with a cross, four corners, a bent leader and the word HIT!, all in
// twips around the player. The signs sx and sy turn the leader inward, so that it and the word
// stay on the screen when the player is near an edge.
void DrawMissReticle() {
    const float x = g.playerX, y = g.playerY;
    const bool left = x < g.fieldWidth / 2, above = y < g.fieldHeight / 2;
    float bx, by;
    // Leader toward the screen's middle: first point, bend, end.
    float l1x, l1y, l2x, l2y, l3x, l3y;
    const float sx = left ? 1.0f : -1.0f, sy = above ? 1.0f : -1.0f;
    l1x = x + 200 * sx;
    l1y = y + 200 * sy;
    l2x = x + 400 * sx;
    l2y = y + 600 * sy;
    l3x = x + 800 * sx;
    l3y = y + 600 * sy;
    // The letters start at bx - 950 and by - 700. On the left that is x + 500 and on the right x -
    // 750, both along the leader's flat end; above or below, they stand just over that line.
    bx = left ? x + 1450 : x + 200;
    by = above ? y + 1200 : y;
    // The wide red pass must come first, so that the thin white one on top leaves a red edge. The
    // last pass also leaves drawWidth at 1, its value from start-up.
    const struct {
        int16_t width;
        int32_t color;
    } passes[] = {{3, kRed}, {1, kWhite}};
    for (const auto& p : passes) {
        g.drawWidth = p.width;
        const int32_t c = p.color;
        LineTw(x - 160, y, x + 160, y, c);
        LineTw(x, y - 160, x, y + 160, c);
        LineTw(x - 400, y - 400, x - 300, y - 400, c);
        LineTw(x - 400, y - 400, x - 400, y - 300, c);
        LineTw(x + 400, y + 400, x + 300, y + 400, c);
        LineTw(x + 400, y + 400, x + 400, y + 300, c);
        LineTw(x - 400, y + 400, x - 300, y + 400, c);
        LineTw(x - 400, y + 400, x - 400, y + 300, c);
        LineTw(x + 400, y - 400, x + 300, y - 400, c);
        LineTw(x + 400, y - 400, x + 400, y - 300, c);
        LineTw(l1x, l1y, l2x, l2y, c);
        LineTw(l2x, l2y, l3x, l3y, c);
        // H
        LineTw(bx - 950, by - 700, bx - 950, by - 630, c);
        LineTw(bx - 900, by - 700, bx - 900, by - 630, c);
        LineTw(bx - 950, by - 680, bx - 900, by - 680, c);
        // I
        LineTw(bx - 860, by - 700, bx - 860, by - 630, c);
        // T
        LineTw(bx - 820, by - 700, bx - 820, by - 630, c);
        LineTw(bx - 850, by - 700, bx - 800, by - 700, c);
        // !
        LineTw(bx - 770, by - 700, bx - 770, by - 670, c);
        LineTw(bx - 770, by - 650, bx - 770, by - 650, c);
    }
}

// Ends a game: starts the result music, settles the outcome, shows it, waits, and returns to the
// title. The wait happens in here, so the caller gets control back only after the pause.
void ShowResultScreen() {
    g.wantedMusicTrack = 11;
    int16_t alias = static_cast<int16_t>(g.musicTrackAlias(11));
    SelectMusicTrack(alias);
    KeepMusicLooping();

    if (ZoomedView()) {
        CopyToZoom();
        zoompicVisible = true;
        // Drawn again because the playfield has just been copied to the zoomed picture.
        DrawTopLine();
    } else {
        zoompicVisible = false;
    }

    // Within the time, fewer than 30 steps of progress is a loss, and so is a boss rush that stops
    // with endingFrames set. Reaching 30 is a clear, and a clock of 4001 or more is a time over.
    // ClearSteps changes gameClock, so the tests must stay one chain.
    if (g.gameClock < 4001 && (g.progressCount < 30 || (g.playMode == 5 && g.endingFrames != 0)))
        g.resultText = "GAME OVER ";
    else if (g.gameClock < 4001)
        ClearSteps();
    else
        TimeOverSteps();

    DrawHudText(g.resultText, g.modeTextColor, kBlue, 0, g.centerYPx, kTrue);
    // The picture has to reach the window before the wait, or the result would not be seen during
    // it.
    PresentWindow();

    int32_t pause = (g.oneMissMode && g.endingFrames != 0) ? 4000 : 8000;
    WaitFrame(pause);
    g.gameActive = kFalse;
}
