// BOSS RUSH: the order of entries and their set-up, the dragon and fortress
// entries, the death of an opponent, the finale, and the carriers with their
// pickups.
#include <algorithm>
#include <string>

#include "audio/music.h"
#include "characters/characters.h"
#include "harness.h"
#include "platform/host.h"

namespace {

// Plays the boss rush by setting its state in g and calling one step at a time: UpdateBossRush,
// RunBossRushStep or UpdateRushPickups, with whole frames in the last test alone. The sequence
// runs from the carriers, which use up rushPickupStock, through the hatch to the opponents that
// bossRushOrder lists, and ends in the crab finale. rivalDeathTimer links the entries: -1 means
// alive, and a count that has run down past 0 brings in the next one. Hp builds on M, which is 16
// * (optionCount + 1).
class RushTest : public GameHarness {
protected:
    // Mode and character come before ResetRound, which builds the rush from them. The ship is
    // placed after it, because the reset moves it to the pointer.
    void SetUp() override {
        GameHarness::SetUp();
        g.playMode = 5;
        g.playerKind = 0;
        ResetRound();
        g.gameActive = kTrue;
        g.playerX = 2000;
        g.playerY = 4000;
        g.playerDeathTimer = -1;
        g.respawnTimer = 0;
    }
    // Kills the current opponent and runs its death to the next entry.
    static void KillAndAdvance() {
        // A timer of 0 is the last frame of a death, so one update is enough to go on to the next
        // entry.
        g.rivalDeathTimer = 0;
        UpdateBossRush();
    }
};

TEST_F(RushTest, TheRushStartsWithTheCarriersAndVantroxBehindTheHatch) {
    EXPECT_TRUE(g.bossRushActive);
    EXPECT_EQ(g.rushPickupStock, 48);
    EXPECT_EQ(g.bossRushOrder(g.bossRushIndex), 7);
    EXPECT_EQ(g.rivalHp, 16);
    EXPECT_EQ(g.hatchState, 0);
}

TEST_F(RushTest, EntriesFollowTheOrderWithTheirHpHatchAndMusic) {
    struct Entry {
        int16_t index, kind, hp, hatch, coreLevel, music;
    };
    g.lumidraxUnlocked = 1;
    g.wantedMusicTrack = 4;
    // M = 16 without options.
    const Entry expected[] = {{1, 3, 32, 0, 0, 5}, {2, 2, 48, 0, 0, 5}, {3, 0, 64, 0, 0, 5},
                              {4, 5, 80, -2, 0, 5}, {5, 9, -1, 0, 0, 6}, {6, 1, 112, 0, 0, 6},
                              {7, 4, 128, 0, 0, 6}, {8, 8, 36, -2, 15, 7}};
    // Hp is M times index + 1: 16 * 2 = 32 at index 1, up to 16 * 8 = 128 at index 7. Index 8
    // breaks the rule with 36. The tune changes on entering indexes 1, 5 and 8.
    for (const Entry& e : expected) {
        g.hatchState = -2;  // marks whether the entry calls the hatch
        KillAndAdvance();
        SCOPED_TRACE(e.index);
        EXPECT_EQ(g.bossRushIndex, e.index);
        EXPECT_EQ(g.bossRushOrder(g.bossRushIndex), e.kind);
        if (e.hp >= 0) {
            EXPECT_EQ(g.rivalHp, e.hp);
        }
        // Kinds 5 and 8 leave the mark of -2 in place, so they come in without the hatch.
        EXPECT_EQ(g.hatchState, e.hatch);
        EXPECT_EQ(g.rivalCoreLevel, e.coreLevel);
        EXPECT_EQ(g.wantedMusicTrack, e.music);
        EXPECT_EQ(g.rivalDeathTimer, -1);
        EXPECT_FLOAT_EQ(g.rivalX, g.fieldWidth + (e.kind == 4 ? 3840 : 0));
    }
}

TEST_F(RushTest, WithoutTheUnlockLumidraxIsSkippedAndNexKeepsItsIndexHp) {
    g.lumidraxUnlocked = 0;
    g.bossRushIndex = 4;  // MORDAYNE
    g.wantedMusicTrack = 5;
    KillAndAdvance();
    EXPECT_EQ(g.bossRushIndex, 6);
    EXPECT_EQ(g.bossRushOrder(6), 1);
    // Index 6 gives a factor of 7 even though index 5 was passed over. The tune stays at 5,
    // because the change to 6 comes with the skipped entry.
    EXPECT_EQ(g.rivalHp, 16 * 7);
    EXPECT_EQ(g.wantedMusicTrack, 5);
}

TEST_F(RushTest, AWaitingOpponentsHpFollowsTheOptionsPickedUp) {
    // With no carriers left to come and the hatch at 1, the opponent is still waiting, so options
    // picked up raise its hp: 16 * (2 + 1) = 48.
    g.rushPickupStock = 0;
    g.hatchState = 1;
    g.optionCount = 2;  // M = 48
    UpdateBossRush();
    EXPECT_EQ(g.rivalHp, 48);
    EXPECT_EQ(g.rivalPhase, 0);
    EXPECT_FLOAT_EQ(g.rivalX, g.fieldWidth);  // it has not moved
}

TEST_F(RushTest, ADyingOpponentExplodesForSevenFramesThenTheNextComes) {
    g.rivalDeathTimer = 6;
    // The index is read before each update, so it must still be 0 when the timer has reached 0;
    // the seventh update moves on.
    for (int f = 0; f < 7; f++) {
        EXPECT_EQ(g.bossRushIndex, 0) << f;
        UpdateBossRush();
    }
    EXPECT_EQ(g.bossRushIndex, 1);
    EXPECT_EQ(g.progressCount, 30);
}

TEST_F(RushTest, AfterHexavondTheCrabFinaleTakesOver) {
    g.bossRushIndex = 8;
    g.rivalX = 4000;
    g.ogrumHeadsOn = kTrue;
    KillAndAdvance();
    EXPECT_FALSE(g.bossRushActive);
    EXPECT_FALSE(g.ogrumHeadsOn);
    EXPECT_TRUE(g.crabPending);
    EXPECT_EQ(g.bossRushIndex, 0);
    EXPECT_EQ(g.progressCount, 29);
    EXPECT_EQ(g.wantedMusicTrack, 8);
    // The crab takes its place from the dead opponent: 4000 + 930 = 4930.
    EXPECT_FLOAT_EQ(g.crabX(0), 4930);
}

TEST_F(RushTest, TheDragonEntryEndsWhenItsDragonDies) {
    g.bossRushIndex = 3;
    g.rushPickupStock = 0;
    g.hatchState = 3;
    g.dragonHp(0) = 0;
    g.dragonX(0, 0) = 5000;
    g.dragonY(0, 0) = 3000;
    g.progressCount = 30;
    RunBossRushStep();
    EXPECT_EQ(g.rivalDeathTimer, 6);
    EXPECT_FLOAT_EQ(g.rivalX, 5000);
    EXPECT_EQ(g.progressCount, 29);
    EXPECT_EQ(g.hatchState, 4);
}

TEST_F(RushTest, TheFortressEntryIsWonOnceItsCoresAreDown) {
    g.bossRushIndex = 4;
    g.rushPickupStock = 0;
    g.progressCount = 27;
    g.blueBallPending = kFalse;
    RunBossRushStep();
    EXPECT_TRUE(g.blueBallPending);
    EXPECT_EQ(g.startVoiceFrames, 80);
    EXPECT_EQ(g.rivalDeathTimer, -1);
    // At 27 the entry goes on. At 30 it is won, and the timer starts at 0 rather than at the 6 a
    // dead dragon gets.
    g.progressCount = 30;
    RunBossRushStep();
    EXPECT_EQ(g.rivalDeathTimer, 0);
}

TEST_F(RushTest, VantroxEntersToTwoThirdsAndHoldsUntilTransformed) {
    g.rushPickupStock = 0;
    g.hatchState = 3;
    g.vantroxTransform = 0;
    for (int f = 0; f < 60; f++) UpdateBossRush();
    EXPECT_FLOAT_EQ(g.rivalX, g.fieldWidth * 2 / 3);
    EXPECT_EQ(g.rivalPhase, 0);
    EXPECT_EQ(g.rivalCoreLevel, 15);
    g.vantroxTransform = 40;
    UpdateBossRush();
    EXPECT_EQ(g.rivalPhase, 1);
    EXPECT_EQ(g.hatchState, 4);
    EXPECT_TRUE(g.rivalWeapon2On);
}

TEST_F(RushTest, ALivingOpponentKillsThePlayerByContact) {
    g.rushPickupStock = 0;
    g.bossRushIndex = 1;  // BRUMMOK
    g.rivalPhase = 4;
    g.rivalWeapon1On = kTrue;
    g.rivalX = g.playerX + 100;
    g.rivalY = g.playerY;
    UpdateBossRush();
    EXPECT_EQ(g.playerDeathTimer, 0);
}

// --- carriers and pickups ---

TEST_F(RushTest, ACarrierAppearsOnlyWhileFewAreAlive) {
    // Twenty carriers in state 5 crowd the field, parked at x = 1000 with the ship at 11000, so
    // none touches it. A quarter of frameTick must exceed 28 here before one more appears.
    for (int i = 0; i < 20; i++) g.pickupState(i) = 5;
    for (int i = 0; i < 20; i++) {
        g.pickupX(i) = 1000;
        g.pickupY(i) = 1000;
        g.pickupVX(i) = 1;  // already aimed
    }
    g.playerX = 11000;
    g.frameTick = 100;  // 25 is not above 28
    UpdateRushPickups();
    EXPECT_EQ(g.rushPickupStock, 48);
    g.frameTick = 117;  // 29.25 is
    UpdateRushPickups();
    EXPECT_EQ(g.rushPickupStock, 47);
    // The end pointer is exclusive, so slots 0 to 24 are counted; one new carrier, in state 1, is
    // expected.
    EXPECT_EQ(std::count_if(&g.pickupState.v[0], &g.pickupState.v[25], [](float s) { return s == 1; }), 1);
}

TEST_F(RushTest, ACarrierMaterialisesAimsOnceAndStripsAShipItTouches) {
    g.pickupState(0) = 4;
    g.pickupX(0) = 2000 + 600;
    // Level with the ship, so the aim is purely horizontal. The carrier then goes 2600, 2400,
    // 2200, and it touches at a distance of 200 but not at 400.
    g.pickupY(0) = 4000;
    g.gameClock = 2;
    UpdateRushPickups();
    EXPECT_EQ(g.pickupState(0), 5);
    UpdateRushPickups();  // aims: 200 a frame toward the ship, no move yet
    EXPECT_FLOAT_EQ(g.pickupVX(0), -200);
    EXPECT_FLOAT_EQ(g.pickupX(0), 2600);
    g.optionCount = 3;
    g.missilesEnabled = kTrue;
    g.weapon1Type = 0;
    UpdateRushPickups();  // 2400: 400 away, not yet touching
    EXPECT_EQ(g.playerDeathTimer, -1);
    UpdateRushPickups();  // 2200
    EXPECT_EQ(g.playerDeathTimer, 0);
    EXPECT_EQ(g.optionCount, 0);
    EXPECT_FALSE(g.missilesEnabled);
    EXPECT_EQ(g.weapon1Type, 2);
}

TEST_F(RushTest, ACarrierPassesThroughAProtectedShip) {
    g.pickupState(0) = 5;
    g.pickupX(0) = g.playerX;
    g.pickupY(0) = g.playerY;
    g.pickupVX(0) = 10;
    g.respawnTimer = 5;
    UpdateRushPickups();
    EXPECT_EQ(g.playerDeathTimer, -1);
}

struct RewardCase {
    const char* name;
    float y;
    int16_t options, weapon1;
    Flag missiles;
    int16_t optionsAfter, weapon1After;
    Flag missilesAfter;
};

class RewardTest : public RushTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, APickupGivesByItsRoundedHeight) {
    const RewardCase& c = GetParam();
    g.optionCount = c.options;
    g.weapon1Type = c.weapon1;
    g.missilesEnabled = c.missiles;
    g.pickupState(0) = 10;
    g.pickupX(0) = g.playerX + 60 + 100;  // it drifts 60 left before it is collected
    g.pickupY(0) = c.y;
    g.playerY = c.y;
    UpdateRushPickups();
    EXPECT_EQ(g.pickupState(0), 0);
    EXPECT_EQ(g.optionCount, c.optionsAfter);
    EXPECT_EQ(g.weapon1Type, c.weapon1After);
    EXPECT_EQ(g.missilesEnabled, c.missilesAfter);
}

// An odd rounded height gives an option, up to four. An even one goes by its remainder on 6: 0
// gives weapon 0, 2 gives weapon 1, 4 gives missiles. 4002.5 rounds to the even 4002 and so gives
// weapon 0; rounding up to 4003 would give an option.
INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardTest,
    ::testing::Values(RewardCase{"OddGivesAnOption", 4001, 1, 2, kFalse, 2, 2, kFalse},
                      RewardCase{"NoFifthOption", 4001, 4, 2, kFalse, 4, 2, kFalse},
                      RewardCase{"SixIsTheStringLaser", 4002, 0, 2, kFalse, 0, 0, kFalse},  // 4002 Mod 6 = 0
                      RewardCase{"EightIsTheRipple", 4004, 0, 2, kFalse, 0, 1, kFalse},     // 4004 Mod 6 = 2
                      RewardCase{"TenIsTheMissiles", 4000, 0, 2, kFalse, 0, 2, kTrue},      // 4000 Mod 6 = 4
                      RewardCase{"HalvesRoundToEven", 4002.5f, 0, 2, kFalse, 0, 0, kFalse}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RushTest, ADyingShipCollectsNothing) {
    g.playerDeathTimer = 3;
    g.pickupState(0) = 10;
    // After the drift of 60 it lies right on the ship, so distance is not what prevents the
    // pickup.
    g.pickupX(0) = g.playerX + 60;
    g.pickupY(0) = 4001;
    g.playerY = 4001;
    UpdateRushPickups();
    EXPECT_GE(g.pickupState(0), 10);
    EXPECT_EQ(g.optionCount, 0);
}

TEST_F(RushTest, TheCarriersComeThenTheHatchOpensForTheFirstOpponent) {
    PointAt(2000, 1000);
    int frames = 0;
    // The frame limit ends the loop if the stock never runs out; the check below then fails
    // instead of the test hanging.
    while (g.rushPickupStock > 0 && frames < 3000) {
        RunFrame();
        frames++;
    }
    EXPECT_EQ(g.rushPickupStock, 0);
    for (int f = 0; f < 200 && g.hatchState != 4 && g.hatchState != -1; f++) RunFrame();
    EXPECT_LT(g.rivalX, g.fieldWidth);  // VANTROX has come in
}

}  // namespace
