// The title screen, the texts of a game, the message, record and fps lines,
// the one-miss reticle and the result screen with its records and unlocks.
#include <vector>

#include "audio/music.h"
#include "glyph_sheets.h"
#include "harness.h"
#include "platform/host.h"
#include "platform/timer.h"

namespace {

// Sets fields of the shared game state g, calls one drawing routine or runs whole frames, and
// reads the outcome back from the pixels. The font pictures are replaced with sheets whose colours
// name the sheet and the character, so a line's text, left edge and text colour can all be
// compared. The result-screen tests also check what outlasts the picture: records and unlocks in g
// and in the settings file, and the voices in the sound log. Tables of cases carry the boundary
// values, and every test starts from a fresh round with a black back buffer.
constexpr int kSheetWhite = 1, kSheetCyan = 4, kSheetYellowOnRed = 6;

class HudTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        // Installed after the base set-up, so that the synthetic sheets and not any font loaded by
        // start-up are what the tests read.
        glyphs::InstallSheets();
        ResetRound();
        // White text is drawn from sheet 1, so a line on another sheet has been given its colour
        // by the routine under test or by the test.
        g.modeTextColor = 0xFFFFFF;
        plat::BackBuffer().Clear(0);
    }
    // The y is the top of a line of 24-pixel cells. A blank is a glyph too in these sheets, so
    // trailing spaces in the expected strings count; a missing line gives left -1 and an empty
    // text.
    glyphs::Line LineAt(int y) const { return glyphs::ReadLine(plat::BackBuffer(), y); }
    std::string TextAt(int y) const { return LineAt(y).text; }
};

// --- the title ---

TEST_F(HudTest, LogoIsMaskedThenInvertedAtItsOwnSize) {
    plat::Surface mask, picture;
    mask.Resize(40, 20);
    picture.Resize(40, 20);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 40; x++) {
            // The left half is the shape. Its black mask first blanks the backdrop and the
            // inverting draw then puts the colour in; on the right, white keeps the backdrop and
            // black inverts nothing.
            const bool shape = x < 20;
            mask.Row(y)[x] = shape ? 0x000000 : 0xFFFFFF;
            picture.Row(y)[x] = shape ? 0x3366CC : 0x000000;
        }
    SetPic(kPicttl, 1, mask);
    SetPic(kPicttl, 0, picture);
    g.menuRow = 5;  // keeps the blinking line away
    plat::BackBuffer().Clear(0x404040);
    DrawTitle();
    // x = (12000 - 40 x 15) / 30 = 380, y = 9000 / 160 = 56.25
    const plat::Surface& b = plat::BackBuffer();
    // The picture covers x 380 to 419 and y 56 to 75, and its shape ends at x 399. The probes take
    // two opposite corners of the shape and the pixels just outside it.
    EXPECT_EQ(b.Get(380, 56), 0x3366CCu);
    EXPECT_EQ(b.Get(399, 75), 0x3366CCu);
    EXPECT_EQ(b.Get(379, 56), 0x404040u);
    EXPECT_EQ(b.Get(380, 55), 0x404040u);
    EXPECT_EQ(b.Get(400, 60), 0x404040u);  // outside the shape the backdrop stays
    EXPECT_EQ(b.Get(380, 76), 0x404040u);
}

// One title menu to draw: the player row depends on the kind and the two flags, and menuRow says
// which of rows 1 to 5 is highlighted.
struct RowsCase {
    const char* name;
    int16_t kind;
    Flag anotherAv, extraOption;
    int16_t menuRow;
    const char* player;
};

class TitleRowsTest : public HudTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(TitleRowsTest, FiveRowsWithTheSelectedOneYellowOnRed) {
    const RowsCase& c = GetParam();
    g.playerKind = c.kind;
    g.anotherAv = c.anotherAv;
    g.extraOption = c.extraOption;
    g.menuRow = c.menuRow;
    g.playMode = 5;
    g.backgroundMode = 2;
    g.miscItem = 9;
    // Set without Form1_Resize, so only the row's text changes and the menu still lands in the
    // back buffer, where LineAt looks.
    g.screenMode = 2;
    DrawTitle();
    const char* rows[] = {c.player, "MODE  :BOSS RUSH ", "SCREEN:ARCADE ", "BG    :SILENT SEA   ",
                          "MISC  :WAIT<PUSH P_UP,P_DN>"};
    for (int r = 1; r <= 5; r++) {
        // The rows are 32 pixels apart from 364 on, so row 5 is at 492.
        const glyphs::Line line = LineAt(300 + 64 + 32 * (r - 1));
        EXPECT_EQ(line.text, rows[r - 1]) << "row " << r;
        EXPECT_EQ(line.left, 51 + 24) << "row " << r;  // menuLeftPx 33.3 + viewOffsetPx 17.3, one cell in
        EXPECT_EQ(line.sheet, r == c.menuRow ? kSheetYellowOnRed : kSheetWhite) << "row " << r;
    }
}

// The fourth case has both flags on and shows that anotherAv wins over extraOption: the name gets
// "(4)" and no "EX". With anotherAv on, kind 5 gives 3, kind 6 gives 4 and kind 0 gives 0. Row 0
// highlights nothing.
INSTANTIATE_TEST_SUITE_P(
    States, TitleRowsTest,
    ::testing::Values(RowsCase{"Plain", 2, kFalse, kFalse, 1, "PLAYER:SPINDRAK "},
                      RowsCase{"Extra", 0, kFalse, kTrue, 2, "PLAYER:ARVELIN EX "},
                      RowsCase{"AnotherMordayne", 5, kTrue, kFalse, 3, "PLAYER:ARVELIN(3) "},
                      RowsCase{"AnotherArvelinTwo", 6, kTrue, kTrue, 4, "PLAYER:ARVELIN(4) "},
                      RowsCase{"AnotherOther", 0, kTrue, kFalse, 5, "PLAYER:ARVELIN(0) "},
                      RowsCase{"NoRow", 9, kFalse, kFalse, 0, "PLAYER:LUMIDRAX "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, ScreenRowMarksAMaximisedWindowUnlessFull) {
    plat::WindowSetMaximized(true);
    plat::BackBuffer().Clear(0);
    // The screen row is the third of the menu, 128 pixels below the centre line.
    const int y = static_cast<int>(g.centerYPx) + 128;
    const int16_t modes[] = {0, 1, 2};
    const char* texts[] = {"SCREEN:NORMAL(FULL) ", "SCREEN:FULL   ", "SCREEN:ARCADE(FULL) "};
    for (int i = 0; i < 3; i++) {
        g.screenMode = modes[i];
        // The resize can change which surface is drawn on, so drawTarget is looked up again after
        // it and is both cleared and read through the pointer.
        Form1_Resize();
        g.drawTarget->Clear(0);
        DrawTitle();
        EXPECT_EQ(glyphs::ReadLine(*g.drawTarget, y).text, texts[i]);
    }
}

TEST_F(HudTest, SystemFontRowLabelsAreLonger) {
    g.fontPictureOn = kFalse;
    g.miscItem = 0;
    // The sheets cannot show text drawn in the system font, so the test reads textByteLength,
    // which keeps the length of the last text drawn.
    DrawTitle();
    // The last row drawn: "MISC    :" and "SOUND<PUSH S>".
    EXPECT_EQ(g.textByteLength, 9 + 13);
    g.fontPictureOn = kTrue;
    DrawTitle();
    EXPECT_EQ(g.textByteLength, 7 + 13);
}

// A counter value before the draw, the selected row, and whether the line then appears.
struct BlinkCase {
    int16_t counter;
    int16_t menuRow;
    bool shown;
};

class PressSpaceBlinkTest : public HudTest, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(PressSpaceBlinkTest, ShownOnEvenTenths) {
    const BlinkCase& c = GetParam();
    g.blinkCounter = c.counter;
    g.menuRow = c.menuRow;
    DrawTitle();
    const glyphs::Line line = LineAt(300);
    EXPECT_EQ(line.text == "PRESS SPACE TO START", c.shown) << line.text;
    if (c.shown) {
        EXPECT_EQ(line.left, 174);
    }
    // The counter moves on even when the line is hidden, and goes from 600 back to 0, so it stays
    // within 0 to 600.
    EXPECT_EQ(g.blinkCounter, c.counter == 600 ? 0 : c.counter + 1);
}

// The line shows when the counter divided by 10 and rounded is even, with halves rounded to the
// even neighbour. So 5 gives 0 and shows, 6 to 14 give 1 and hide, and 15 to 25 give 2 and show.
// Row 5 hides the line whatever the counter.
INSTANTIATE_TEST_SUITE_P(Counts, PressSpaceBlinkTest,
                         ::testing::Values(BlinkCase{0, 1, true}, BlinkCase{5, 1, true}, BlinkCase{6, 1, false},
                                           BlinkCase{14, 1, false}, BlinkCase{15, 1, true},
                                           BlinkCase{25, 1, true}, BlinkCase{26, 1, false},
                                           BlinkCase{34, 1, false}, BlinkCase{35, 1, true},
                                           BlinkCase{600, 0, true}, BlinkCase{0, 5, false},
                                           BlinkCase{15, 5, false}));

TEST_F(HudTest, TitleFramesDrawTheMenuUnlessHidden) {
    Frames(1);
    EXPECT_EQ(TextAt(364), "PLAYER:ARVELIN ");
    g.titleHidden = kTrue;
    Frames(1);
    // A left of -1 means that no glyph was found anywhere along the player row.
    EXPECT_EQ(LineAt(364).left, -1);
}

// --- during a game ---

struct StartBlinkCase {
    // The blink count before the draw. It is the same field as the title's blink, but in a game it
    // stops at 21 instead of wrapping.
    int16_t counter;
    bool shown;
};

class StartBlinkTest : public HudTest, public ::testing::WithParamInterface<StartBlinkCase> {};

TEST_P(StartBlinkTest, StartShowsInThreesAndStopsAt21) {
    const StartBlinkCase& c = GetParam();
    g.gameActive = kTrue;
    g.blinkCounter = c.counter;
    DrawGameTexts();
    EXPECT_EQ(TextAt(300) == "START ", c.shown);
    EXPECT_EQ(g.blinkCounter, c.counter < 21 ? c.counter + 1 : c.counter);
}

// START shows while the counter divided by 3 and rounded is even: 5 to 7 give 2 and show, 8 gives
// 3 and hides. The final 21 gives 7, which is odd, so the text stays away once the count has
// stopped.
INSTANTIATE_TEST_SUITE_P(Counts, StartBlinkTest,
                         ::testing::Values(StartBlinkCase{0, true}, StartBlinkCase{1, true},
                                           StartBlinkCase{2, false}, StartBlinkCase{4, false},
                                           StartBlinkCase{5, true}, StartBlinkCase{7, true},
                                           StartBlinkCase{8, false}, StartBlinkCase{11, true},
                                           StartBlinkCase{14, false}, StartBlinkCase{17, true},
                                           StartBlinkCase{19, true}, StartBlinkCase{20, false},
                                           StartBlinkCase{21, false}));

struct VoiceCase {
    const char* name;
    int16_t frames;
    Flag blueBallPending, rush;
    // Pointers to the handles rather than their values, because the case table is built before
    // SetUp runs the start-up steps; the test reads the handles only when it needs them.
    std::vector<int32_t*> sounds;
    int16_t after;
};

class StartVoiceTest : public HudTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(StartVoiceTest, VoiceAt80ThenCountsDownToZero) {
    const VoiceCase& c = GetParam();
    soundEnabled = kTrue;
    g.gameActive = kTrue;
    // 21 is the end of the START blink, so that text is out of the way.
    g.blinkCounter = 21;
    g.startVoiceFrames = c.frames;
    g.blueBallPending = c.blueBallPending;
    g.bossRushActive = c.rush;
    plat::ClearSoundPlayLog();
    DrawGameTexts();
    std::vector<int32_t> expected;
    for (int32_t* h : c.sounds) expected.push_back(*h);
    std::vector<int32_t> voices;
    // Only the two start voices are kept, so other sounds in the log cannot upset the comparison.
    // Order and repeats still count.
    for (int32_t h : plat::SoundPlayLog())
        if (h == sndVoBossStart || h == sndVoStart1) voices.push_back(h);
    EXPECT_EQ(voices, expected);
    EXPECT_EQ(g.startVoiceFrames, c.after);
}

// The voice belongs to the frame that begins at 80; 81 is one too early and 0 stays at 0. A
// pending blue ball chooses the boss voice even in the rush, which is otherwise silent, though its
// count still goes down.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartVoiceTest,
    ::testing::Values(VoiceCase{"Start", 80, kFalse, kFalse, {&sndVoStart1}, 79},
                      VoiceCase{"Fortress", 80, kTrue, kFalse, {&sndVoBossStart}, 79},
                      VoiceCase{"FortressInTheRush", 80, kTrue, kTrue, {&sndVoBossStart}, 79},
                      VoiceCase{"RushIsSilent", 80, kFalse, kTrue, {}, 79},
                      VoiceCase{"NotYet", 81, kFalse, kFalse, {}, 80},
                      VoiceCase{"Done", 0, kFalse, kFalse, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct TopLineCase {
    // Both numbers on the line are what remains: 30 less the progress and 4000 less the clock.
    int16_t progress, clock, record, mode;
    const char* text;
    int sheet;
};

class TopLineTest : public HudTest, public ::testing::WithParamInterface<TopLineCase> {};

TEST_P(TopLineTest, ProgressTimeAndRecord) {
    const TopLineCase& c = GetParam();
    g.gameActive = kTrue;
    g.blinkCounter = 21;
    g.playerKind = 3;
    g.playMode = c.mode;
    g.modeTextColor = c.mode == 1 ? 0xFFFF00 : 0xFFFFFF;
    g.progressCount = c.progress;
    g.gameClock = c.clock;
    // Records are kept by player kind and mode, so the value must go into the pair that was set
    // above.
    g.fastestRecord(3, c.mode) = c.record;
    DrawGameTexts();
    const glyphs::Line line = LineAt(0);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.left, 41);
    EXPECT_EQ(line.sheet, c.sheet);
}

// With progress 5 and clock 2500 the line says 25 and 1500. Progress 31 and clock 4001 lie past
// the limits and must give 0, not -1. The record is shown as it is stored, even above 10000.
INSTANTIATE_TEST_SUITE_P(Cases, TopLineTest,
                         ::testing::Values(TopLineCase{5, 2500, 1234, 0, "LEFT:25 TIMER:1500 FASTEST:1234", kSheetWhite},
                                           TopLineCase{30, 4000, 0, 1, "LEFT:0 TIMER:0 FASTEST:0", kSheetCyan},
                                           TopLineCase{31, 4001, 11000, 1, "LEFT:0 TIMER:0 FASTEST:11000", kSheetCyan},
                                           TopLineCase{0, 0, 0, 0, "LEFT:30 TIMER:4000 FASTEST:0", kSheetWhite}));

// --- lines of both ---

TEST_F(HudTest, MessageLineWithWeaponStatesCountsDown) {
    g.messageText = "SOUND:ON  ";
    // Each draw uses up one frame, so the three rows below bring it to 97.
    g.messageFrames = 100;
    g.weapon1On = kTrue;
    g.weapon2On = kFalse;
    const int16_t rows[] = {0, 1, 5};
    for (int16_t row : rows) {
        g.menuRow = row;
        plat::BackBuffer().Clear(0);
        DrawMessageLine();
        EXPECT_EQ(TextAt(32), "W1:ON ");
        EXPECT_EQ(TextAt(64), "W2:OFF");
        const glyphs::Line message = LineAt(332);
        EXPECT_EQ(message.text, "SOUND:ON  ");
        // Only row 0 highlights the message; on rows 1 and 5 it keeps the plain text colour.
        EXPECT_EQ(message.sheet, row == 0 ? kSheetYellowOnRed : kSheetWhite);
    }
    EXPECT_EQ(g.messageFrames, 97);
}

TEST_F(HudTest, MessageLineShowsOnlyWhileItHasFramesLeft) {
    g.messageText = "HELLO ";
    g.messageFrames = 2;
    // Two frames left means two frames drawn. The third draws nothing and must leave the count at
    // 0 rather than take it below.
    for (int frame = 0; frame < 3; frame++) {
        Frames(1);
        EXPECT_EQ(TextAt(32) == "W1:OFF", frame < 2) << frame;
    }
    EXPECT_EQ(g.messageFrames, 0);
}

TEST_F(HudTest, TitleRecordLineWaitsForTheMusicWhileSoundIsOn) {
    g.playerKind = 2;
    g.playMode = 3;
    g.fastestRecord(2, 3) = 777;
    struct {
        Flag sound;
        int16_t step;
        // With sound off the line shows at any load step, here -2. With sound on it waits for step
        // 16, so 15 is the last value that hides it.
        bool shown;
    } cases[] = {{kFalse, -2, true}, {kTrue, 15, false}, {kTrue, 16, true}};
    for (const auto& c : cases) {
        soundEnabled = c.sound;
        g.musicLoadStep = c.step;
        plat::BackBuffer().Clear(0);
        DrawTitleRecordLine();
        EXPECT_EQ(TextAt(0) == "FASTEST:777", c.shown) << c.sound << " " << c.step;
    }
}

TEST_F(HudTest, FpsLineSaysSlowForALateFrame) {
    g.fpsShown = 16;
    g.frameOnTime = kTrue;
    DrawFpsLine();
    EXPECT_EQ(TextAt(96), "FPS:16     ");
    g.frameOnTime = kFalse;
    plat::BackBuffer().Clear(0);
    DrawFpsLine();
    // Both forms are 11 characters long: the five blanks of the first fill the place of " Slow".
    EXPECT_EQ(TextAt(96), "FPS:16 Slow");
}

// --- the one-miss reticle ---

bool WhiteNear(int x, int y) {
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (plat::BackBuffer().Get(x + dx, y + dy) == 0xFFFFFFu) return true;
    return false;
}

// A ship position in twips with the places, in screen pixels, where the leader and its label must
// then be.
struct ReticleCase {
    const char* name;
    float x, y;
    int leaderX, leaderY;  // end of the leader, screen px
    int barX, barY;        // middle of the label's "I"
};

class ReticleTest : public HudTest, public ::testing::WithParamInterface<ReticleCase> {};

TEST_P(ReticleTest, CrossBracketsAndLabelTowardTheMiddle) {
    const ReticleCase& c = GetParam();
    g.playerX = c.x;
    g.playerY = c.y;
    DrawMissReticle();
    // Twips to screen pixels, cut off rather than rounded; the probes below are offsets from this
    // point.
    const int px = static_cast<int>(c.x / 15), py = static_cast<int>(c.y / 15);
    const plat::Surface& b = plat::BackBuffer();
    EXPECT_EQ(b.Get(px + 8, py), 0xFFFFFFu);         // the cross, white over red
    // The low byte is red in these colours, so 0x0000FF is the red edge under the white line.
    // Three pixels from the axis the cross has ended.
    EXPECT_EQ(b.Get(px + 8, py + 1), 0x0000FFu);
    EXPECT_EQ(b.Get(px + 8, py + 3), 0u);
    EXPECT_TRUE(WhiteNear(px - 26, py - 24));          // a stroke of the top-left bracket
    EXPECT_TRUE(WhiteNear(px + 24, py + 26));          // and of the bottom-right one
    EXPECT_EQ(b.Get(px - 12, py + 6), 0u);             // off the cross and the leader: empty
    EXPECT_TRUE(WhiteNear(c.leaderX, c.leaderY));
    EXPECT_TRUE(WhiteNear(c.barX, c.barY));
    // The pen width must be back at 1, or later drawing would inherit the reticle's thicker
    // strokes.
    EXPECT_EQ(g.drawWidth, 1);
}

// The leader ends 53 pixels sideways and 40 up or down from the ship, toward the middle of the
// field. A ship at (200, 200) gives (253, 240), and one at (600, 400) gives (547, 360).
INSTANTIATE_TEST_SUITE_P(
    Quadrants, ReticleTest,
    ::testing::Values(ReticleCase{"LeftAbove", 3000, 3000, 253, 240, 239, 236},
                      ReticleCase{"LeftBelow", 3000, 6000, 253, 360, 239, 356},
                      ReticleCase{"RightAbove", 9000, 3000, 547, 240, 556, 236},
                      ReticleCase{"RightBelow", 9000, 6000, 547, 360, 556, 356}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, OneMissEndDrawsTheReticleAndEndsTheRound) {
    g.gameActive = kTrue;
    g.oneMissMode = kTrue;
    g.playerDeathTimer = 3;
    g.playerX = 6000;
    g.playerY = 4500;
    Frames(1);
    EXPECT_EQ(g.roundOver, kTrue);
    // The ship is at pixel (400, 300), so this is the white arm of the cross 8 pixels to its
    // right.
    EXPECT_EQ(plat::BackBuffer().Get(408, 300), 0xFFFFFFu);
}

// --- the result screen ---

struct ResultCase {
    const char* name;
    int16_t mode, kind, misses, clock, progress;
    Flag extra;
    int16_t ending;
    int16_t stored;       // the record before, (kind, mode)
    int16_t nextNovice;   // NOVICE record of kind + 1
    int16_t rushRecord;   // (kind, 5)
    Flag crab;
    int16_t rushIndex;
    int16_t noMissBefore;
    const char* result;
    const char* above;    // centerYPx - 64
    const char* at32;     // centerYPx + 32
    const char* at64;     // centerYPx + 64
    int16_t record;       // (kind, mode) after
    int16_t noMiss, lumina, secret;
    int32_t* voice;
};

class ResultScreenTest : public HudTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultScreenTest, OutcomeRecordAndUnlocks) {
    const ResultCase& c = GetParam();
    soundEnabled = kTrue;
    g.gameActive = kTrue;
    g.playMode = c.mode;
    g.playerKind = c.kind;
    g.missCount = c.misses;
    g.gameClock = c.clock;
    g.progressCount = c.progress;
    g.extraOption = c.extra;
    g.endingFrames = c.ending;
    g.fastestRecord(c.kind, c.mode) = c.stored;
    // Kind 9 is the last, so it has no next player whose record could be set.
    if (c.kind < 9) g.fastestRecord(c.kind + 1, 0) = c.nextNovice;
    // In mode 5 this is the very record set from c.stored above, and writing it again would
    // overwrite that value.
    if (c.mode != 5) g.fastestRecord(c.kind, 5) = c.rushRecord;
    g.crabActive = c.crab;
    g.bossRushIndex = c.rushIndex;
    g.noMissUnlocked = c.noMissBefore;
    // Start-up may have played sounds, and the checks on the voices should see only those of the
    // result screen.
    plat::ClearSoundPlayLog();
    plat::BackBuffer().Clear(0);

    ShowResultScreen();

    EXPECT_EQ(g.resultText, c.result);
    EXPECT_EQ(TextAt(300), c.result);
    EXPECT_EQ(TextAt(236), c.above);
    EXPECT_EQ(TextAt(332), c.at32);
    EXPECT_EQ(TextAt(364), c.at64);
    // Lines that are not drawn have no colour to check. A text of one blank does count as drawn,
    // as in the clear with seven misses.
    for (int y : {236, 332, 364})
        if (LineAt(y).left >= 0) {
            EXPECT_EQ(LineAt(y).sheet, kSheetYellowOnRed) << y;
        }
    EXPECT_EQ(g.fastestRecord(c.kind, c.mode), c.record);
    // The file is written only when the record changes, so an unchanged record must leave the key
    // absent and return the default.
    EXPECT_EQ(ReadIniValue(RecordSection(c.mode), RecordKey(c.kind), "none"),
              c.record == c.stored ? std::string("none") : std::to_string(c.record));
    EXPECT_EQ(g.noMissUnlocked, c.noMiss);
    EXPECT_EQ(g.lumidraxUnlocked, c.lumina);
    EXPECT_EQ(g.secretUnlocked, c.secret);
    // An unlock held before the test was set only in memory, so the file shows 1 only when this
    // result earned it.
    EXPECT_EQ(ReadIniValue("ZEPHRANE", "NOMISS", "0"), c.noMiss && !c.noMissBefore ? "1" : "0");
    EXPECT_EQ(ReadIniValue("ZEPHRANE", "LUMINA", "0"), std::to_string(c.lumina));
    EXPECT_EQ(ReadIniValue("ZEPHRANE", "SECRET", "0"), std::to_string(c.secret));
    const auto& log = plat::SoundPlayLog();
    const bool heardOut2 = std::find(log.begin(), log.end(), sndVoBossOut2) != log.end();
    const bool heardOut1 = std::find(log.begin(), log.end(), sndVoBossOut1) != log.end();
    EXPECT_EQ(heardOut2, c.voice == &sndVoBossOut2);
    EXPECT_EQ(heardOut1, c.voice == &sndVoBossOut1);
    EXPECT_EQ(g.gameActive, kFalse);
    EXPECT_EQ(g.wantedMusicTrack, 11);
}

// A clear is worth the time left, 4000 less the clock, plus 10000 without a miss: clock 3000 gives
// 1000 or 11000. It replaces the stored record only when higher, so 500 leaves 900 alone. In the
// rush, progress 30 is a clear only with an ending of 0; with -1 it is a game over. Past clock
// 4000 the result is a time over even at progress 30. The extra option on a no-miss clear gives no
// bonus, record or background unlock.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultScreenTest,
    ::testing::Values(
        ResultCase{"NoMissClearGainsTenThousand", 0, 0, 0, 3000, 30, kFalse, -1, 0, 0, 0, kFalse, 0, 0,
                   "NO MISS CLEAR! BONUS +10000 ", "", "UNLOCK ALL BG! ", "ADDED NEW PLAYER! ", 11000, 1, 0, 0,
                   &sndVoBossOut2},
        ResultCase{"NoMissClearWithExtraOptionStoresNothing", 0, 0, 0, 3000, 30, kTrue, -1, 0, 0, 0, kFalse, 0, 0,
                   "NO MISS CLEAR! ", "", "", "TRY BOSS RUSH! <PUSH B> ", 0, 0, 0, 0, &sndVoBossOut2},
        ResultCase{"ExtraOptionWithARushRecord", 0, 0, 0, 3000, 30, kTrue, -1, 0, 0, 500, kFalse, 0, 0,
                   "NO MISS CLEAR! ", "", "", "", 0, 0, 0, 0, &sndVoBossOut2},
        ResultCase{"RushClearTwoMisses", 5, 0, 2, 3000, 30, kFalse, 0, 0, 0, 0, kFalse, 0, 0, "2 MISSED CLEAR ",
                   "MIAGETA MONDA! ", "", "UNLOCK APPEND MODE! ", 1000, 0, 0, 0, &sndVoBossOut1},
        ResultCase{"RushClearSevenMisses", 5, 6, 7, 3500, 30, kFalse, 0, 900, 0, 0, kFalse, 0, 0,
                   "7 MISSED CLEAR ", " ", "", "", 900, 0, 0, 0, &sndVoBossOut1},
        ResultCase{"RushNoMissTheEnd", 5, 5, 0, 2000, 30, kFalse, 0, 0, 0, 0, kFalse, 0, 1,
                   "NO MISS CLEAR! BONUS +10000 ", "THE END ", "", "UNLOCK APPEND MODE! ", 12000, 1, 0, 0,
                   &sndVoBossOut2},
        ResultCase{"GameOverShortOfThirty", 0, 0, 0, 2500, 29, kFalse, -1, 0, 0, 0, kFalse, 0, 0, "GAME OVER ", "",
                   "", "", 0, 0, 0, 0, nullptr},
        ResultCase{"RushGameOverWithoutEnding", 5, 0, 1, 2500, 30, kFalse, -1, 0, 0, 0, kFalse, 0, 0,
                   "GAME OVER ", "", "", "", 0, 0, 0, 0, nullptr},
        ResultCase{"SlowerClearKeepsTheRecord", 0, 0, 1, 3000, 30, kFalse, -1, 2000, 0, 0, kFalse, 0, 0,
                   "1 MISSED CLEAR ", "", "", "", 2000, 0, 0, 0, &sndVoBossOut1},
        ResultCase{"FirstNoviceClearAddsAPlayer", 0, 3, 1, 3000, 30, kFalse, -1, 0, 0, 0, kFalse, 0, 0,
                   "1 MISSED CLEAR ", "", "", "ADDED NEW PLAYER! ", 1000, 0, 0, 0, &sndVoBossOut1},
        ResultCase{"NextPlayerAlreadyThere", 0, 3, 1, 3000, 30, kFalse, -1, 0, 40, 0, kFalse, 0, 0,
                   "1 MISSED CLEAR ", "", "", "", 1000, 0, 0, 0, &sndVoBossOut1},
        ResultCase{"HexavondUnlocksAllModes", 0, 8, 1, 3000, 30, kFalse, -1, 0, 0, 0, kFalse, 0, 0,
                   "1 MISSED CLEAR ", "", "", "UNLOCK ALL MODE! ", 1000, 0, 0, 0, &sndVoBossOut1},
        ResultCase{"BetterNoviceRecordNoMessage", 0, 3, 1, 2500, 30, kFalse, -1, 1000, 0, 0, kFalse, 0, 0,
                   "1 MISSED CLEAR ", "", "", "", 1500, 0, 0, 0, &sndVoBossOut1},
        ResultCase{"MedleyShipUnlocksTheExtraOption", 4, 5, 1, 3000, 30, kFalse, 0, 0, 0, 0, kFalse, 0, 0,
                   "1 MISSED CLEAR ", "THANKS FOR PLAYING ", "", "UNLOCK EXTRA OPTION! ", 1000, 0, 0, 0,
                   &sndVoBossOut1},
        ResultCase{"MedleyBossNoUnlock", 4, 1, 1, 3000, 30, kFalse, 0, 0, 0, 0, kFalse, 0, 0, "1 MISSED CLEAR ",
                   "THANKS FOR PLAYING ", "", "", 1000, 0, 0, 0, &sndVoBossOut1},
        ResultCase{"VantroxMedlayAddsLumidraxEvenWithoutRecord", 7, 0, 1, 3000, 30, kFalse, 0, 3000, 0, 0,
                   kFalse, 0, 0, "1 MISSED CLEAR ", "", "", "ADDED NEW CHARACTER! ", 3000, 0, 1, 0,
                   &sndVoBossOut1},
        ResultCase{"NoMissClearWithAllBackgroundsOpen", 2, 0, 0, 3900, 30, kFalse, -1, 0, 0, 0, kFalse, 0, 1,
                   "NO MISS CLEAR! BONUS +10000 ", "", "", "", 10100, 1, 0, 0, &sndVoBossOut2},
        ResultCase{"NoMissTimeOverAddsMiredox", 1, 0, 0, 4001, 12, kFalse, -1, 0, 0, 0, kFalse, 0, 0,
                   "NO MISS TIME OVER! ", "", "", "ADDED NEW CHARACTER! ", 0, 0, 0, 1, nullptr},
        ResultCase{"TimeOverWithMisses", 1, 0, 2, 4001, 12, kFalse, -1, 0, 0, 0, kFalse, 0, 0, "TIME OVER ", "",
                   "", "", 0, 0, 0, 0, nullptr},
        ResultCase{"RushTimeOverAmongTheCrabs", 5, 0, 1, 4001, 30, kFalse, -1, 0, 0, 0, kTrue, 8, 0,
                   "TIME OVER ", "", "TRY CRAB RUSH! <PUSH K> ", "", 0, 0, 0, 0, nullptr},
        ResultCase{"RushTimeOverAtTheFirstEntry", 5, 6, 1, 4001, 30, kFalse, -1, 0, 0, 0, kFalse, 0, 0,
                   "TIME OVER ", "", "", "TRY VANTROXS! <PUSH Shift+B> ", 0, 0, 0, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct PauseCase {
    Flag oneMiss;
    int16_t ending;
    uint32_t ms;
};

class ResultPauseTest : public HudTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(ResultPauseTest, FourSecondsAfterAOneMissEndElseEight) {
    const PauseCase& c = GetParam();
    g.gameActive = kTrue;
    g.gameClock = 2000;
    g.oneMissMode = c.oneMiss;
    g.endingFrames = c.ending;
    // The frame end is set to now and used as the start too, so the wait is measured from the
    // moment the game holds as its last frame's end.
    lastFrameEnd = plat::TimeGetTime();
    const uint32_t start = lastFrameEnd;
    ShowResultScreen();
    const uint32_t waited = plat::TimeGetTime() - start;
    EXPECT_GE(waited, c.ms);
    // Ten milliseconds of slack cover the drawing and the grain of the clock.
    EXPECT_LE(waited, c.ms + 10);
}

// The short pause needs both the one-miss mode and no ending (-1); with an ending at 0 the full
// eight seconds return.
INSTANTIATE_TEST_SUITE_P(Cases, ResultPauseTest,
                         ::testing::Values(PauseCase{kTrue, -1, 4000}, PauseCase{kTrue, 0, 8000},
                                           PauseCase{kFalse, -1, 8000}, PauseCase{kFalse, 0, 8000}));

TEST_F(HudTest, ZoomedResultShowsTheTopLineOnTheZoomPicture) {
    g.screenMode = 2;
    // Applies the new screen mode; the result then goes to zoompic, which is why both lines are
    // read from there.
    Form1_Resize();
    g.gameActive = kTrue;
    g.gameClock = 2500;
    g.progressCount = 10;
    zoompic.Clear(0);
    ShowResultScreen();
    EXPECT_TRUE(zoompicVisible);
    EXPECT_EQ(glyphs::ReadLine(zoompic, 0).text, "LEFT:20 TIMER:1500 FASTEST:0");
    EXPECT_EQ(glyphs::ReadLine(zoompic, 300).text, "GAME OVER ");

    g.screenMode = 0;
    Form1_Resize();
    // The first result screen ended the game, so it has to be made active again for the second.
    g.gameActive = kTrue;
    ShowResultScreen();
    EXPECT_FALSE(zoompicVisible);
}

TEST_F(HudTest, SpaceEndsTheTitleRoundAndTheGameShowsItsTopLine) {
    g.playMode = 1;
    g.extraOption = kTrue;  // the ship cannot be hit
    // Pressed before the round starts, so its first frame already finds the key.
    plat::HeadlessKeyDown(32, 0);
    RunRound();  // the title's round, ended by Space in its first frame
    ASSERT_EQ(g.gameActive, kTrue);
    EXPECT_EQ(g.resultText, "");

    ResetRound();  // the game's round
    Frames(5);
    // These numbers mean progress 10 and clock 2004, so a round in this mode does not start from
    // zero.
    EXPECT_EQ(TextAt(0), "LEFT:20 TIMER:1996 FASTEST:0");
    EXPECT_EQ(LineAt(0).sheet, kSheetCyan);
    // Jumps close to the time limit instead of running some two thousand frames.
    g.gameClock = 3998;
    while (!g.roundOver) Frames(1);
    // The round ends on the first clock value past 4000, the same value that the time-over cases
    // above use.
    EXPECT_EQ(g.gameClock, 4001);
    ShowResultScreen();
    EXPECT_EQ(g.gameActive, kFalse);
    EXPECT_EQ(g.resultText, "NO MISS TIME OVER! ");
    // The no-miss time over earns this unlock even with the extra option on.
    EXPECT_EQ(ReadIniValue("ZEPHRANE", "SECRET", "0"), "1");
}

}  // namespace
