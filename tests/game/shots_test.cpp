// The ships' shots and ripples against the dragons and the rest of the
// target order.
#include "characters/characters.h"
#include "weapon_fixture.h"

namespace {

class ShotTest : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        g.weapon1On = kTrue;
        g.gameClock = 1;  // odd: sources may fire
        // Source 0 fires from trail entry 0. A single shot starts 200 twips behind it, here at
        // 800.
        g.trailX(0) = 1000;
        g.trailY(0) = 4000;
    }
};

TEST_F(ShotTest, ShotFiresMovesAndHitsAHead) {
    g.weapon1Type = 2;
    UpdateShotsAndRipples(0);
    EXPECT_EQ(g.shotState(0, 0), 2);
    EXPECT_EQ(g.shotX(0, 0), 800);
    EXPECT_EQ(g.shotState(0, 1), 0);  // one projectile per call
    PlaceDragon(0, 1500, 4200);
    // An even clock keeps a new shot from filling the slot that the hit frees, so state 0 can
    // still be seen after the call. The later hit tests set 2 for the same reason.
    g.gameClock = 2;
    UpdateShotsAndRipples(0);  // moves to 1200: within 480 of the head
    EXPECT_EQ(g.dragonHp(0), 95);
    EXPECT_EQ(g.shotState(0, 0), 0);
    // A spent shot is parked at twice the field width, well away from the play area.
    EXPECT_EQ(g.shotX(0, 0), 2 * g.fieldWidth);
}

TEST_F(ShotTest, HeadBoxIsStrict) {
    g.weapon1Type = 2;
    g.shotState(0, 0) = 2;
    g.shotX(0, 0) = 1100;  // moves to 1500
    g.shotY(0, 0) = 4000;
    // After the 400 twip move the gap is 1980 - 1500 = 480, and the box takes only smaller
    // distances, so the health stays at 96.
    PlaceDragon(0, 1980, 4000);  // exactly 480 away
    g.gameClock = 2;
    UpdateShotsAndRipples(0);
    EXPECT_EQ(g.dragonHp(0), 96);
    EXPECT_EQ(g.shotState(0, 0), 2);
}

TEST_F(ShotTest, BodyHitSparksAndSpendsTheShotWithoutDamage) {
    g.weapon1Type = 2;
    g.shotState(0, 0) = 2;
    g.shotX(0, 0) = 2000;
    g.shotY(0, 0) = 4000;
    PlaceDragon(3, 9000, 4000);
    g.lastDragonSlot = 3;
    // The segment index comes first, then the slot. The head is far off at 9000, while the shot
    // moves to 2400 and ends 100 twips from this segment on both axes.
    g.dragonX(40, 3) = 2500;
    g.dragonY(40, 3) = 4100;
    g.gameClock = 2;
    plat::BackBuffer().Clear(0);
    UpdateShotsAndRipples(0);
    EXPECT_EQ(g.dragonHp(3), 96);
    EXPECT_EQ(g.shotState(0, 0), 0);
    // The search covers a small window around the shot's place after its move, about pixel (160,
    // 267), for yellow: full red and green, no blue.
    bool spark = false;
    for (int y = 260; y < 280; y++)
        for (int x = 150; x < 167; x++) spark = spark || plat::BackBuffer().Get(x, y) == 0x00FFFFu;
    EXPECT_TRUE(spark);
}

TEST_F(ShotTest, RipplesOuterTestPointHitsAFarHead) {
    g.weapon1Type = 1;
    g.shotState(0, 0) = 1;
    g.shotSize(0, 0) = 8.34f;  // full size: points about 700 twips off the centre
    g.shotX(0, 0) = 2000;
    g.shotY(0, 0) = 4000;
    // The head is 700 twips above the ripple's centre, outside the 480 box there, so the hit has
    // to come from a point near the ripple's edge.
    PlaceDragon(0, 2400, 3300);
    g.gameClock = 2;
    UpdateShotsAndRipples(0);
    EXPECT_EQ(g.dragonHp(0), 95);
    EXPECT_EQ(g.shotState(0, 0), 0);
}

TEST_F(ShotTest, ShotSpentByTheFirstDragonItHits) {
    g.weapon1Type = 2;
    g.shotState(0, 0) = 2;
    g.shotX(0, 0) = 2000;
    g.shotY(0, 0) = 4000;
    PlaceDragon(0, 2400, 4000);
    PlaceDragon(1, 2400, 4000);
    g.lastDragonSlot = 1;
    g.gameClock = 2;
    UpdateShotsAndRipples(0);
    // Both dragons stand on the same spot, so the lower slot takes the damage and the other keeps
    // its 96.
    EXPECT_EQ(g.dragonHp(0), 95);
    EXPECT_EQ(g.dragonHp(1), 96);
}

TEST_F(ShotTest, RippleGrowsAndLeavesTheField) {
    g.weapon1Type = 1;
    UpdateShotsAndRipples(0);
    EXPECT_EQ(g.shotState(0, 0), 1);
    EXPECT_FLOAT_EQ(g.shotSize(0, 0), 1.5f);
    g.gameClock = 2;
    // Growing from 1.5 to about 8.34 in 18 calls is roughly 0.38 a call.
    for (int i = 0; i < 18; i++) UpdateShotsAndRipples(0);
    EXPECT_GT(g.shotSize(0, 0), 8);
    EXPECT_LT(g.shotSize(0, 0), 8.4f);
    for (int i = 0; i < 30; i++) UpdateShotsAndRipples(0);
    EXPECT_EQ(g.shotState(0, 0), 0);
}

TEST_F(ShotTest, NoFireWhileDeadOffOrOnEvenFrames) {
    g.weapon1Type = 2;
    g.gameClock = 2;
    UpdateShotsAndRipples(0);
    // From here the clock is odd, so each call is held back by one condition alone: weapon off,
    // then a death in progress, then weapon type 0.
    g.gameClock = 1;
    g.weapon1On = kFalse;
    UpdateShotsAndRipples(0);
    g.weapon1On = kTrue;
    g.playerDeathTimer = 3;
    UpdateShotsAndRipples(0);
    g.playerDeathTimer = -1;
    g.weapon1Type = 0;  // the string laser is the beam's
    UpdateShotsAndRipples(0);
    EXPECT_EQ(g.shotState(0, 0), 0);
    EXPECT_EQ(g.shotState(0, 1), 0);
}

TEST_F(ShotTest, OptionsFireFromTheirTrailEntry) {
    g.weapon1Type = 2;
    g.trailX(6) = 3000;
    g.trailY(6) = 5000;
    UpdateShotsAndRipples(2);
    EXPECT_EQ(g.shotX(2, 0), 2800);
    EXPECT_EQ(g.shotY(2, 0), 5000);
}

TEST_F(ShotTest, PairOfTheAlternativeArvelinTwo) {
    g.playerKind = 6;
    g.anotherAv = kTrue;
    g.weapon1Type = 2;
    UpdateShotsAndRipples(0);
    EXPECT_EQ(g.shotState(0, 0), 2);
    EXPECT_EQ(g.shotState(0, 1), 2);
    EXPECT_EQ(g.shotX(0, 0), 600);   // the back shot stays at the start
    EXPECT_EQ(g.shotX(0, 1), 1000);  // the front one moved at once
    g.gameClock = 2;
    // The two shots part by 400 twips a call: the back one goes left from 600 to 200, the front
    // one right from 1000 to 1400. One more step takes the back shot to -200 and frees its slot,
    // while the front one still holds slot 1.
    UpdateShotsAndRipples(0);
    EXPECT_EQ(g.shotX(0, 0), 200);
    EXPECT_EQ(g.shotX(0, 1), 1400);
    g.gameClock = 1;
    UpdateShotsAndRipples(0);  // back shot leaves at the left: slot 0 free
    EXPECT_EQ(g.shotState(0, 0), 0);
    g.gameClock = 3;
    UpdateShotsAndRipples(0);  // the pair fires only with both slots free
    EXPECT_EQ(g.shotState(0, 0), 0);
}

TEST_F(ShotTest, RushOpponentHitWhileTheHatchOpensIsSpentSilently) {
    g.bossRushActive = kTrue;
    g.bossRushIndex = 2;  // SPINDRAK
    g.hatchState = 1;
    g.rivalHp = 30;
    g.rivalCoreLevel = 15;
    g.rivalX = 2500;
    g.rivalY = 4000;
    g.weapon1Type = 2;
    g.shotState(0, 0) = 2;
    g.shotX(0, 0) = 2000;
    g.shotY(0, 0) = 4000;
    g.gameClock = 2;
    UpdateShotsAndRipples(0);
    EXPECT_EQ(g.rivalHp, 30);
    EXPECT_EQ(g.shotState(0, 0), 0);
    g.hatchState = -1;
    g.shotState(0, 0) = 2;
    // The spent shot was parked off the field, so its x must be put back before it can hit again.
    g.shotX(0, 0) = 2000;
    UpdateShotsAndRipples(0);
    EXPECT_EQ(g.rivalHp, 28);
}

struct ArmourCase {
    int16_t index;  // into the rush order
    int16_t transform, eye, core;
    // Kept apart from the health because there are three outcomes: the shot passes through, is
    // stopped without damage, or is stopped and takes 2 health.
    bool spent;
    int16_t hpAfter;
};

class RushArmourTest : public ShotTest, public ::testing::WithParamInterface<ArmourCase> {};

TEST_P(RushArmourTest, OpponentBodyGuardsAndArmour) {
    const ArmourCase& c = GetParam();
    g.bossRushActive = kTrue;
    g.bossRushIndex = c.index;
    g.hatchState = -1;
    g.rivalHp = 30;
    g.vantroxTransform = c.transform;
    g.brummokEyeCycle = c.eye;
    g.rivalCoreLevel = c.core;
    g.rivalX = 2500;
    g.rivalY = 4000;
    g.weapon1Type = 2;
    g.shotState(0, 0) = 2;
    g.shotX(0, 0) = 2000;
    g.shotY(0, 0) = 4000;
    g.gameClock = 2;
    UpdateShotsAndRipples(0);
    EXPECT_EQ(g.shotState(0, 0) == 0, c.spent);
    EXPECT_EQ(g.rivalHp, c.hpAfter);
}

// The rows sit on either side of the limits: eye 160 blocks and 161 lets the hit count, and core
// 14 blocks where 15 does not. For index 0, transform 29 lets the shot pass, 35 stops it and 40
// takes damage.
INSTANTIATE_TEST_SUITE_P(Cases, RushArmourTest,
                         ::testing::Values(ArmourCase{0, 29, 0, 15, false, 30},   // VANTROX not there yet
                                           ArmourCase{0, 35, 0, 15, true, 30},    // armoured
                                           ArmourCase{0, 40, 0, 15, true, 28},    // hit
                                           ArmourCase{1, 0, 160, 15, true, 30},   // BRUMMOK eye closed
                                           ArmourCase{1, 0, 161, 15, true, 28},
                                           ArmourCase{2, 0, 0, 14, true, 30},     // core not open
                                           ArmourCase{4, 0, 0, 15, false, 30}));  // MORDAYNE: the fortress

}  // namespace
