// Sparks, the damage books and power growth.
#include "audio/music.h"
#include "harness.h"
#include "core/damage.h"

namespace {

// Checks what one hit leaves behind: lit pixels of its spark, hit points taken off, and the
// progress and experience booked for a kill. Each test sets the hit points and stage flags in g,
// calls ApplyDamage, DrawRicochetSpark or GainPower directly, then reads g or the back buffer.
// SetUp marks the game active before ResetRound, since GainPower adds nothing otherwise, and
// clears the buffer so that a nonzero pixel can only come from the test's own drawing.
class DamageTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        g.gameActive = kTrue;
        ResetRound();
        plat::BackBuffer().Clear(0);
    }
    // Colour of the pixel at a fraction of the way along a ray, in twips.
    plat::Color AlongRay(float x, float y, float dx, float dy, float t = 0.6f) {
        // There are 15 twips to a pixel, and adding 0.5 before the cast rounds positive
        // coordinates. From x 1800 with dx -200 the probe is at 1680 twips, pixel 112.
        return plat::BackBuffer().Get(static_cast<int>((x + dx * t) / 15 + 0.5f),
                                      static_cast<int>((y + dy * t) / 15 + 0.5f));
    }
    bool Drawn(float x, float y, float dx, float dy) {
        // Any lit pixel around the point (lines are thin).
        const int cx = static_cast<int>((x + dx * 0.6f) / 15 + 0.5f), cy = static_cast<int>((y + dy * 0.6f) / 15 + 0.5f);
        for (int j = -1; j <= 1; j++)
            for (int i = -1; i <= 1; i++)
                if (plat::BackBuffer().Get(cx + i, cy + j) != 0) return true;
        return false;
    }
};

// The table is in the order of frameTick, so tick k must leave out rays[k] and draw the other
// three.
TEST_F(DamageTest, RicochetSparkLeavesOutTheRayOfTheFrame) {
    const float rays[4][2] = {{-220, -100}, {-100, -220}, {-200, 100}, {-120, 220}};
    for (int16_t tick = 0; tick < 4; tick++) {
        plat::BackBuffer().Clear(0);
        g.frameTick = tick;
        DrawRicochetSpark(6000, 3000);
        for (int k = 0; k < 4; k++) EXPECT_EQ(Drawn(6000, 3000, rays[k][0], rays[k][1]), k != tick) << tick << k;
    }
}

// The remainder of x by 6 picks the missing ray, and the parity of x picks which ray is white and
// which is yellow.
TEST_F(DamageTest, DamageSparkRaysAndColoursFollowX) {
    const float rays[6][2] = {{-320, -200}, {-200, -320}, {-300, 200}, {-220, 320}, {-250, 100}, {-270, 120}};
    // Slot 0 gets hit points so that a hit with index -1 would show if it reached a real slot.
    g.dragonHp(0) = 50;
    ApplyDamage(-1, 1800, 3000, 1);  // 1800 Mod 6 = 0, even
    EXPECT_FALSE(Drawn(1800, 3000, rays[0][0], rays[0][1]));
    EXPECT_EQ(AlongRay(1800, 3000, rays[1][0], rays[1][1]), 0xFFFFFFu);
    EXPECT_EQ(AlongRay(1800, 3000, rays[2][0], rays[2][1]), 0x00FFFFu);
    plat::BackBuffer().Clear(0);
    ApplyDamage(-1, 1801, 3000, 1);  // Mod 6 = 1, odd
    EXPECT_FALSE(Drawn(1801, 3000, rays[1][0], rays[1][1]));
    EXPECT_EQ(AlongRay(1801, 3000, rays[0][0], rays[0][1]), 0xFFFFFFu);
    EXPECT_EQ(AlongRay(1801, 3000, rays[3][0], rays[3][1]), 0x00FFFFu);
    EXPECT_EQ(g.dragonHp(0), 50);  // index -1 sparks alone
}

TEST_F(DamageTest, NothingWhileTheHatchArrivesOrOpens) {
    for (int16_t hatch : {0, 1, 2, 3}) {
        plat::BackBuffer().Clear(0);
        g.hatchState = hatch;
        g.dragonHp(2) = 10;
        ApplyDamage(2, 3000, 3000, 4);
        DrawRicochetSpark(3000, 3000);
        // The whole buffer is scanned, so a stray pixel from either spark counts, wherever it
        // falls.
        bool lit = false;
        for (plat::Color p : plat::BackBuffer().pixels) lit = lit || p != 0;
        EXPECT_EQ(g.dragonHp(2), hatch == 3 ? 6 : 10) << hatch;
        EXPECT_EQ(lit, hatch == 3) << hatch;
    }
}

// The second hit takes the 2 hit points to 0. The three after it find a dead dragon and must not
// book the kill again or restart the blast timer.
TEST_F(DamageTest, DragonKillBooksOnceEvenWhenHitAgainInTheFrame) {
    g.dragonHp(1) = 2;
    const int16_t progress = g.progressCount;
    for (int i = 0; i < 5; i++) ApplyDamage(1, 3000, 3000, 1);
    EXPECT_LE(g.dragonHp(1), 0);
    EXPECT_EQ(g.dragonBlastTimer(1), 3);
    EXPECT_EQ(g.progressCount, progress + 1);
    EXPECT_EQ(g.experience, 1);
}

// The counters run on through both halves: the first kill adds only experience, the second only
// progress, so both end at 1.
TEST_F(DamageTest, KillInTheFortressStageAddsNoProgressAndTheRushNoExperience) {
    g.blueBallActive = kTrue;
    g.dragonHp(0) = 1;
    ApplyDamage(0, 100, 100, 1);
    EXPECT_EQ(g.progressCount, 0);
    EXPECT_EQ(g.experience, 1);
    g.blueBallActive = kFalse;
    g.bossRushActive = kTrue;
    g.bossRushIndex = 3;  // the dragon entry
    g.dragonHp(0) = 1;
    ApplyDamage(0, 100, 100, 1);
    EXPECT_EQ(g.progressCount, 1);
    EXPECT_EQ(g.experience, 1);
}

TEST_F(DamageTest, CrabBooksAndTheIndexOutsideTheCrabPool) {
    g.crabActive = kTrue;
    g.crabHp(1) = 3;
    // Ten points of damage against 3 would give -7 without the lower bound.
    ApplyDamage(1, 100, 100, 10);
    EXPECT_EQ(g.crabHp(1), 0);  // held at exactly 0
    EXPECT_EQ(g.experience, 0);  // no experience outside CRAB RUSH
    g.playMode = 6;
    g.crabHp(2) = 1;
    ApplyDamage(2, 100, 100, 1);
    EXPECT_EQ(g.experience, 37);
    // A dragon slot beyond the crab pool while the corridor stands: spark only.
    g.dragonHp(7) = 5;
    ApplyDamage(7, 100, 100, 1);
    EXPECT_EQ(g.dragonHp(7), 5);
}

// The first hit takes 3 to 0 and moves the timer from -1 to 6. A later hit still lowers the hit
// points below zero but leaves the running timer at 2. Its index of 5 shows that the rival is hit
// whatever slot is passed.
TEST_F(DamageTest, RushOpponentDeathTimerStartsOnce) {
    g.bossRushActive = kTrue;
    g.bossRushIndex = 0;  // VANTROX
    g.rivalHp = 3;
    g.rivalDeathTimer = -1;
    ApplyDamage(0, 100, 100, 3);
    EXPECT_EQ(g.rivalDeathTimer, 6);
    g.rivalDeathTimer = 2;
    ApplyDamage(5, 100, 100, 1);
    EXPECT_EQ(g.rivalHp, -1);
    EXPECT_EQ(g.rivalDeathTimer, 2);
}

struct PowerCase {
    const char* name;
    // kills is the number of GainPower calls. The experience each one brings depends on the mode:
    // the rows work out to 1 in mode 0, 2 in mode 1, 5 in mode 2 and 8 in mode 3.
    int16_t kind, mode, kills;
    Flag extra;
    int16_t experience, optionCount, level;  // level of the character's own weapon
    Flag revenge;
};

class GainPowerTest : public DamageTest, public ::testing::WithParamInterface<PowerCase> {};

// Kinds without a case of their own, such as 0, 5 and 6, are measured by their options, so their
// rows carry the same number in optionCount and level.
int16_t OwnLevel(int kind) {
    switch (kind) {
        case 1: return g.nexLevel;
        case 2: return g.spindrakArmLength;
        case 3: return g.brummokLevel;
        case 4: return g.miredoxLevel;
        case 7: return g.ogrumLevel;
        case 8: return g.shutterLevel;
        case 9: return g.lumidraxLevel;
        default: return g.optionCount;
    }
}

TEST_P(GainPowerTest, ExperienceToLevels) {
    const PowerCase& c = GetParam();
    // Kind and mode go in before ResetRound, so that the round starts with them in place.
    g.playerKind = c.kind;
    g.playMode = c.mode;
    g.extraOption = c.extra;
    ResetRound();
    g.extraOption = c.extra;  // kept for the test's ship
    for (int i = 0; i < c.kills; i++) GainPower();
    EXPECT_EQ(g.experience, c.experience);
    EXPECT_EQ(g.optionCount, c.optionCount);
    EXPECT_EQ(OwnLevel(c.kind), c.level);
    EXPECT_EQ(g.revengeShots, c.revenge);
}

// The ship's options come at 1, 3, 7 and 15 experience. The cap row reaches 40 and still has 4.
INSTANTIATE_TEST_SUITE_P(
    Table, GainPowerTest,
    ::testing::Values(PowerCase{"ShipOneKill", 0, 0, 1, kFalse, 1, 1, 1, 0},
                      PowerCase{"ShipThreeKills", 0, 0, 3, kFalse, 3, 2, 2, 0},
                      PowerCase{"ShipSevenKills", 5, 0, 7, kFalse, 7, 3, 3, 0},
                      PowerCase{"ShipFifteenKills", 6, 0, 15, kFalse, 15, 4, 4, 0},
                      PowerCase{"ShipCapAndRevenge", 0, 3, 5, kFalse, 40, 4, 4, -1},
                      PowerCase{"NexInShutter", 1, 2, 2, kFalse, 10, 0, 3, 0},
                      PowerCase{"SpindrakNovice", 2, 0, 20, kFalse, 20, 0, 19, -1},
                      PowerCase{"SpindrakShutter", 2, 2, 3, kFalse, 15, 0, 20, 0},
                      PowerCase{"BrummokProminence", 3, 1, 2, kFalse, 4, 0, 2, 0},
                      PowerCase{"MiredoxMedley", 4, 4, 1, kFalse, 17, 0, 4, 0},
                      PowerCase{"VantroxMedlay", 7, 7, 1, kFalse, 50, 0, 4, -1},
                      PowerCase{"HexavondShutterGainsNothing", 8, 2, 5, kFalse, 0, 0, 0, 0},
                      PowerCase{"HexavondNovice", 8, 0, 7, kFalse, 7, 0, 3, 0},
                      PowerCase{"LumidraxNovice", 9, 0, 3, kFalse, 3, 0, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageTest, ShipWithExtraOptionGrowsTheSmallCharacters) {
    g.playerKind = 0;
    ResetRound();
    // Set after ResetRound, as in the table test, so that the flag is in force when the kills are
    // counted.
    g.extraOption = kTrue;
    // Options fill up at the 15th kill, and only the three kills left over raise nexLevel.
    for (int i = 0; i < 18; i++) GainPower();
    EXPECT_EQ(g.optionCount, 4);
    EXPECT_EQ(g.ogrumHeadsOn, -1);
    EXPECT_EQ(g.nexShotsOn, -1);
    EXPECT_EQ(g.nexLevel, 3);  // kills 16, 17 and 18
    EXPECT_EQ(g.spindrakArmLength, 8);
}

TEST_F(DamageTest, NoGrowthOnTheTitle) {
    g.gameActive = kFalse;
    GainPower();
    EXPECT_EQ(g.experience, 0);
    EXPECT_EQ(g.optionCount, 0);
}

}  // namespace
