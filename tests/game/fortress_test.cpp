// The blue-ball fortress: its blocking and push-out at strict bounds, the
// cores' armour and damage, the launches, the balls' bounces and hits, and
// the clear of a BLUE BALL round.
#include <algorithm>
#include <cmath>

#include "harness.h"
#include "test_pictures.h"
#include "platform/host.h"
#include "platform/window.h"
#include "characters/characters.h"
#include "stages/stages.h"
#include "core/vbmath.h"

namespace {

// The normal playfield: 4 rows centred at 1425, 3345, 5265 and 7185; the
// band from 945 to 7665; the wall line at 10080.
constexpr float kTop = 945, kBottom = 7665, kWall = 10080;
// The rows lie 1920 twips apart, and the band reaches 480 twips beyond the centres of the first
// and last: 1425 - 480 = 945 and 7185 + 480 = 7665.
constexpr float kRows[4] = {1425, 3345, 5265, 7185};

// The tests call the collision, launch and ball steps directly on the shared state g, so each one
// starts from the positions and clock that SetUp leaves here.
class FortressTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        PointAt(6000, 4305);
        ResetRound();
        // The row, band and wall numbers in these tests are literals for a field of this size, so
        // a different size must stop the test here and not fail later in confusing ways.
        ASSERT_FLOAT_EQ(g.fieldHeight, 8610);
        ASSERT_FLOAT_EQ(g.fieldWidth, 12000);
        ASSERT_GE(g.fortressCoreCount, 5);
        g.blueBallActive = kTrue;
        g.blueBallPending = kTrue;
        g.hatchState = -1;
        // The round is 500 frames old, well past the opening frames in which the cores still
        // unfold and an open core takes no damage. Tests of those frames set the clock back
        // themselves.
        g.gameClockStart = 2000;
        g.gameClock = 2500;
        g.playerX = 6000;
        g.playerY = 4305;
        for (int s = 0; s <= 8; s++) g.dragonHp(s) = 0;
    }
    // Fortress art that draws nothing: black pictures, white masks.
    static void BlankFortressArt() {
        for (int i = 0; i <= 10; i++) {
            const bool mask = i == 0 || i == 4 || i == 7 || i == 10;
            SetPic(kImgvr, i, Solid(4, 4, mask ? 0xFFFFFF : 0));
        }
        SetPic(kImgnxc, 0, Solid(4, 4, 0xFFFFFF));
        for (int u = 1; u <= 5; u++) SetPic(kImgnxc, u, Solid(4, 4, 0));
    }
    // A slot is in use exactly when its bounce count is not zero, so a new ball has to start at 1.
    static int BallsInFlight() {
        int n = 0;
        for (int j = 0; j <= 32; j++) n += g.ballBounces(j) != 0;
        return n;
    }
    // Places a ball directly in slot j without a launch. The default count of 1 is a ball that has
    // not bounced yet; passing 8 makes its next bounce the last.
    static void Ball(int j, float x, float y, float vx, float vy, int16_t bounces = 1) {
        g.ballX(j) = x;
        g.ballY(j) = y;
        g.ballVX(j) = vx;
        g.ballVY(j) = vy;
        g.ballBounces(j) = bounces;
    }
};

// One point tested against the fortress. Only the first row's core is set, and x and y are tested
// separately: leaving the band only clamps y, while reaching the wall or a core's face also
// reports a block.
struct CollideCase {
    const char* name;
    float x, y;
    float coreHp;  // of the row at 1425
    float shift;
    Flag blocked;
    float outX, outY;
    float hpAfter;  // with a damage of 1
};

class CollideTest : public FortressTest, public ::testing::WithParamInterface<CollideCase> {};

TEST_P(CollideTest, BlocksAndPushesOut) {
    const CollideCase& c = GetParam();
    g.fortressCoreHp(0) = c.coreHp;
    g.stageShift = c.shift;
    // The start values of -1 match no expected result, so a call that left the outputs unwritten
    // would fail even in the cases where nothing blocks.
    float ox = -1, oy = -1;
    EXPECT_EQ(CollideFortress(c.x, c.y, ox, oy, 1), c.blocked);
    EXPECT_FLOAT_EQ(ox, c.outX);
    EXPECT_FLOAT_EQ(oy, c.outY);
    EXPECT_FLOAT_EQ(g.fortressCoreHp(0), c.hpAfter);
}

// A game pixel is 30 twips, so the faces follow from the ticks: three give 12000 - 62 * 30 =
// 10140, one gives 12000 - 48 * 30 = 10560, and an open core stands at 11040. A face blocks at its
// own x, but the wall only beyond its line. A core's channel lets a point past the wall line while
// it is less than 120 twips from the row's centre; at 120 it is wall again. A stage shift of 10
// moves the wall to 10090 and the top edge to 935.
INSTANTIATE_TEST_SUITE_P(
    Bounds, CollideTest,
    ::testing::Values(
        CollideCase{"OpenBand", 6000, 4305, 100, 0, 0, 6000, 4305, 100},
        CollideCase{"OnTheWallLine", kWall, 2385, 100, 0, 0, kWall, 2385, 100},
        CollideCase{"WallBetweenRows", kWall + 1, 2385, 100, 0, -1, kWall, 2385, 100},
        CollideCase{"AboveTheBand", 6000, kTop - 1, 100, 0, 0, 6000, kTop, 100},
        CollideCase{"OnTheTopEdge", 6000, kTop, 100, 0, 0, 6000, kTop, 100},
        CollideCase{"BelowTheBand", 6000, kBottom + 1, 100, 0, 0, 6000, kBottom, 100},
        CollideCase{"TopRightCorner", 11000, 100, 100, 0, -1, kWall, kTop, 100},
        CollideCase{"BottomRightCorner", 11000, 8600, 100, 0, -1, kWall, kBottom, 100},
        // A core at 100: three ticks, the face 62 game pixels from the edge.
        CollideCase{"BeforeTheArmour", 10139, 1425, 100, 0, 0, 10139, 1425, 100},
        CollideCase{"OnTheArmour", 10140, 1425, 100, 0, -1, 10140, 1425, 99},
        CollideCase{"ArmourRowEdgeInside", 10500, 1425 + 119, 100, 0, -1, 10140, 1425 + 119, 99},
        CollideCase{"ArmourRowEdgeIsWall", 10500, 1425 + 120, 100, 0, -1, kWall, 1425 + 120, 100},
        CollideCase{"OneTick", 10559, 1425, 85, 0, 0, 10559, 1425, 85},
        CollideCase{"OneTickFace", 10560, 1425, 85, 0, -1, 10560, 1425, 84},
        CollideCase{"OpenCoreFace", 11040, 1425, 79, 0, -1, 11040, 1425, 78},
        CollideCase{"OpenCoreFront", 11039, 1425, 79, 0, 0, 11039, 1425, 79},
        CollideCase{"OpenCoreNotBelowZero", 11500, 1425, 0.5f, 0, -1, 11040, 1425, 0},
        CollideCase{"DeadCorePassesThrough", 11500, 1425, 0, 0, 0, 11500, 1425, 0},
        CollideCase{"ShiftMovesTheWall", kWall + 1, 2385, 100, 10, 0, kWall + 1, 2385, 100},
        CollideCase{"ShiftMovesTheBand", 6000, kTop - 5, 100, 10, 0, 6000, kTop - 5, 100},
        CollideCase{"ShiftedTopEdge", 6000, kTop - 11, 100, 10, 0, 6000, kTop - 10, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// The point lies beyond both the wall and the top edge, yet it must come back unchanged: callers
// can use the outputs whether or not the stage is on.
TEST_F(FortressTest, NothingBlocksWhileTheStageIsOff) {
    g.blueBallActive = kFalse;
    float ox = 0, oy = 0;
    EXPECT_FALSE(CollideFortress(11500, 100, ox, oy, 1));
    EXPECT_FLOAT_EQ(ox, 11500);
    EXPECT_FLOAT_EQ(oy, 100);
}

// The box reaches 240 twips from the ball's centre on each axis, bounds excluded. Reaching 240 on
// one axis alone is enough to miss, as the last two calls show.
TEST_F(FortressTest, ABallInTheBandBlocksStrictlyWithinItsBox) {
    Ball(5, 6000, 4000, 0, 0);
    float ox = 0, oy = 0;
    EXPECT_TRUE(CollideFortress(6239, 4239, ox, oy, 1));
    EXPECT_FLOAT_EQ(ox, 6239);  // nothing is pushed out
    EXPECT_FALSE(CollideFortress(6240, 4000, ox, oy, 1));
    EXPECT_FALSE(CollideFortress(6000, 4240, ox, oy, 1));
}

// An open core is safe from damage for the first 112 frames of a round;
// an armoured one is not.
TEST_F(FortressTest, AnOpenCoreTakesNoDamageEarlyInTheRound) {
    float ox = 0, oy = 0;
    g.fortressCoreHp(1) = 79;
    g.fortressCoreHp(2) = 90;
    // Frame 111 of the round: the open core still blocks but keeps its 79 points, while the
    // armoured one drops from 90 to 87. One frame later the same hit takes the open core to 76.
    g.gameClock = 2111;
    EXPECT_TRUE(CollideFortress(11500, kRows[1], ox, oy, 3));
    EXPECT_FLOAT_EQ(g.fortressCoreHp(1), 79);
    EXPECT_TRUE(CollideFortress(11500, kRows[2], ox, oy, 3));
    EXPECT_FLOAT_EQ(g.fortressCoreHp(2), 87);
    g.gameClock = 2112;
    EXPECT_TRUE(CollideFortress(11500, kRows[1], ox, oy, 3));
    EXPECT_FLOAT_EQ(g.fortressCoreHp(1), 76);
}

// The ship pushed against a live core with a damage of 0: a spark, no loss.
TEST_F(FortressTest, PushingAgainstACoreSparksWithoutDamage) {
    plat::BackBuffer().Clear(0);
    float ox = 0, oy = 0;
    EXPECT_TRUE(CollideFortress(11000, kRows[3], ox, oy, 0));
    EXPECT_FLOAT_EQ(g.fortressCoreHp(3), 100);
    EXPECT_FLOAT_EQ(ox, 10140);
    int lit = 0;
    // Screen pixels are 15 twips, so the face at 10140 is column 676. The search covers only the
    // side in front of the face, where the spark must show.
    const int cx = 10140 / 15, cy = static_cast<int>(kRows[3] / 15);
    for (int y = cy - 25; y <= cy + 25; y++)
        for (int x = cx - 25; x <= cx; x++) lit += plat::BackBuffer().Get(x, y) != 0;
    EXPECT_GT(lit, 10);
}

// Each live row launches at most one ball a frame toward the ship, at 200
// twips a frame split over |dx| + |dy|.
TEST_F(FortressTest, LiveRowsLaunchTowardTheShip) {
    // Every slot is made ready, so the only limit left is one launch for each live row.
    for (int j = 0; j <= 32; j++) g.ballReload(j) = 0;
    g.fortressCoreHp(2) = 0;
    // The ship is 3000 left of and 1000 below the first core. The sum is 4000, so the speed of 200
    // splits into 200 * 3000 / 4000 = 150 to the left and 50 down.
    g.playerX = 11280 - 3000;
    g.playerY = kRows[0] + 1000;
    UpdateFortress();
    EXPECT_EQ(BallsInFlight(), 3);
    EXPECT_FLOAT_EQ(g.ballX(0), 11280);
    EXPECT_FLOAT_EQ(g.ballY(0), kRows[0]);
    EXPECT_FLOAT_EQ(g.ballVX(0), -150);
    EXPECT_FLOAT_EQ(g.ballVY(0), 50);
    EXPECT_FLOAT_EQ(g.ballY(1), kRows[1]);
    EXPECT_FLOAT_EQ(g.ballY(2), kRows[3]);  // the dead row fires nothing
    EXPECT_EQ(g.ballReload(0), 40);
    // The progress count is 26 plus the number of dead cores, here one.
    EXPECT_EQ(g.progressCount, 27);
}

TEST_F(FortressTest, AtMostRowsTimesLevelPlusOneBallsFly) {
    // Four live rows at level 4 allow 4 * (4 + 1) = 20 balls. The final check for exactly 20
    // proves that the cap is reached, not merely never passed.
    g.blueBallLevel = 4;
    for (int f = 0; f < 2000; f++) {
        for (int j = 0; j <= 32; j++)
            if (g.ballBounces(j)) g.ballBounces(j) = 1;  // they never wear out
        UpdateFortress();
        ASSERT_LE(BallsInFlight(), 20) << f;
    }
    EXPECT_EQ(BallsInFlight(), 20);
}

TEST_F(FortressTest, NoLaunchWhileSlidingOrWhileTheShipIsDown) {
    for (int j = 0; j <= 32; j++) g.ballReload(j) = 0;
    g.stageShift = 1;
    UpdateFortress();
    EXPECT_EQ(BallsInFlight(), 0);
    g.stageShift = 0;
    g.playerDeathTimer = 4;
    UpdateFortress();
    EXPECT_EQ(BallsInFlight(), 0);
    EXPECT_EQ(g.ballReload(0), 0);  // no delay ran down either
    g.playerDeathTimer = -1;
    // With the ship back and the delays still at 0, all four rows fire in this one frame.
    UpdateFortress();
    EXPECT_EQ(BallsInFlight(), 4);
}

TEST_F(FortressTest, TheCoreOpensInFiveStepsFromFrame100) {
    // The other art is blanked so that nothing covers the sampled pixel. Each core picture is then
    // a solid colour equal to its own number, so the pixel tells which picture was drawn.
    BlankFortressArt();
    SetPic(kImgnxc, 0, Solid(4, 4, 0));
    for (int u = 1; u <= 5; u++) SetPic(kImgnxc, u, Solid(4, 4, static_cast<plat::Color>(u)));
    // Indexed by t + 1, from frame 99 to 112 of the round. The picture steps every three frames,
    // at 102, 105, 108 and 111, so the core is fully open one frame before an open core can be
    // damaged.
    const int expected[14] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5};
    for (int t = -1; t <= 12; t++) {
        plat::BackBuffer().Clear(0);
        g.gameClock = static_cast<int16_t>(2000 + 100 + t);
        UpdateFortress();
        EXPECT_EQ(plat::BackBuffer().Get(11280 / 15, 1425 / 15), static_cast<plat::Color>(expected[t + 1])) << t;
    }
}

TEST_F(FortressTest, ArmourTicksStandForEveryTenPointsFromEighty) {
    BlankFortressArt();
    SetPic(kImgvr, 9, Solid(4, 16, 0x00FF00));
    SetPic(kImgvr, 10, Solid(4, 16, 0));
    // Points count as if rounded to whole numbers first: 99.6 acts as 100 and shows three ticks,
    // 99.4 acts as 99 and shows two.
    const struct {
        float hp;
        int ticks;
    } cases[] = {{100, 3}, {99.6f, 3}, {99.4f, 2}, {85, 1}, {79, 0}};
    for (const auto& c : cases) {
        g.fortressCoreHp(0) = c.hp;
        plat::BackBuffer().Clear(0);
        UpdateFortress();
        int ticks = 0;
        // The ticks stand 48, 55 and 62 game pixels from the right edge, which are screen columns
        // 704, 690 and 676.
        for (int gp : {48, 55, 62}) ticks += plat::BackBuffer().Get((12000 - gp * 30) / 15, 1425 / 15) == 0x00FF00;
        EXPECT_EQ(ticks, c.ticks) << c.hp;
    }
}

TEST_F(FortressTest, BallsBounceOffTheBandAndWearOutOnTheEighthBounce) {
    Ball(0, 6000, kTop + 50, 100, -100);
    UpdateBlueBalls();  // 945 + 50 - 100 = 895: above the band, moving up
    EXPECT_EQ(g.ballBounces(0), 2);
    EXPECT_FLOAT_EQ(g.ballVY(0), 100);
    EXPECT_FLOAT_EQ(g.ballVX(0), 100);
    UpdateBlueBalls();  // back inside: no bounce
    EXPECT_EQ(g.ballBounces(0), 2);
    // This ball is on its last bounce: its count goes to 0, which frees the slot, and it is parked
    // at twice the screen's width. The ball at the left edge has bounces to spare and only turns
    // round.
    Ball(1, kWall + 10, 4000, 100, 0, 8);
    Ball(2, -10, 4000, -100, 0, 3);
    UpdateBlueBalls();
    EXPECT_EQ(g.ballBounces(1), 0);
    EXPECT_FLOAT_EQ(g.ballX(1), 2.0f * static_cast<float>(plat::ScreenWidth()));
    EXPECT_EQ(g.ballBounces(2), 4);
    EXPECT_FLOAT_EQ(g.ballVX(2), 100);
}

TEST_F(FortressTest, ABallStrictlyWithinItsBoxDestroysTheShip) {
    g.gameActive = kTrue;
    g.respawnTimer = 0;
    g.playerDeathTimer = -1;
    // Exactly 240 twips from the ship is still a miss, so the death timer stays at -1. At 239 on
    // both axes the ship is hit and the timer starts at 0.
    Ball(0, 6240, 4305, 0, 0);
    UpdateBlueBalls();
    EXPECT_EQ(g.playerDeathTimer, -1);
    Ball(0, 6239, 4305 + 239, 0, 0);
    UpdateBlueBalls();
    EXPECT_EQ(g.playerDeathTimer, 0);
}

TEST_F(FortressTest, ABallBurstsOnAShutterAndStaysWhereItBurst) {
    g.shutterActive = kTrue;
    g.shutterX(0) = 6000;
    g.shutterBaseY(0) = 8370;
    g.shutterFloorSegments(0) = 2;
    Ball(0, 6000, 7411, 0, 0);
    // The second ball is in the same column but well above the floor segments, so it must fly on.
    // Unlike a worn-out ball, the burst one is not moved off the field.
    Ball(1, 6000, 4305, 0, 0);
    UpdateBlueBalls();
    EXPECT_EQ(g.ballBounces(0), 0);
    EXPECT_FLOAT_EQ(g.ballY(0), 7411);
    EXPECT_EQ(g.ballBounces(1), 1);
}

// The round's progress is the count of dead cores; the last one clears
// the round once its blast has begun.
TEST_F(FortressTest, ABlueBallRoundClearsWhenEveryCoreIsDown) {
    // The mode is set before the second ResetRound, so that the round is set up as a BLUE BALL
    // round; the one in SetUp ran too early for that.
    g.playMode = 3;
    g.gameActive = kTrue;
    ResetRound();
    g.blueBallActive = kTrue;
    Frames(3);
    EXPECT_EQ(g.progressCount, 26);
    EXPECT_EQ(g.roundOver, 0);
    for (int k = 0; k <= 2; k++) g.fortressCoreHp(k) = 0;
    Frames(1);
    EXPECT_EQ(g.progressCount, 29);
    EXPECT_EQ(g.roundOver, 0);
    g.fortressCoreHp(3) = 0;
    Frames(1);
    EXPECT_EQ(g.progressCount, 30);
    EXPECT_EQ(g.roundOver, -1);
}

// The blast is kept in the core's own points, which fall below zero by one on each even clock
// value. From 2500 to 2507 those are four frames, so 0 becomes -4, and the core still counts only
// once as dead.
TEST_F(FortressTest, ADeadCoreExplodesInFourStepsOnEvenFrames) {
    g.fortressCoreHp(1) = 0;
    for (int f = 0; f < 8; f++) {
        g.gameClock = static_cast<int16_t>(2500 + f);
        UpdateFortress();
    }
    EXPECT_FLOAT_EQ(g.fortressCoreHp(1), -4);
    EXPECT_EQ(g.progressCount, 27);
}

// A ship's shot into a core's channel stops at the armour and wears it.
TEST_F(FortressTest, AShipShotStopsAtTheArmourAndWearsTheCore) {
    g.playerDeathTimer = 5;  // no new shots
    g.shotState(0, 0) = 2;
    g.shotSize(0, 0) = 0;
    // The shot moves 400 twips a frame. At 10100 it is past the wall line at 10080 but short of
    // the armour's face at 10140, so it flies on; at 10500 it is stopped, takes one point and
    // leaves the face's x in blockedX.
    g.shotX(0, 0) = 9700;
    g.shotY(0, 0) = kRows[2];
    UpdateShotsAndRipples(0);  // 10100: past the wall line, in the core's channel
    EXPECT_EQ(g.shotState(0, 0), 2);
    EXPECT_FLOAT_EQ(g.fortressCoreHp(2), 100);
    UpdateShotsAndRipples(0);  // 10500: behind the armour's face
    EXPECT_EQ(g.shotState(0, 0), 0);
    EXPECT_FLOAT_EQ(g.fortressCoreHp(2), 99);
    EXPECT_FLOAT_EQ(g.blockedX, 10140);
}

}  // namespace
