// Round set-up: the state each mode and character starts from.
#include "audio/music.h"
#include "harness.h"
#include "core/pictures.h"

namespace {

// Checks the state ResetRound leaves in g for the play modes, some characters and an unlock. The
// inputs are set first, since ResetRound reads the mode, the character, the pointer and some
// flags; then it runs and the fields are compared. The table covers modes 0 to 7, and modes 2 and
// 7 also with gameActive off. A set flag is compared as -1.
struct ModeCase {
    int16_t mode;
    bool game;
    int16_t progress, clock;
    Flag fireSea, shutter, blueBall, crab;
    int32_t tune;  // -1: unchanged (the title keeps the old tune)
};

class ResetRoundModeTest : public GameHarness, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ResetRoundModeTest, PerModeStartValues) {
    const ModeCase& c = GetParam();
    g.playMode = c.mode;
    g.gameActive = ToFlag(c.game);
    // No row expects 99, so finding it afterwards proves that the title left the tune alone.
    g.wantedMusicTrack = 99;
    ResetRound();
    EXPECT_EQ(g.progressCount, c.progress);
    EXPECT_EQ(g.gameClock, c.clock);
    EXPECT_EQ(g.gameClockStart, c.clock);
    EXPECT_EQ(g.fireSeaPending, c.fireSea);
    EXPECT_EQ(g.shutterPending, c.shutter);
    EXPECT_EQ(g.blueBallPending, c.blueBall);
    EXPECT_EQ(g.crabPending, c.crab);
    EXPECT_EQ(g.wantedMusicTrack, c.tune == -1 ? 99 : c.tune);
    EXPECT_EQ(g.roundOver, 0);
    EXPECT_EQ(g.endingFrames, -1);
    for (int i = 0; i <= 3; i++) EXPECT_EQ(g.crabHp(i), -12);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ResetRoundModeTest,
    ::testing::Values(ModeCase{0, true, 0, 0, 0, 0, 0, 0, 0}, ModeCase{1, true, 10, 2000, -1, 0, 0, 0, 1},
                      ModeCase{2, true, 20, 2000, 0, -1, 0, 0, 2}, ModeCase{2, false, 20, 2000, 0, -1, 0, 0, -1},
                      ModeCase{3, true, 0, 2000, 0, 0, -1, 0, 2}, ModeCase{4, true, 20, 2000, 0, 0, 0, 0, 0},
                      ModeCase{5, true, 30, 1000, 0, 0, 0, 0, 4}, ModeCase{6, true, 20, 2000, 0, 0, 0, -1, 8},
                      ModeCase{7, true, 25, 1000, 0, 0, 0, 0, 4}, ModeCase{7, false, 25, 1000, 0, 0, 0, 0, -1}));

class ResetRoundTest : public GameHarness {};

TEST_F(ResetRoundTest, BackgroundTuneReplacesTheModesOutsideTheRush) {
    g.gameActive = kTrue;
    // Backgrounds 1 to 3 bring their own tunes, while 0 and 4 expect 2, which is also the tune of
    // mode 2.
    const int32_t expected[5] = {2, 12, 13, 14, 2};
    for (int bg = 0; bg <= 4; bg++) {
        g.playMode = 2;
        g.backgroundMode = static_cast<int16_t>(bg);
        ResetRound();
        EXPECT_EQ(g.wantedMusicTrack, expected[bg]) << bg;
    }
    // Background 2 would ask for tune 13, but mode 5 keeps its own 4.
    g.playMode = 5;
    g.backgroundMode = 2;
    ResetRound();
    EXPECT_EQ(g.wantedMusicTrack, 4);
}

TEST_F(ResetRoundTest, BossRushIsFlownWithAShip) {
    g.playMode = 5;
    // Kind 2 goes in so that the forced change to 0 shows.
    g.playerKind = 2;
    ResetRound();
    EXPECT_EQ(g.playerKind, 0);
    EXPECT_EQ(g.weapon1Type, 2);
    EXPECT_EQ(g.missilesEnabled, 0);
    EXPECT_EQ(g.rushPickupStock, 48);
    EXPECT_EQ(g.hatchState, 0);
    EXPECT_EQ(g.gameClock, 1000);
    EXPECT_EQ(g.rivalHp, 16);
    EXPECT_EQ(g.bossRushActive, -1);
    // The unlock starts the rush clock at 500 instead of 1000.
    g.lumidraxUnlocked = 1;
    ResetRound();
    EXPECT_EQ(g.gameClock, 500);
}

TEST_F(ResetRoundTest, CharacterSwitchesOverrideTheMode) {
    g.playMode = 7;
    g.playerKind = 1;
    ResetRound();
    EXPECT_EQ(g.medleyStage, 0);
    EXPECT_EQ(g.nexShotsOn, -1);

    // Mode 0 by itself leaves the shutter off, as the table has it, so the -1 comes from kind 8.
    g.playMode = 0;
    g.playerKind = 8;
    ResetRound();
    EXPECT_EQ(g.shutterPending, -1);

    g.playerKind = 7;
    // Switched on beforehand so that the reset has something to clear for kind 7.
    g.extraOption = kTrue;
    ResetRound();
    EXPECT_EQ(g.ogrumHeadsOn, -1);
    EXPECT_EQ(g.extraOption, 0);

    for (int16_t kind : {0, 5, 6}) {
        g.playerKind = kind;
        ResetRound();
        EXPECT_EQ(g.weapon1Type, kind == 0 ? 0 : kind == 5 ? 1 : 2);
    }
}

TEST_F(ResetRoundTest, ArrowKeyModeEndsWithAMessage) {
    g.arrowKeyMode = kTrue;
    g.messageText = "";
    ResetRound();
    EXPECT_EQ(g.arrowKeyMode, 0);
    EXPECT_EQ(g.messageText, "ARROW KEY MODE:OFF");
    EXPECT_EQ(g.messageFrames, 100);
}

TEST_F(ResetRoundTest, ShipAtThePointerClampedToThePlayfield) {
    // Both axes lie outside the field, past the right edge and above the top. The trail and the
    // previous position must take the clamped x as well, or the first motion step would measure a
    // jump that never happened.
    PointAt(20000, -3000);
    ResetRound();
    EXPECT_EQ(g.playerX, g.fieldWidth);
    EXPECT_EQ(g.playerY, 0);
    for (int i = 0; i <= 30; i++) EXPECT_EQ(g.trailX(i), g.fieldWidth);
    EXPECT_EQ(g.prevPlayerX, g.fieldWidth);
}

TEST_F(ResetRoundTest, ScratchPicturesAndPools) {
    ResetRound();
    EXPECT_EQ(picture1[0].width, 256);
    EXPECT_EQ(picture1[0].height, 256);
    EXPECT_EQ(picture1[2].width, 800);
    EXPECT_EQ(picture1[2].height, 574);
    for (int s = 0; s <= 10; s++)
        for (int k = 0; k <= 1; k++) EXPECT_EQ(g.shotState(s, k), 0);
    // The ranges are the 800 by 574 picture at 15 twips a pixel: 800 * 15 is 12000 and 574 * 15 is
    // 8610.
    for (int i = 0; i <= 64; i++) {
        EXPECT_GE(g.starX(i), 0);
        EXPECT_LT(g.starX(i), 12000);
        EXPECT_GE(g.starY(i), 0);
        EXPECT_LT(g.starY(i), 8610);
    }
    EXPECT_EQ(g.startVoiceFrames, 100);
    EXPECT_EQ(g.playerDeathTimer, -1);
    EXPECT_EQ(g.nexShield, 6);
}

}  // namespace
