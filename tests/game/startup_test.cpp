// Start-up: the record's start values, the name tables, and what the
// settings file decides.
#include <fstream>

#include "audio/music.h"
#include "harness.h"
#include "platform/system.h"

namespace {

// Adds nothing to the harness, so start-up finds no settings file here. The fixtures further down
// write one in BeforeStartUp.
class StartUpTest : public GameHarness {};

TEST_F(StartUpTest, StartValuesAndNameTablesWithoutSettingsFile) {
    EXPECT_EQ(g.fieldWidth, 12000);
    EXPECT_EQ(g.fieldHeight, 8610);
    EXPECT_EQ(plat::WindowWidth(), 12000);
    EXPECT_EQ(plat::WindowHeight(), 9000);
    EXPECT_EQ(g.frameWaitMs, 60);
    EXPECT_EQ(skipEmptyWrites, -1);
    // The player starts at the middle of the window, 12000 / 2 and 9000 / 2. The field is lower
    // than the window, and its middle would be 4305.
    EXPECT_EQ(g.playerX, 6000);
    EXPECT_EQ(g.playerY, 4500);
    EXPECT_EQ(g.menuRow, 1);
    EXPECT_EQ(g.musicLoadStep, -2);
    EXPECT_EQ(g.playMode, 0);
    EXPECT_EQ(g.playerKind, 0);
    EXPECT_EQ(soundEnabled, 0);
    EXPECT_EQ(g.fontPictureOn, -1);
    for (int k = 0; k <= 9; k++)
        for (int m = 0; m <= 7; m++) EXPECT_EQ(g.fastestRecord(k, m), 0);
    EXPECT_EQ(g.dragonHeadingBias, 6);
    EXPECT_NEAR(g.dragonTurnStep, 0.0523598, 1e-6);
    EXPECT_NEAR(g.dragonTurnLimit, 0.0515015, 1e-6);
    // The wrap is tied to the limit above: 2 x 3.14159 - 0.0515015 = 6.2316785, so a change to one
    // has to change the other.
    EXPECT_NEAR(g.dragonHeadingWrap, 6.2316785, 1e-5);

    const char* names[] = {"ARVELIN", "NEX mkII", "SPINDRAK", "BRUMMOK", "MIREDOX",
                           "MORDAYNE", "ARVELIN(2)", "VANTROX", "HEXAVOND", "LUMIDRAX"};
    for (int i = 0; i < 10; i++) EXPECT_EQ(g.characterName(i), names[i]);
    EXPECT_EQ(g.playModeName(0), "NOVICE    ");
    EXPECT_EQ(g.playModeName(5), "BOSS RUSH ");
    EXPECT_EQ(g.playModeName(7), "VANTROX MEDLAY ");
    // The padding blanks are part of a name. Mode 7 is longer than 10 characters, so the loop
    // stops before it.
    for (int i = 0; i < 7; i++) EXPECT_EQ(g.playModeName(i).size(), 10u) << i;
    for (int i = 0; i < 5; i++) EXPECT_EQ(g.backgroundName(i).size(), 13u) << i;
    EXPECT_EQ(g.screenModeName(1), "FULL  ");
    EXPECT_EQ(g.weapon1Name(1), "RIPPLE LASER");
    EXPECT_EQ(g.miscItemLabel(0), "SOUND<PUSH S>");
    EXPECT_EQ(g.miscItemLabel(16), "EXIT<PUSH ESCAPE>");
    // Each entry is a character kind, such as 7 for VANTROX. Kind 6, ARVELIN(2), does not occur.
    const int16_t rush[] = {7, 3, 2, 0, 5, 9, 1, 4, 8};
    for (int i = 0; i < 9; i++) EXPECT_EQ(g.bossRushOrder(i), rush[i]);
    EXPECT_EQ(g.crabJointTable(3, 1).jointAX, 43);
    EXPECT_EQ(g.crabJointTable(7, 2).jointAY, 14);
    EXPECT_EQ(plat::WindowCaption(), plat::ProgramName() + " Ver " + kProgramVersion);
}

// Each case writes a settings file before start-up.
struct SettingsCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* file;
    int16_t playMode, playerKind, soundEnabled, secret;
};

class SettingsReadTest : public GameHarness, public ::testing::WithParamInterface<SettingsCase> {
protected:
    void BeforeStartUp() override {
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before start-up reads it.
        std::ofstream(SettingsFilePath("")) << GetParam().file;
    }
};

TEST_P(SettingsReadTest, ReadsOptionsAndChoosesTheStartingCharacter) {
    const SettingsCase& c = GetParam();
    EXPECT_EQ(g.playMode, c.playMode);
    EXPECT_EQ(g.playerKind, c.playerKind);
    EXPECT_EQ(soundEnabled, c.soundEnabled);
    EXPECT_EQ(g.secretUnlocked, c.secret);
}

// In mode 0 the first scanned kind without a record wins over the stored one: HI and HI2 fill
// kinds 0 and 1, so 2 is chosen although PLAYER says 7. With no such kind left the stored 7 stays;
// HI5 and HI10 are missing in that case, so kinds 4 and 9 are not scanned. Any other mode keeps
// PLAYER as stored. The last case shows that section and key names ignore case, that blanks and
// either kind of quote are dropped, and that 2.5 becomes 2.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsReadTest,
    ::testing::Values(
        SettingsCase{"RecordsForZeroAndOne", "[ZEPHRANE]\nPLAYMODE=0\nPLAYER=7\nHI=100\nHI2=200\n", 0, 2, 0, 0},
        SettingsCase{"EveryScannedKindHasARecord",
                     "[ZEPHRANE]\nPLAYER=7\nHI=1\nHI2=1\nHI3=1\nHI4=1\nHI6=1\nHI7=1\nHI8=1\nHI9=1\n", 0, 7, 0, 0},
        SettingsCase{"StoredModeSkipsTheScan", "[ZEPHRANE]\nPLAYMODE=3\nPLAYER=5\n", 3, 5, 0, 0},
        SettingsCase{"SoundTwoIsOn", "[ZEPHRANE]\nSOUND=2\n", 0, 0, -1, 0},
        SettingsCase{"UnlockReadAsOne", "[ZEPHRANE]\nSECRET=5\nPLAYMODE=1\n", 1, 0, 0, 1},
        SettingsCase{"NotANumberReadsDefault", "[ZEPHRANE]\nPLAYMODE=abc\nSOUND=x\nSECRET=yes\n", 0, 0, 0, 0},
        SettingsCase{"EmptyValueReadsDefault", "[ZEPHRANE]\nPLAYMODE=\nPLAYER=\n", 0, 0, 0, 0},
        SettingsCase{"OutOfTableReadsDefault", "[ZEPHRANE]\nPLAYMODE=9\nPLAYER=12\nBGMODE=-1\n", 0, 0, 0, 0},
        SettingsCase{"QuotedAndRounded", "[zephrane]\n playmode = \"2.5\" \nplayer='6'\n", 2, 6, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class RecordReadTest : public GameHarness {
protected:
    void BeforeStartUp() override {
        // The plain section belongs to mode 0, and the others carry the mode's name with its
        // padding, hence the blank after RUSH. HI is kind 0 and HIn is kind n - 1, so HI10 under
        // BOSS RUSH lands in (9, 5).
        std::ofstream(SettingsFilePath("")) << "[ZEPHRANE]\nHI=13999\n[ZEPHRANE(BOSS RUSH )]\nHI10=1234\n"
                                               "[ZEPHRANE(PROMINENCE)]\nHI3=99999\nHI4=junk\n";
    }
};

TEST_F(RecordReadTest, RecordsOfEveryModeAndTheirFallbacks) {
    EXPECT_EQ(g.fastestRecord(0, 0), 13999);  // a no-miss clear reads back unchanged
    EXPECT_EQ(g.fastestRecord(9, 5), 1234);
    EXPECT_EQ(g.fastestRecord(2, 1), 0);  // beyond 16 bits
    EXPECT_EQ(g.fastestRecord(3, 1), 0);  // not a number
}

}  // namespace
