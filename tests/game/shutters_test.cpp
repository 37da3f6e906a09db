// The shutters: the blocks' hit boxes, growth and its clank, the columns'
// waiting and re-spawn, and what the blocks do to the ship, dragons and the
// fortress.
#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/sound_effects.h"
#include "harness.h"
#include "test_pictures.h"
#include "platform/host.h"
#include "characters/characters.h"
#include "stages/stages.h"
#include "core/vbmath.h"

namespace {

constexpr float kH = 8610;  // the playfield's height in the normal window

class ShutterTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        PointAt(6000, 4305);
        ResetRound();
        ASSERT_FLOAT_EQ(g.fieldHeight, kH);
        g.shutterActive = kTrue;
        g.shutterPending = kTrue;
        g.playerX = 1000;
        g.playerY = 4305;
        g.hatchState = -1;
        for (int s = 0; s <= 8; s++) g.dragonHp(s) = 0;
    }
    // A column in play with its floor and ceiling extensions.
    static void Column(int i, float x, int16_t floor, int16_t ceiling) {
        g.shutterX(i) = x;
        g.shutterBaseY(i) = kH - 240;
        g.shutterFloorSegments(i) = floor;
        g.shutterCeilingSegments(i) = ceiling;
        g.shutterFloorTarget(i) = floor;
        g.shutterCeilingTarget(i) = ceiling;
    }
    // A live dragon in slot s, heading 1 everywhere, its head at (x, y) and
    // the rest of it in the gap, away from every column.
    static void Dragon(int s, float x, float y) {
        g.lastDragonSlot = static_cast<int16_t>(s);
        g.dragonHp(s) = 96;
        for (int n = 0; n <= 101; n++) {
            g.dragonX(n, s) = 3000;
            g.dragonY(n, s) = 4305;
            g.dragonHeading(n, s) = 1;
        }
        g.dragonX(0, s) = x;
        g.dragonY(0, s) = y;
    }
    static int Clanks() {
        int n = 0;
        for (int32_t h : plat::SoundPlayLog()) n += h == sndShutter;
        return n;
    }
};

struct HitCase {
    const char* name;
    float x, y;
    float shift;
    bool hit;
};

class ShutterHitTest : public ShutterTest, public ::testing::WithParamInterface<HitCase> {};

// Column 0 at x 6000 with floor blocks 0..2 and ceiling blocks 0..1. The
// floor's block 0 is tested round y = 8371 (one twip below its drawn
// centre), the ceiling's block 0 round 239.
TEST_P(ShutterHitTest, BlocksHitStrictlyWithinHalfABlock) {
    const HitCase& c = GetParam();
    Column(0, 6000, 2, 1);
    g.stageShift = c.shift;
    EXPECT_EQ(HitTestShutters(c.x, c.y), ToFlag(c.hit));
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, ShutterHitTest,
    ::testing::Values(HitCase{"FloorBase", 6000, 8371, 0, true}, HitCase{"FloorLeftInside", 5761, 8371, 0, true},
                      HitCase{"FloorLeftEdge", 5760, 8371, 0, false}, HitCase{"FloorRightEdge", 6240, 8371, 0, false},
                      HitCase{"FloorBelowInside", 6000, 8609, 0, true}, HitCase{"FloorBelowEdge", 6000, 8611, 0, false},
                      HitCase{"FloorTipInside", 6000, 7411 - 239, 0, true},
                      HitCase{"FloorTipEdge", 6000, 7411 - 240, 0, false},
                      HitCase{"CeilingBaseInside", 6000, 0, 0, true},
                      HitCase{"CeilingTipInside", 6000, 719 + 239, 0, true},
                      HitCase{"CeilingTipEdge", 6000, 719 + 240, 0, false},
                      HitCase{"GapBetween", 6000, 4305, 0, false},
                      HitCase{"ShiftMovesFloorOut", 6000, 7411 - 239, 100, false},
                      HitCase{"ShiftedFloorTip", 6000, 7511 - 239, 100, true},
                      HitCase{"ShiftedCeilingTip", 6000, 619 + 239, 100, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShutterTest, NothingBlocksInTheRushOrWhileTheStageIsOff) {
    Column(0, 6000, 2, 1);
    ASSERT_TRUE(HitTestShutters(6000, 8371));
    g.bossRushActive = kTrue;
    EXPECT_FALSE(HitTestShutters(6000, 8371));
    g.bossRushActive = kFalse;
    g.shutterActive = kFalse;
    EXPECT_FALSE(HitTestShutters(6000, 8371));
}

TEST_F(ShutterTest, OnlyTheUsedColumnsAndExtendedShuttersBlock) {
    Column(2, 6000, 2, 0);  // level 0 uses columns 0 and 1 only
    EXPECT_FALSE(HitTestShutters(6000, 8371));
    g.shutterLevel = 1;
    EXPECT_TRUE(HitTestShutters(6000, 8371));
    EXPECT_FALSE(HitTestShutters(6000, 239));  // a retracted ceiling shutter
}

// A column that has scrolled past the wait line keeps its blocks until it
// re-spawns, and they still count, on screen or not: they hurt a dragon
// head and turn a fireball that reach into them off the left edge.
TEST_F(ShutterTest, AWaitingColumnStillBlocksWithTheBlocksItKeeps) {
    g.playMode = 0;  // unarmed: the column keeps waiting
    Column(0, -241, 2, 1);
    EXPECT_TRUE(HitTestShutters(-200, 8371));
    EXPECT_TRUE(HitTestShutters(-2, 239));
    EXPECT_FALSE(HitTestShutters(-1, 8371));  // 240 from the column: outside
    Dragon(0, -100, 8371);
    g.dragonX(97, 0) = -100;
    g.dragonY(97, 0) = 239;
    UpdateShutters(kFalse);
    EXPECT_FLOAT_EQ(g.shutterX(0), -241);  // still waiting
    EXPECT_EQ(g.dragonHp(0), 96 - 8);
    EXPECT_FLOAT_EQ(g.dragonHeading(97, 0), 1 - g.piOver2);
}

// A waiting column is drawn and probes the fortress like any other; just
// off the left edge only the rims of its hit-range box and of a spark
// reach the field's first pixel column.
TEST_F(ShutterTest, AWaitingColumnIsDrawnAndProbesTheFortress) {
    auto firstColumn = [](int row) { return plat::BackBuffer().Get(0, row); };
    g.playMode = 0;
    Column(0, -245, 2, 0);
    g.showHitRange = kTrue;
    plat::BackBuffer().Clear(0);
    DrawShutters();
    EXPECT_EQ(firstColumn(8371 / 15), 0xFF0000u);  // the box of floor block 0 ends 5 twips left of the edge

    // A ball in flight beside the tip of the floor shutter: the probe at
    // the column's right side meets it and sparks there.
    g.showHitRange = kFalse;
    g.blueBallActive = kTrue;
    g.shutterX(0) = -241;
    const float probeY = kH - 240 + 1 - 2 * 12 * 30;  // block 2, 12 game pixels out
    g.ballBounces(0) = 1;
    g.ballX(0) = 100;
    g.ballY(0) = probeY;
    plat::BackBuffer().Clear(0);
    UpdateShutters(kFalse);
    EXPECT_EQ(firstColumn(RoundI(probeY / 15)), 0xFFFFu);  // the spark starts at (-1, probeY)
}

TEST_F(ShutterTest, GrowthClanksFromTheSecondBlockOnAndShrinkingUntilTheLast) {
    soundEnabled = kTrue;
    Column(0, 6000, 0, 0);
    g.shutterFloorTarget(0) = 3;
    g.progressCount = 20;
    std::vector<int16_t> ext;
    std::vector<int> clanks;
    for (int f = 0; f < 4; f++) {
        plat::ClearSoundPlayLog();
        UpdateShutters(kTrue);
        ext.push_back(g.shutterFloorSegments(0));
        clanks.push_back(Clanks());
    }
    EXPECT_EQ(ext, (std::vector<int16_t>{1, 2, 3, 3}));
    EXPECT_EQ(clanks, (std::vector<int>{0, 1, 1, 0}));
    // Thirty kills: the shutters open block by block.
    g.progressCount = 30;
    ext.clear();
    clanks.clear();
    for (int f = 0; f < 4; f++) {
        plat::ClearSoundPlayLog();
        UpdateShutters(kTrue);
        ext.push_back(g.shutterFloorSegments(0));
        clanks.push_back(Clanks());
    }
    EXPECT_EQ(ext, (std::vector<int16_t>{2, 1, 0, 0}));
    EXPECT_EQ(clanks, (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(ShutterTest, AColumnGrowsOnlyOnceEightGamePixelsInside) {
    g.playMode = 0;
    Column(0, 12000 - 240 + 60, 0, 0);  // one step from the line
    g.shutterFloorTarget(0) = 3;
    UpdateShutters(kTrue);
    EXPECT_FLOAT_EQ(g.shutterX(0), 12000 - 240);
    EXPECT_EQ(g.shutterFloorSegments(0), 0);
    UpdateShutters(kTrue);
    EXPECT_EQ(g.shutterFloorSegments(0), 1);
    // Unarmed outside SHUTTER: no growth, the column opens.
    UpdateShutters(kFalse);
    EXPECT_EQ(g.shutterFloorSegments(0), 0);
}

TEST_F(ShutterTest, ARespawnedColumnGetsAGapOfFourRowsOnTheRailJoint) {
    g.progressCount = 20;
    UpdateShutters(kTrue);
    const float x = g.shutterX(0);
    // The next rail joint at or beyond the edge, plus half a rail.
    EXPECT_GE(x, 12000 + 720);
    EXPECT_LT(x, 12000 + 720 + 1440);
    EXPECT_FLOAT_EQ(std::fmod(x - 720 + 30.0f * g.shutterScroll, 1440), 0);
    EXPECT_FLOAT_EQ(g.shutterBaseY(0), kH - 480);
    const int rows = 17;
    EXPECT_EQ(g.shutterFloorTarget(0) + g.shutterCeilingTarget(0), rows - 3);
    EXPECT_GE(g.shutterFloorTarget(0), 1);
    EXPECT_LE(g.shutterFloorTarget(0), rows - 4);
}

// The second column would come in on the same joint: it is parked where
// it counts as waiting, does not move as a column in play, and never
// shares the first one's x.
TEST_F(ShutterTest, AColumnThatWouldShareAJointKeepsWaiting) {
    g.progressCount = 20;
    UpdateShutters(kTrue);
    ASSERT_GT(g.shutterX(0), 12000);
    EXPECT_LT(g.shutterX(1), -240);
    for (int f = 0; f < 30; f++) {
        const float before = g.shutterX(1);
        UpdateShutters(kTrue);
        EXPECT_NE(g.shutterX(1), g.shutterX(0)) << f;
        if (g.shutterX(1) < -240) {
            EXPECT_FLOAT_EQ(g.shutterX(1), before) << f;
        }
        EXPECT_FALSE(g.shutterX(1) >= -240 && g.shutterX(1) < 12000) << "ran on screen at frame " << f;
    }
    EXPECT_GT(g.shutterX(1), 12000);  // a later joint took it in
}

TEST_F(ShutterTest, AColumnMovingOntoAnothersXWaits) {
    g.playMode = 0;
    Column(0, 6000, 1, 1);
    Column(1, 6000, 1, 1);
    UpdateShutters(kFalse);  // both step to 5940: the second one waits
    EXPECT_FLOAT_EQ(g.shutterX(0), 5940);
    EXPECT_LT(g.shutterX(1), -240);
    g.shutterX(0) = -2000;  // only the waiting one is left there
    EXPECT_FALSE(HitTestShutters(5940, 8371));
}

TEST_F(ShutterTest, BlocksCrushTheShipUnlessItsCharacterIsShielded) {
    g.gameActive = kTrue;
    g.playerDeathTimer = -1;
    g.respawnTimer = 0;
    Column(0, 6060, 3, 3);
    g.playerX = 6000;
    g.playerY = 8300;
    g.playerKind = 3;  // BRUMMOK with its eye shut
    g.brummokEyeCycle = 0;
    UpdateShutters(kTrue);
    EXPECT_EQ(g.playerDeathTimer, -1);
    g.playerKind = 0;
    g.shutterX(0) = 6060;
    UpdateShutters(kTrue);
    EXPECT_EQ(g.playerDeathTimer, 0);
}

TEST_F(ShutterTest, DragonHeadsTakeDamageAndFireballsTurnOnEveryFrameInside) {
    Dragon(1, 6000, 8371);
    g.dragonX(97, 1) = 6000;
    g.dragonY(97, 1) = 239;
    g.dragonX(97, 0) = 6000;  // the dead dragon's fireball is not turned
    g.dragonY(97, 0) = 239;
    g.dragonHeading(97, 0) = 1;
    for (int f = 0; f < 2; f++) {
        Column(0, 6060, 2, 2);
        UpdateShutters(kFalse);
    }
    EXPECT_EQ(g.dragonHp(1), 96 - 16);
    EXPECT_FLOAT_EQ(g.dragonHeading(97, 1), 1 - 2 * g.piOver2);
    EXPECT_FLOAT_EQ(g.dragonHeading(98, 1), 1);
    EXPECT_FLOAT_EQ(g.dragonHeading(97, 0), 1);
    EXPECT_EQ(g.enemyIndex, 2);
}

// While the crab stage stands a dragon slot is no crab slot: the hit only
// sparks, and no crab's book is touched.
TEST_F(ShutterTest, ADragonHitWhileTheCrabStageStandsTouchesNoCrab) {
    g.crabActive = kTrue;
    for (int c = 0; c <= 3; c++) {
        g.crabHp(c) = 50;
        g.crabX(c) = 1000;
        g.crabY(c) = 4305;
    }
    g.lastDragonSlot = 8;
    g.dragonHp(8) = 96;
    for (int n = 0; n <= 101; n++) {
        g.dragonX(n, 8) = 1000;
        g.dragonY(n, 8) = 2000;
    }
    g.dragonX(0, 8) = 6000;
    g.dragonY(0, 8) = 8371;
    Column(0, 6060, 2, 2);
    UpdateShutters(kFalse);
    EXPECT_EQ(g.dragonHp(8), 96);
    for (int c = 0; c <= 3; c++) EXPECT_EQ(g.crabHp(c), 50) << c;
}

TEST_F(ShutterTest, CrabsInAShutterTakeDamage) {
    g.crabActive = kTrue;
    g.crabHp(2) = 50;
    g.crabX(2) = 6000;
    g.crabY(2) = 8371;
    Column(0, 6060, 2, 2);
    UpdateShutters(kFalse);
    EXPECT_EQ(g.crabHp(2), 42);
}

TEST_F(ShutterTest, InTheRushOnlyTheRailsScroll) {
    g.bossRushActive = kTrue;
    g.shutterScroll = 46;
    Column(0, 6000, 2, 2);
    UpdateShutters(kTrue);
    EXPECT_EQ(g.shutterScroll, 1);
    EXPECT_FLOAT_EQ(g.shutterX(0), 6000);
}

// A shutter overlapping the fortress's wall wears down the core of its row.
TEST_F(ShutterTest, AShutterInTheFortressWearsItsCore) {
    g.blueBallActive = kTrue;
    g.gameClockStart = 2000;
    g.gameClock = 2500;
    for (int k = 0; k <= 3; k++) g.fortressCoreHp(k) = 100;
    g.playMode = 0;
    // Floor block 0 is probed on its base row only; from the bottom core's
    // row (7185) the tip of a 4-block shutter reaches it.
    Column(0, 11400 + 60, 4, 0);
    g.shutterBaseY(0) = kH - 240;
    UpdateShutters(kFalse);  // moves to 11400 and opens by one block
    EXPECT_LT(g.fortressCoreHp(3), 100);
    EXPECT_FLOAT_EQ(g.fortressCoreHp(0), 100);
}

// A ship's shot is stopped by a block and freed.
TEST_F(ShutterTest, AShipShotStopsAtABlock) {
    g.playerDeathTimer = 5;  // no new shots
    Column(0, 6000, 2, 2);
    g.shotState(0, 0) = 2;
    g.shotSize(0, 0) = 0;
    g.shotX(0, 0) = 5300;
    g.shotY(0, 0) = 7891;
    UpdateShotsAndRipples(0);  // 5700: short of the block
    EXPECT_EQ(g.shotState(0, 0), 2);
    UpdateShotsAndRipples(0);  // 6100
    EXPECT_EQ(g.shotState(0, 0), 0);
}

// Each block shows its own picture: the first at the rail, the last at the
// tip, middles between; the ceiling's are the floor's mirrored. The rails
// run along both edges.
TEST_F(ShutterTest, BlocksAndRailsAreDrawnWithTheirPictures) {
    constexpr plat::Color kRail = 0x10, kFirst = 0x20, kMiddle = 0x30, kLast = 0x40;
    SetPic(kImgwa, 0, Solid(4, 4, 0));
    SetPic(kImgwa, 1, Solid(4, 4, kRail));
    SetPic(kImgba, 0, Solid(4, 4, 0));
    SetPic(kImgba, 1, Solid(4, 4, kFirst));
    SetPic(kImgba, 2, Solid(4, 4, kMiddle));
    SetPic(kImgba, 3, Solid(4, 4, 0));
    SetPic(kImgba, 4, Solid(4, 4, kLast));
    Column(0, 6000, 3, 2);
    plat::BackBuffer().Clear(0);
    DrawShutters();
    auto at = [](float x, float y) { return plat::BackBuffer().Get(RoundI(x / 15), RoundI(y / 15)); };
    EXPECT_EQ(at(6000, 8370), kFirst);
    EXPECT_EQ(at(6000, 7890), kMiddle);
    EXPECT_EQ(at(6000, 7410), kMiddle);
    EXPECT_EQ(at(6000, 6930), kLast);
    EXPECT_EQ(at(6000, 6450), 0u);
    EXPECT_EQ(at(6000, 240), kFirst);
    EXPECT_EQ(at(6000, 720), kMiddle);
    EXPECT_EQ(at(6000, 1200), kLast);
    EXPECT_EQ(at(6000, 4305), 0u);  // the gap
    EXPECT_EQ(at(3000, 8500), kRail);
    EXPECT_EQ(at(3000, 100), kRail);
    EXPECT_EQ(at(3000, 4305), 0u);
    // In the rush only the rails are drawn.
    g.bossRushActive = kTrue;
    plat::BackBuffer().Clear(0);
    DrawShutters();
    EXPECT_EQ(at(6000, 4000), 0u);
    EXPECT_EQ(at(6000, 7890), 0u);
    EXPECT_EQ(at(3000, 8500), kRail);
}

}  // namespace
