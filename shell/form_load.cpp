// Start-up: the window's Load event.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "audio/music.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/window.h"
#include "core/pictures.h"
#include "shell/shell.h"
#include "core/vbmath.h"
#include "core/game_state.h"

namespace {

// Angles are in radians, worked out in double from a five-decimal pi and narrowed to float only on
// storing.
void SetConstants() {
    const double pi = 3.14159;
    g.dragonTurnStep = static_cast<float>(pi / 60);
    // The limit is slightly smaller than one turn step (about 0.0515 against 0.0524), and the wrap
    // below is a full turn less that limit, about 6.2317.
    g.dragonTurnLimit = static_cast<float>(pi / 61);
    g.dragonHeadingWrap = static_cast<float>(2 * pi - pi / 61);
    g.degToRad = static_cast<float>(pi / 180);
    g.deflectAngle = static_cast<float>(pi / 6);
    g.piOver2 = static_cast<float>(pi / 2);
    g.twipsPerGamePixel = 30;
    g.twipsPerPixel = 15;
    g.flameUnit = 1;
    g.dragonSectorOffset = 11;
    g.dragonHeadingBias = static_cast<int16_t>(RoundEven(5.5));
}

// Must run before ReadSettings, because RecordSection builds section names from the play mode
// names. Each loop bound has to match the length of its list.
void FillNameTables() {
    const char* chars[] = {"ARVELIN",  "NEX mkII",   "SPINDRAK", "BRUMMOK",  "MIREDOX",
                           "MORDAYNE", "ARVELIN(2)", "VANTROX",  "HEXAVOND", "LUMIDRAX"};
    for (int i = 0; i < 10; i++) g.characterName(i) = chars[i];
    const char* w1[] = {"STRING LASER", "RIPPLE LASER", "SHOT"};
    for (int i = 0; i < 3; i++) g.weapon1Name(i) = w1[i];
    // The trailing blanks and the spelling are part of the settings file: mode 4 keeps its records
    // in section "ZEPHRANE(MEDLEY    )", so changing a name here would cut players off from their
    // stored records. Mode 0 is the exception, since its section is plain "ZEPHRANE".
    const char* modes[] = {"NOVICE    ", "PROMINENCE", "SHUTTER   ", "BLUE BALL ",
                           "MEDLEY    ", "BOSS RUSH ", "CRAB RUSH ", "VANTROX MEDLAY "};
    for (int i = 0; i < 8; i++) g.playModeName(i) = modes[i];
    const char* screens[] = {"NORMAL", "FULL  ", "ARCADE"};
    for (int i = 0; i < 3; i++) g.screenModeName(i) = screens[i];
    const char* bgs[] = {"SHOOTING STAR", "SPACE WAR    ", "SILENT SEA   ", "ASTEROID BELT", "NONE         "};
    for (int i = 0; i < 5; i++) g.backgroundName(i) = bgs[i];
    const char* misc[] = {"SOUND<PUSH S>",          "FULL SCREEN<Alt+Enter>",  "WEAPON 1<PUSH Z>",
                          "WEAPON 2<PUSH A>",       "ONE MISS MODE<PUSH 1>",   "BG HIT MODE<PUSH 2>",
                          "FONT PICTURE<PUSH M>",   "HIT RANGE DISP<PUSH H>",  "FPS DISP<PUSH F>",
                          "WAIT<PUSH P_UP,P_DN>",   "ADD DRAGON TEST<PUSH D>", "FIRE SEA TEST<PUSH END>",
                          "W_LEVEL TEST<PUSH X,C>", "PLAYER OUT TEST<PUSH V>", "TITLE DISP<PUSH T>",
                          "DEFAULT<PUSH HOME>",     "EXIT<PUSH ESCAPE>"};
    for (int i = 0; i < 17; i++) g.miscItemLabel(i) = misc[i];
    // Nine different values from 0 to 9; 6 does not occur.
    const int16_t rush[] = {7, 3, 2, 0, 5, 9, 1, 4, 8};
    for (int i = 0; i < 9; i++) g.bossRushOrder(i) = rush[i];
    // Joint points of the crab leg pictures, per angle frame and picture set.
    const float set0AX[] = {61, 52, 44, 36, 28, 20, 12, 7};
    const float set1AX[] = {66, 58, 51, 43, 34, 22, 14, 6};
    const float set1BY[] = {15, 15, 16, 16, 16, 16, 16, 16};
    const float set2AX[] = {65, 58, 50, 42, 34, 22, 14, 6};
    // The first value of an entry shrinks as the frame index grows. Of the rest, only the last
    // value of set 1 varies: frame 0 of that set gives {66, 6, 5, 15}, frame 7 gives {6, 6, 5,
    // 16}.
    for (int f = 0; f < 8; f++) {
        g.crabJointTable(f, 0) = {set0AX[f], 6, 5, 30};
        g.crabJointTable(f, 1) = {set1AX[f], 6, 5, set1BY[f]};
        g.crabJointTable(f, 2) = {set2AX[f], 14, 5, 6};
    }
}

// The default serves twice: as the text for a missing key and as the result for text that is no
// number or lies outside lo..hi. Nothing is clamped, so PLAYMODE=12 yields 0, not 7.
int16_t ReadNumber(const char* key, int16_t def, int16_t lo, int16_t hi) {
    return IniNumber(ReadIniValue("ZEPHRANE", key, std::to_string(def)), def, lo, hi);
}
// Any non-zero number counts as on, even 0.4; text that is no number gives the default.
Flag ReadFlag(const char* key, int def) {
    return IniFlag(ReadIniValue("ZEPHRANE", key, std::to_string(def)), def ? kTrue : kFalse);
}
// Unlock flags hold 1 or 0 whatever non-zero number is stored.
int16_t ReadUnlock(const char* key) { return IniFlag(ReadIniValue("ZEPHRANE", key, "0"), kFalse) ? 1 : 0; }

// The kind picks the key and the mode the section: kind 3 in mode 1 reads HI4 from
// "ZEPHRANE(PROMINENCE)". A missing, malformed or too large value (40000, say) comes back as 0,
// which the scan in ReadSettings takes as no record.
int16_t ReadRecord(int kind, int mode) {
    return IniNumber(ReadIniValue(RecordSection(mode), RecordKey(kind), "0"), 0, INT16_MIN, INT16_MAX);
}

// The display is gone: the options are saved and the tunes removed all the
// same, without drawing.
void EndWithoutDisplay() {
    // Form1_Unload finishes by throwing ProgramEnd; catching it here lets the handler return
    // normally to its caller.
    try {
        Form1_Unload();
    } catch (const ProgramEnd&) {
    }
}

}  // namespace

// Needs the name tables filled and the settings folder chosen. The unlock flags are read before
// the scan below, which depends on them.
void ReadSettings() {
    g.playMode = ReadNumber("PLAYMODE", 0, 0, 7);
    g.backgroundMode = ReadNumber("BGMODE", 0, 0, 4);
    g.secretUnlocked = ReadUnlock("SECRET");
    g.lumidraxUnlocked = ReadUnlock("LUMINA");
    g.noMissUnlocked = ReadUnlock("NOMISS");
    soundEnabled = ReadFlag("SOUND", 0);
    g.fontPictureOn = ReadFlag("FONTPICTURE", 1);
    g.oneMissMode = ReadFlag("ONEMISSMODE", 0);
    g.bgHitMode = ReadFlag("BGHITMODE", 0);
    g.anotherAv = ReadFlag("ANOTHERAV", 0);
    g.extraOption = ReadFlag("EXTRAOPTION", 0);

    // The lowest unlocked character without a NOVICE record starts.
    if (g.playMode == 0) {
        // Counting down lets a later, lower kind overwrite a higher one: with no record for 7 and
        // 2, the result is 2. Kinds 4 and 9 take part only once unlocked.
        for (int k = 9; k >= 0; k--) {
            if (k == 4 && g.secretUnlocked == 0) continue;
            if (k == 9 && g.lumidraxUnlocked == 0) continue;
            g.fastestRecord(k, 0) = ReadRecord(k, 0);
            if (g.fastestRecord(k, 0) == 0) g.playerKind = static_cast<int16_t>(k);
        }
    }
    // A kind of 0 after the scan, or one above 9, gives way to the stored PLAYER, which itself
    // falls back to 0 when unusable.
    if (g.playerKind == 0 || g.playerKind > 9) g.playerKind = ReadNumber("PLAYER", 0, 0, 9);

    // Fills the whole table, including the locked kinds and the other modes that the scan passed
    // over.
    for (int k = 9; k >= 0; k--)
        for (int m = 0; m <= 7; m++) g.fastestRecord(k, m) = ReadRecord(k, m);
}

void StartUp() {
    // 1. One copy only.
    if (!plat::AcquireInstanceLock()) {
        std::fprintf(stderr, "%s: already running\n", plat::ProgramName().c_str());
        // main turns the thrown code into the exit status: a second copy ends with 0, a missing
        // display with 1.
        throw ProgramEnd{0};
    }
    StartUpSteps();
    // From here the options are read, so an end without the display can save them.
    plat::SetDisplayLostHandler(EndWithoutDisplay);
}

// Throws ProgramEnd when no window can be made. The order matters: the window comes before
// whatever measures it, and names and folder come before the settings.
void StartUpSteps() {
    // 2.
    SeedRandom(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // 3.
    SetConstants();
    // 4.
    if (!plat::WindowCreate(800, 600)) {
        std::fprintf(stderr, "%s: cannot open a window: no display (is DISPLAY set?)\n",
                     plat::ProgramName().c_str());
        throw ProgramEnd{1};
    }
    // Registered before the window is moved or shown below, so Form1_Resize can already run during
    // start-up.
    plat::WindowHandlers handlers;
    handlers.keyDown = Form1_KeyDown;
    handlers.keyUp = Form1_KeyUp;
    handlers.mouseDown = Form1_MouseDown;
    handlers.resize = Form1_Resize;
    handlers.paint = Form1_Paint;
    handlers.close = Form1_Close;
    plat::WindowSetHandlers(handlers);
    LoadAllPictures();
    // 12000 x 9000 twips is 800 x 600 pixels at 15 twips to a pixel.
    plat::WindowMove(plat::WindowLeft(), plat::WindowTop(), 12000, 9000);
    g.fieldWidth = static_cast<float>(plat::WindowWidth());
    // With the window at 9000 twips the playfield is 8610 high, or 574 pixels, which is the height
    // given to the big picture pair below; change them together.
    g.fieldHeight = static_cast<float>(plat::WindowHeight() - 390);
    // 5.
    skipEmptyWrites = -1;
    // 6.
    plat::WindowMove(plat::ScreenWidth() / 2 - plat::WindowWidth() / 2,
                     plat::ScreenHeight() / 2 - plat::WindowHeight() / 2, plat::WindowWidth(),
                     plat::WindowHeight());
    // 7.
    InitSoundEffects();
    // 8.
    g.frameWaitMs = 60;
    // 9.
    plat::WindowHidePointer(true);
    // 10. The pools are fixed in the record; the fortress's cores follow the screen.
    int32_t larger = std::max(plat::ScreenWidth(), plat::ScreenHeight());
    // Integer division: a desktop 1920 pixels wide is 28800 twips, giving 28800 / 1920 + 1 = 16
    // before the cap.
    g.fortressCoreCount = static_cast<int16_t>(std::min(larger / 1920 + 1, kMaxFortressCores));
    // 11. 128 x 96 game pixels.
    pictureChanges++;
    // A game pixel is 30 twips, or two screen pixels, so 128 x 96 becomes 256 x 192.
    picture1[0].Resize(256, 192);
    picture1[1].Resize(256, 192);
    // The big pair starts as large as the playfield, as every round makes it.
    for (int k = 2; k <= 3; k++) {
        picture1[k].Reserve(800, 574);
        picture1[k].Resize(800, 574);
    }
    // 12.
    g.playerX = g.fieldWidth / 2;
    // Half of the full window height (4500 twips), not of the shorter playfield (4305).
    g.playerY = static_cast<float>(plat::WindowHeight()) / 2;
    // 13.
    plat::WindowSetCaption(plat::ProgramName() + " Ver " + kProgramVersion);
    // 14. The font is fixed (its size: platform/text.cpp).
    plat::TextInit();
    // 15.
    FillNameTables();
    // 16 to 19.
    if (!SettingsFolderChosen()) ChooseSettingsFolder();
    // This and the next two calls work on the path that SettingsFilePath builds, so the folder
    // must be settled first; one set earlier through UseSettingsFolder is kept.
    RemoveSettingsLeftovers();
    // Only prints a message; start-up carries on.
    ReportUnreadableSettings();
    ReadSettings();
    // 20.
    g.menuRow = 1;
    g.drawWidth = 1;
    g.drawMode = 13;
    // 21.
    plat::WindowShow();
    // 22.
    g.musicLoadStep = -2;
}

// A ProgramEnd thrown during StartUp skips the game loop and is caught in main.
void Form1_Load() {
    StartUp();
    RunGameLoop();
}
