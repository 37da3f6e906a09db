// NEX mkII: the shield's steps and its block, the salvo of homing missiles,
// the bouncing shots and the aim rule, for the player and the opponent.
#include <cmath>
#include <string>

#include "audio/music.h"
#include "characters/characters.h"
#include "harness.h"
#include "platform/host.h"
#include "platform/window.h"
#include "test_pictures.h"

namespace {

// Checks the NEX mkII routines by setting the global state g, calling one update or hit test
// directly, and reading the outcome back from g; the last test alone runs whole frames. SetUp
// leaves a live player at (3000, 4000) with no targets. PlaceDragon then adds targets, and
// Opponent() turns the same state over to the rival. Both sides use the same nexShield, nexLevel,
// nexMissile and nexShot fields, so a test that covers both must set or clear them again between
// its halves.
class NexTest : public GameHarness {
protected:
    // The kind is chosen before ResetRound and the rest after it, so nothing the reset writes can
    // replace the position and timers the tests count on. A playerDeathTimer of -1 means alive;
    // the kill tests wait for it to become 0.
    void SetUp() override {
        GameHarness::SetUp();
        g.playerKind = 1;
        ResetRound();
        g.gameActive = kTrue;
        g.playerX = 3000;
        g.playerY = 4000;
        g.playerDeathTimer = -1;
        g.respawnTimer = 0;
        for (int k = 0; k <= 8; k++) g.dragonHp(k) = 0;  // no targets unless a test places one
    }
    // Stacks the head and all 96 further points on one spot, so distances to the dragon depend on
    // a single place. lastDragonSlot is only ever raised here: placing slot 0 after slot 2 keeps
    // slot 2 in range.
    static void PlaceDragon(int k, float x, float y, int16_t hp) {
        g.dragonHp(k) = hp;
        for (int n = 0; n <= 96; n++) {
            g.dragonX(n, k) = x;
            g.dragonY(n, k) = y;
        }
        if (g.lastDragonSlot < k) g.lastDragonSlot = static_cast<int16_t>(k);
    }
    // Makes kind 1 the current boss rush entry and gives the player another kind. The rival stands
    // 6000 twips to the player's right at the same height. Its 16 HP go with an optionCount of 0
    // as its full start HP; the shield test takes 8 as exactly half of it.
    static void Opponent() {
        g.bossRushActive = kTrue;
        g.playerKind = 0;
        g.bossRushIndex = 0;
        g.bossRushOrder(0) = 1;
        g.optionCount = 0;
        g.rivalHp = 16;
        g.rivalX = 9000;
        g.rivalY = 4000;
    }
};

// --- the shield ---

struct ShieldStepCase {
    const char* name;
    // Steps of nexShield: 0 is open and blocks nothing, and a higher number is further closed.
    int16_t before;
    Flag weapon1, weapon2;
    int16_t level;
    int16_t after;
};

class ShieldStepTest : public NexTest, public ::testing::WithParamInterface<ShieldStepCase> {};

TEST_P(ShieldStepTest, OpensWhileFiringAndClosesAtRest) {
    const ShieldStepCase& c = GetParam();
    g.nexShield = c.before;
    g.nexLevel = c.level;
    UpdateNexShield(g.playerX, g.playerY, kTrue, c.weapon1, c.weapon2);
    EXPECT_EQ(g.nexShield, c.after);
}

// The step is one per call, held at 0 while firing and at 6 at rest, but a value already above 6
// is not pulled down to it. Level 4 is the broken shield: from 6 it ends at 1 at rest and at 0
// while firing, as if it dropped to 0 first and then took the usual step.
INSTANTIATE_TEST_SUITE_P(
    Steps, ShieldStepTest,
    ::testing::Values(ShieldStepCase{"FiringOpensByOne", 6, kTrue, kFalse, 0, 5},
                      ShieldStepCase{"EitherSwitchOpens", 3, kFalse, kTrue, 0, 2},
                      ShieldStepCase{"OpenStaysOpenWhileFiring", 0, kTrue, kTrue, 0, 0},
                      ShieldStepCase{"RestClosesByOne", 2, kFalse, kFalse, 0, 3},
                      ShieldStepCase{"RestStopsAtSix", 6, kFalse, kFalse, 0, 6},
                      ShieldStepCase{"AboveSixHoldsAtRest", 10, kFalse, kFalse, 0, 10},
                      ShieldStepCase{"BrokenAtLevelFourOpensThenCreeps", 6, kFalse, kFalse, 4, 1},
                      ShieldStepCase{"BrokenAtLevelFourWhileFiring", 6, kTrue, kFalse, 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShieldBoxCase {
    const char* name;
    float dx, dy;  // from the character's centre, ahead positive
    bool blocks;
};

class ShieldBoxTest : public NexTest, public ::testing::WithParamInterface<ShieldBoxCase> {};

// The box reaches from 840 to 1320 twips ahead and 480 above and below the centre. The opponent
// faces left, so dx is subtracted for it: 841 ahead is x = 9000 - 841 = 8159. dy is not mirrored.
TEST_P(ShieldBoxTest, TheBoxLiesAheadOfTheCharacterWithStrictBounds) {
    const ShieldBoxCase& c = GetParam();
    g.nexShield = 3;
    EXPECT_EQ(HitTestNexShield(g.playerX + c.dx, g.playerY + c.dy, kTrue) != 0, c.blocks) << "player";
    Opponent();
    g.nexShield = 3;
    EXPECT_EQ(HitTestNexShield(g.rivalX - c.dx, g.rivalY + c.dy, kFalse) != 0, c.blocks) << "opponent";
}

// The edges themselves do not block, hence the pairs 840 and 841, 1320 and 1319. JustInsideFar
// tries the far and the lower bound at once.
INSTANTIATE_TEST_SUITE_P(
    Box, ShieldBoxTest,
    ::testing::Values(ShieldBoxCase{"Middle", 1080, 0, true}, ShieldBoxCase{"NearEdge", 840, 0, false},
                      ShieldBoxCase{"JustInsideNear", 841, 0, true}, ShieldBoxCase{"FarEdge", 1320, 0, false},
                      ShieldBoxCase{"JustInsideFar", 1319, 479, true}, ShieldBoxCase{"TopEdge", 1080, -480, false},
                      ShieldBoxCase{"Behind", -1080, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NexTest, AnOpenShieldBlocksNothingAndABlockRecordsTheHeight) {
    g.nexShield = 0;
    EXPECT_FALSE(HitTestNexShield(g.playerX + 1000, g.playerY, kTrue));
    // One step short of open still blocks in full; the steps do not shrink the box.
    g.nexShield = 1;
    g.blockedY = 0;
    EXPECT_TRUE(HitTestNexShield(g.playerX + 1000, g.playerY + 123, kTrue));
    // The height recorded is that of the thing blocked, 4123, not the shield's own centre.
    EXPECT_EQ(g.blockedY, g.playerY + 123);
}

TEST_F(NexTest, TheOpponentsShieldBreaksOnceBelowHalfItsStartHp) {
    Opponent();
    g.nexShield = 6;
    g.nexLevel = 1;
    g.rivalHp = 8;  // exactly half: still whole
    UpdateNexShield(g.rivalX, g.rivalY, kFalse, kFalse, kFalse);
    EXPECT_EQ(g.nexLevel, 1);
    EXPECT_TRUE(HitTestNexShield(g.rivalX - 1000, g.rivalY, kFalse));
    // Cleared only now, so the count covers nothing but the two updates made below half HP.
    plat::ClearSoundPlayLog();
    soundEnabled = kTrue;
    g.rivalHp = 7;
    UpdateNexShield(g.rivalX, g.rivalY, kFalse, kFalse, kFalse);
    // The second update finds the HP still below half but the level already 4, so it must not
    // sound the crash again.
    UpdateNexShield(g.rivalX, g.rivalY, kFalse, kFalse, kFalse);
    EXPECT_EQ(g.nexLevel, 4);
    EXPECT_EQ(plat::SoundPlayLog().size(), 1u);  // one crash, not one a frame
    EXPECT_FALSE(HitTestNexShield(g.rivalX - 1000, g.rivalY, kFalse));
}

// --- the homing missiles ---

TEST_F(NexTest, AClosedShieldHoldsTheSalvoUntilItOpens) {
    g.nexShield = 3;
    int launchedAt = -1;
    // The limit of six frames lets a salvo that never leaves fail the check with -1 instead of
    // looping for ever.
    for (int frame = 0; frame < 6 && launchedAt < 0; frame++) {
        UpdateNexShield(g.playerX, g.playerY, kTrue, kFalse, kTrue);
        // The missiles are updated after the shield, so they see it reach 0 in the same frame.
        // With the two calls swapped the salvo would leave a frame later.
        UpdateNexHomingMissiles(g.playerX, g.playerY, kFalse, kTrue);
        if (g.nexMissileVX(0) != 0) launchedAt = frame;
    }
    EXPECT_EQ(launchedAt, 2);  // 3 -> 2 -> 1 -> 0: the salvo leaves on the third frame
    // The salvo has not moved yet on its launch frame, so these are its starting places: rows 200
    // apart from -400 to +400, with missile 2 level with the character.
    for (int i = 0; i < 5; i++) {
        EXPECT_FLOAT_EQ(g.nexMissileX(i), g.playerX + 800);
        EXPECT_FLOAT_EQ(g.nexMissileY(i), g.playerY + 200.0f * i - 400);
    }
}

// Mended: a salvo none of whose missiles would start inside the field is
// not launched (it would be spent at once and launch again).
TEST_F(NexTest, ASalvoStartingWhollyOutsideTheFieldIsNotLaunched) {
    g.nexShield = 0;
    const float W = g.fieldWidth;
    // Missiles start 800 ahead: from W - 800 that is W, on the edge and already outside; from W -
    // 801 it is W - 1, just inside.
    UpdateNexHomingMissiles(W - 800, g.playerY, kFalse, kTrue);
    EXPECT_EQ(g.nexMissileVX(0), 0);
    UpdateNexHomingMissiles(W - 801, g.playerY, kFalse, kTrue);
    EXPECT_NE(g.nexMissileVX(0), 0);
    EXPECT_FLOAT_EQ(g.nexMissileX(0), W - 1);
    // The opponent fires to the left.
    Opponent();
    // The player's salvo is still in flight, and its speeds would make the check for no launch
    // fail.
    for (int i = 0; i < 5; i++) g.nexMissileVX(i) = g.nexMissileVY(i) = 0;
    // The flags are the same as in the player's calls; the leftward start comes from the state
    // Opponent() set. 800 - 800 = 0 is outside, 801 - 800 = 1 inside.
    UpdateNexHomingMissiles(800, g.rivalY, kFalse, kTrue);
    EXPECT_EQ(g.nexMissileVX(0), 0);
    UpdateNexHomingMissiles(801, g.rivalY, kFalse, kTrue);
    EXPECT_NE(g.nexMissileVX(0), 0);
}

TEST_F(NexTest, TheSalvoFansOutFlattensAndAtLevelZeroCruisesStraight) {
    g.nexShield = 0;
    g.nexLevel = 0;
    UpdateNexHomingMissiles(g.playerX, g.playerY, kFalse, kTrue);  // launch
    for (int frame = 1; frame <= 6; frame++) {
        UpdateNexHomingMissiles(g.playerX, g.playerY, kFalse, kTrue);
        EXPECT_LT(g.nexMissileVY(0), 0) << frame;  // the outer two fan out
        EXPECT_GT(g.nexMissileVY(4), 0) << frame;
        EXPECT_EQ(g.nexMissileVY(2), 0) << frame;
    }
    UpdateNexHomingMissiles(g.playerX, g.playerY, kFalse, kTrue);
    EXPECT_EQ(g.nexMissileVY(0), 0);  // the seventh frame: all level
    for (int frame = 0; frame < 3; frame++) UpdateNexHomingMissiles(g.playerX, g.playerY, kFalse, kTrue);
    for (int i = 0; i < 5; i++) {
        // A spent missile has zero velocity and is passed over. The speed is measured as |vx| +
        // |vy|, the same way the aim rule shares it out.
        if (g.nexMissileVX(i) != 0) {
            EXPECT_GE(std::fabs(g.nexMissileVX(i)) + std::fabs(g.nexMissileVY(i)), 286);
        }
    }
}

TEST_F(NexTest, AHomingMissileTurnsTowardTheNearestDragon) {
    g.nexShield = 0;
    g.nexLevel = 2;  // 16 frames of homing
    UpdateNexHomingMissiles(g.playerX, g.playerY, kFalse, kTrue);
    // Eight updates carry the salvo past the seven-frame fan, so any later change of vy is
    // steering. The dragon is placed only afterwards, so it cannot have bent the path before.
    for (int frame = 0; frame < 8; frame++) UpdateNexHomingMissiles(g.playerX, g.playerY, kFalse, kTrue);
    // A dragon far below the salvo's path: the missiles steer down, 30 a frame.
    PlaceDragon(0, g.nexMissileX(2) + 2000, g.fieldHeight - 300, 20);
    const float before = g.nexMissileVY(2);
    UpdateNexHomingMissiles(g.playerX, g.playerY, kFalse, kTrue);
    EXPECT_FLOAT_EQ(g.nexMissileVY(2), before + 30);
    UpdateNexHomingMissiles(g.playerX, g.playerY, kFalse, kTrue);
    EXPECT_FLOAT_EQ(g.nexMissileVY(2), before + 60);
}

TEST_F(NexTest, AMissileHittingADragonsHeadDamagesItAndIsParked) {
    g.nexShield = 0;
    g.nexLevel = 1;
    // Launch and hit test happen in the same call. At level 1 a missile takes 4, so the five bring
    // 20 down through 16, 12, 8 and 4 to exactly 0, each still finding the dragon alive.
    PlaceDragon(0, g.playerX + 800, g.playerY, 20);  // right on missile 2's start
    UpdateNexHomingMissiles(g.playerX, g.playerY, kFalse, kTrue);
    EXPECT_EQ(g.dragonHp(0), 20 - 5 * (1 * 2 + 2));  // all five start within the head's box
    EXPECT_EQ(g.nexMissileVX(2), 0);
    EXPECT_EQ(g.nexMissileX(2), 2.0f * plat::ScreenWidth());
}

TEST_F(NexTest, TheOpponentsMissilesKillThePlayerAndADyingOpponentLaunchesNone) {
    Opponent();
    g.nexShield = 0;
    g.rivalHp = 0;  // dying: no salvo
    UpdateNexHomingMissiles(g.rivalX, g.rivalY, kFalse, kTrue);
    EXPECT_EQ(g.nexMissileVX(0), 0);
    g.rivalHp = 16;
    // Puts the player on the middle missile's starting place, so the launch call itself makes the
    // hit.
    g.playerX = g.rivalX - 800;
    g.playerY = g.rivalY;
    UpdateNexHomingMissiles(g.rivalX, g.rivalY, kFalse, kTrue);
    EXPECT_EQ(g.playerDeathTimer, 0);
}

// --- the aim rule ---

TEST_F(NexTest, AimPicksTheNearestCandidateByManhattanDistance) {
    PlaceDragon(0, 5000, 4000, 10);
    PlaceDragon(1, 3000, 6000, 10);
    PlaceDragon(2, 9000, 9000, 0);   // dead: never a target
    float vx = 0, vy = 0;
    ASSERT_TRUE(AimAtNearestTarget(3000, 5500, 300, vx, vy));
    // Dragon 1 is 500 away, dragon 0 is 3500: the shot heads straight down at 300.
    EXPECT_FLOAT_EQ(vx, 0);
    EXPECT_FLOAT_EQ(vy, 300);
    // The offset to dragon 0 is (100, -300), 400 in all, and the speed of 400 is split in that
    // proportion: vx = 400 * 100 / 400 = 100, vy = -300. So |vx| + |vy| equals the speed asked
    // for.
    ASSERT_TRUE(AimAtNearestTarget(5000 - 100, 4000 + 300, 400, vx, vy));
    EXPECT_FLOAT_EQ(vx, 100);
    EXPECT_FLOAT_EQ(vy, -300);
    for (int k = 0; k <= 8; k++) g.dragonHp(k) = 0;
    EXPECT_FALSE(AimAtNearestTarget(3000, 5500, 300, vx, vy));
    // For the opponent the target is the player, 1000 to the left at the same height, so all the
    // speed goes into vx.
    Opponent();
    ASSERT_TRUE(AimAtNearestTarget(g.playerX + 1000, g.playerY, 300, vx, vy));
    EXPECT_FLOAT_EQ(vx, -300);
}

// --- the bouncing shots ---

TEST_F(NexTest, ShotsFireEveryFewFramesThroughAnOpeningShield) {
    g.nexShotLevel = 1;
    g.nexShield = 2;
    g.nexShotCooldown = -1;
    UpdateNexBounceShots(g.playerX, g.playerY, kTrue, kFalse, kFalse);
    // Slot 0 lowers the shield to 1, slot 1 opens it, slot 2 fires.
    EXPECT_EQ(g.nexShield, 0);
    // A bounce count of 0 marks a free slot; a fired shot starts at 1. Slots 0 and 1 spent their
    // turns on the shield, so they stay free though the whole sequence runs in one call.
    EXPECT_EQ(g.nexShotBounces(0), 0);
    EXPECT_EQ(g.nexShotBounces(1), 0);
    EXPECT_EQ(g.nexShotBounces(2), 1);
    EXPECT_FLOAT_EQ(g.nexShotX(2), g.playerX + 900);
    EXPECT_FLOAT_EQ(g.nexShotVX(2), 300);  // no target: straight ahead
    EXPECT_EQ(g.nexShotCooldown, 16);
}

TEST_F(NexTest, LevelZeroNeverFiresNorOpensTheShield) {
    g.nexShotLevel = 0;
    g.nexShield = 6;
    // Far more calls than the cooldown of 16 that a shot sets, so it is the level that holds the
    // fire, not the wait.
    for (int i = 0; i < 30; i++) UpdateNexBounceShots(g.playerX, g.playerY, kTrue, kFalse, kFalse);
    EXPECT_EQ(g.nexShield, 6);
    for (int i = 0; i <= 16; i++) EXPECT_EQ(g.nexShotBounces(i), 0);
}

struct BounceCase {
    const char* name;
    float x, y, vx, vy;
    float vxAfter, vyAfter;
};

class BounceTest : public NexTest, public ::testing::WithParamInterface<BounceCase> {};

// Only the speed component toward the edge changes sign; the one along it is kept. Each contact
// also raises the bounce count, here from 1 to 2.
TEST_P(BounceTest, ShotsReboundOffTheSidesAndTheBand) {
    const BounceCase& c = GetParam();
    g.nexShotBounces(0) = 1;
    g.nexShotX(0) = c.x;
    g.nexShotY(0) = c.y;
    g.nexShotVX(0) = c.vx;
    g.nexShotVY(0) = c.vy;
    UpdateNexBounceShots(g.playerX, g.playerY, kTrue, kTrue, kFalse);
    EXPECT_EQ(g.nexShotBounces(0), 2);
    EXPECT_FLOAT_EQ(g.nexShotVX(0), c.vxAfter);
    EXPECT_FLOAT_EQ(g.nexShotVY(0), c.vyAfter);
}

// No stage active: the band margin is its least, 16 px (240 twips), so the
// rebound lines lie on the field's top and bottom edges.
INSTANTIATE_TEST_SUITE_P(
    Edges, BounceTest,
    ::testing::Values(BounceCase{"Left", 100, 4000, -300, 50, 300, 50},
                      BounceCase{"Right", 11900, 4000, 300, -50, -300, -50},
                      BounceCase{"Top", 5000, 100, 100, -300, 100, 300},
                      BounceCase{"Bottom", 5000, 8500, 100, 300, 100, -300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NexTest, TheNinthContactFreesAndParksTheShot) {
    // With the count at 8 the next contact ends the shot: the slot goes back to 0 and the speed to
    // 0, where an earlier contact would have turned -300 into 300.
    g.nexShotBounces(0) = 8;
    g.nexShotX(0) = 100;
    g.nexShotY(0) = 4000;
    g.nexShotVX(0) = -300;
    UpdateNexBounceShots(g.playerX, g.playerY, kTrue, kTrue, kFalse);
    EXPECT_EQ(g.nexShotBounces(0), 0);
    EXPECT_EQ(g.nexShotVX(0), 0);
    EXPECT_EQ(g.nexShotX(0), 2.0f * plat::ScreenWidth());
}

TEST_F(NexTest, AShotCrossingADragonHeadDamagesItEveryFrameAndFliesOn) {
    g.nexShotBounces(0) = 1;
    g.nexShotX(0) = 5000;
    g.nexShotY(0) = 4000;
    g.nexShotVX(0) = 100;
    PlaceDragon(0, 5300, 4000, 10);
    // Two frames carry the shot from 5000 to 5200, both times close enough to the head at 5300 to
    // hit. The dragon loses 4 HP in all, and the shot keeps its slot and its count.
    UpdateNexBounceShots(g.playerX, g.playerY, kTrue, kTrue, kFalse);
    UpdateNexBounceShots(g.playerX, g.playerY, kTrue, kTrue, kFalse);
    EXPECT_EQ(g.dragonHp(0), 6);
    EXPECT_EQ(g.nexShotBounces(0), 1);
    EXPECT_FLOAT_EQ(g.nexShotX(0), 5200);
}

TEST_F(NexTest, TheOpponentsShotKillsThePlayerAndADyingOpponentFiresNone) {
    Opponent();
    g.nexShotLevel = 1;
    g.nexShield = 0;
    // With the shield open and no cooldown left, the rival's 0 HP is all that keeps slot 0 from
    // firing.
    g.nexShotCooldown = 0;
    g.rivalHp = 0;
    UpdateNexBounceShots(g.rivalX, g.rivalY, kFalse, kFalse, kFalse);
    EXPECT_EQ(g.nexShotBounces(0), 0);
    g.rivalHp = 16;
    g.nexShotBounces(3) = 1;
    // One step of -50 brings the shot to 50 from the player. Unlike a homing missile that hits a
    // dragon, it is not spent by the hit.
    g.nexShotX(3) = g.playerX + 100;
    g.nexShotY(3) = g.playerY;
    g.nexShotVX(3) = -50;
    UpdateNexBounceShots(g.rivalX, g.rivalY, kFalse, kTrue, kFalse);
    EXPECT_EQ(g.playerDeathTimer, 0);
    EXPECT_EQ(g.nexShotBounces(3), 1);  // it flies on
}

// --- in play ---

TEST_F(NexTest, APlayedRoundFiresShotsAndASalvoThatHitDragons) {
    plat::BackBuffer().Clear(0);
    g.nexShotLevel = 2;
    g.nexLevel = 2;
    PointAt(3000, 4000);
    PlaceDragon(0, 8000, 4000, 30);
    // Zero speed keeps the dragon in the ship's row, 5000 ahead. The check asks only for some
    // damage in 60 frames, so it does not tell which weapon dealt it.
    g.dragonSpeed(0) = 0;
    Frames(60);
    EXPECT_LT(g.dragonHp(0), 30);
}

}  // namespace
