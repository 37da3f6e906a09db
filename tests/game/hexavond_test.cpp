// HEXAVOND: the spokes' turn, their points, what they grind and block and
// the opponent's kill; and the point test against the stone heads.
#include <cmath>
#include <string>

#include "characters/characters.h"
#include "harness.h"
#include "character_round.h"

namespace {

constexpr float kX = 6000, kY = 4000;
constexpr double kRad = 3.14159 / 180;

class HexavondTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        StartCharacterRound(8);
        g.weapon2On = kFalse;
        g.playerX = 1000;
        g.playerY = 1000;
    }
    // Spoke i point k around the centre (cx, cy) at the angle given.
    static void SpokePoint(float cx, float cy, float angle, int i, int k, float reach, float& x, float& y) {
        const double a = (angle + 12.0 * i) * kRad;
        x = static_cast<float>(cx + 10 * std::cos(a) * (reach / 3) * (k + 1));
        y = static_cast<float>(cy + 10 * std::sin(a) * (reach / 3) * (k + 1));
    }
};

TEST_F(HexavondTest, TheSpokesTurnTenDegreesAFrameByTheWeaponTwoSwitch) {
    g.hexavondSpokeAngle = 5;
    UpdateHexavondSpokes(kX, kY);
    EXPECT_FLOAT_EQ(g.hexavondSpokeAngle, 15);
    g.weapon2On = kTrue;
    UpdateHexavondSpokes(kX, kY);
    UpdateHexavondSpokes(kX, kY);
    EXPECT_FLOAT_EQ(g.hexavondSpokeAngle, 355);
    // The opponent's spokes follow the player's switch too.
    g.bossRushActive = kTrue;
    UpdateHexavondSpokes(kX, kY);
    EXPECT_FLOAT_EQ(g.hexavondSpokeAngle, 345);
}

TEST_F(HexavondTest, SpokePointsCircleACentreBehindTheCarrier) {
    UpdateHexavondSpokes(kX, kY);  // angle 10
    for (int i : {0, 7, 29})
        for (int k = 0; k < 3; k++) {
            float x, y;
            SpokePoint(kX - 930, kY, 10, i, k, 200, x, y);
            const ChainSegment& p = g.hexavondSpokes(i * 3 + k);
            EXPECT_NEAR(p.endX, x, 0.05) << i << "/" << k;
            EXPECT_NEAR(p.endY, y, 0.05) << i << "/" << k;
            EXPECT_EQ(p.startX, kX - 930);
        }
    // The opponent's turn about a point behind it on the right; shorter in the rush.
    g.bossRushActive = kTrue;
    g.playMode = 5;
    UpdateHexavondSpokes(kX, kY);  // angle 20
    float x, y;
    SpokePoint(kX + 930, kY, 20, 4, 2, 160, x, y);
    EXPECT_NEAR(g.hexavondSpokes(14).endX, x, 0.05);
    EXPECT_NEAR(std::hypot(g.hexavondSpokes(14).endX - (kX + 930), g.hexavondSpokes(14).endY - kY), 1600, 0.5);
}

TEST_F(HexavondTest, TheSpokeTestIsStrictAroundEveryPoint) {
    UpdateHexavondSpokes(kX, kY);
    const ChainSegment p = g.hexavondSpokes(40);
    EXPECT_TRUE(HitTestHexavondSpokes(p.endX + 239, p.endY - 239));
    // Outside every point: beyond the outermost reach.
    EXPECT_FALSE(HitTestHexavondSpokes(kX - 930 + 2300, kY));
    EXPECT_FALSE(HitTestHexavondSpokes(kX - 930, kY - 2300));
    // The first point of spoke 0 lies 667 twips ahead of the centre, on its axis.
    EXPECT_TRUE(HitTestHexavondSpokes(kX - 930 + 667 * std::cos(10 * kRad), kY + 667 * std::sin(10 * kRad)));
}

TEST_F(HexavondTest, ADragonHeadTouchedByTwoPointsLosesFourAndTurnsSixtyDegrees) {
    // Spokes 0 and 1 at the outer points (2000) lie 418 apart; midway sits a head.
    float ax, ay, bx, by;
    SpokePoint(kX - 930, kY, 10, 0, 2, 200, ax, ay);
    SpokePoint(kX - 930, kY, 10, 1, 2, 200, bx, by);
    const float hx = (ax + bx) / 2 + 150, hy = (ay + by) / 2;
    PlaceDragonHead(0, hx, hy, 20);
    UpdateHexavondSpokes(kX, kY);
    EXPECT_EQ(g.dragonHp(0), 16);
    EXPECT_NEAR(g.dragonHeading(0, 0), -2 * g.deflectAngle, 1e-5);  // weapon 2 off: turned back
    EXPECT_GT(g.dragonX(0, 0), hx);  // pushed outward
    // While the player is dead the spokes still turn but hit nothing.
    PlaceDragonHead(0, hx, hy, 20);
    g.hexavondSpokeAngle = 0;
    g.playerDeathTimer = 0;
    UpdateHexavondSpokes(kX, kY);
    EXPECT_EQ(g.dragonHp(0), 20);
}

TEST_F(HexavondTest, TheOpponentsSpokesKillOnlyWithin240OfAPoint) {
    g.bossRushActive = kTrue;
    g.playMode = 5;
    g.hexavondSpokeAngle = 350;  // 0 after the turn
    float x, y;
    SpokePoint(kX + 930, kY, 0, 0, 2, 160, x, y);  // 1600 ahead of the centre, on its axis
    g.playerX = x + 240;
    g.playerY = y;
    UpdateHexavondSpokes(kX, kY);
    EXPECT_EQ(g.playerDeathTimer, -1);
    g.hexavondSpokeAngle = 350;
    g.playerX = x + 239;
    g.playerY = y + 100;
    UpdateHexavondSpokes(kX, kY);
    EXPECT_EQ(g.playerDeathTimer, 0);
}

// --- the stone-head test ---

class HeadsTest : public HexavondTest {
protected:
    void SetUp() override {
        HexavondTest::SetUp();
        g.ogrumLevel = 1;  // heads 0 (floor) and 1 (ceiling)
        for (int h = 0; h <= 8; h++) {
            g.ogrumX(h) = 6000;
            g.ogrumY(h) = 7000;
            g.ogrumVX(h) = 50;
            g.ogrumFireTimer(h) = 0;
            g.ogrumHp(h) = 24;
        }
    }
};

struct EdgeCase {
    const char* name;
    int head;
    float dx, dy;  // twips from the head's centre (the drawn one for a ceiling head)
    bool inside;
};

class HeadEdgeTest : public HeadsTest, public ::testing::WithParamInterface<EdgeCase> {};

// Box 1 (x -52..32, y -32..104 screen px, facing right) bounds the head's
// body; left and upper edges are outside, right and lower inside.
TEST_P(HeadEdgeTest, LeftAndUpperEdgesAreOutsideRightAndLowerInside) {
    const EdgeCase& c = GetParam();
    if (c.head == 0) g.ogrumX(1) = 99999;  // test one head at a time
    if (c.head == 1) g.ogrumX(0) = 99999;
    const float cy = c.head == 0 ? g.ogrumY(0) : g.fieldHeight - g.ogrumY(1);
    EXPECT_EQ(HitTestOgrumHeads(6000 + c.dx, cy + c.dy, 0) != 0, c.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HeadEdgeTest,
    ::testing::Values(EdgeCase{"FloorLeftEdge", 0, -52 * 15, 0, false},
                      EdgeCase{"FloorJustRightOfLeftEdge", 0, -52 * 15 + 1, 0, true},
                      EdgeCase{"FloorRightEdge", 0, 32 * 15, -25 * 15, true},
                      EdgeCase{"FloorBeyondRightEdge", 0, 32 * 15 + 1, -25 * 15, false},
                      EdgeCase{"FloorLowerEdge", 0, 0, 104 * 15, true},
                      EdgeCase{"FloorBelowLowerEdge", 0, 0, 104 * 15 + 1, false},
                      EdgeCase{"FloorTopOfBoxZero", 0, -20 * 15, -88 * 15, false},
                      EdgeCase{"FloorJustInsideBoxZero", 0, -20 * 15, -88 * 15 + 1, true},
                      EdgeCase{"CeilingUpperEdge", 1, 0, -104 * 15, false},
                      EdgeCase{"CeilingJustBelowUpperEdge", 1, 0, -104 * 15 + 1, true},
                      EdgeCase{"CeilingLowerEdgeOfBoxZero", 1, -20 * 15, 88 * 15, true},
                      EdgeCase{"CeilingBelowBoxZero", 1, -20 * 15, 88 * 15 + 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadsTest, OnlyAnOpenMouthTakesDamageAndZeroDamageStillSparks) {
    g.ogrumX(1) = 99999;
    const float mx = 6000 + 10 * 15, my = 7000 + 10 * 15;  // inside the mouth box
    // Mouth shut: a ricochet, no cost.
    plat::BackBuffer().Clear(0);
    EXPECT_TRUE(HitTestOgrumHeads(mx, my, 2));
    EXPECT_EQ(g.ogrumHp(0), 24);
    EXPECT_NE(plat::BackBuffer().Get(static_cast<int>(mx / 15), static_cast<int>(my / 15)), 0u);
    // Mouth open: the damage and the damage spark.
    g.ogrumFireTimer(0) = 2;
    EXPECT_TRUE(HitTestOgrumHeads(mx, my, 2));
    EXPECT_EQ(g.ogrumHp(0), 22);
    // Damage 0 (the rush's touch test): no HP change, the spark still drawn.
    plat::BackBuffer().Clear(0);
    EXPECT_TRUE(HitTestOgrumHeads(mx, my, 0));
    EXPECT_EQ(g.ogrumHp(0), 22);
    EXPECT_NE(plat::BackBuffer().Get(static_cast<int>(mx / 15), static_cast<int>(my / 15)), 0u);
    // The jaw drops with the open mouth: only then does it reach 104 px down.
    EXPECT_TRUE(HitTestOgrumHeads(6000 + 50 * 15, 7000 + 90 * 15, 0));
    g.ogrumFireTimer(0) = 0;
    EXPECT_FALSE(HitTestOgrumHeads(6000 + 50 * 15, 7000 + 90 * 15, 0));
}

TEST_F(HeadsTest, AHeadFacingLeftMirrorsItsBoxes) {
    g.ogrumX(1) = 99999;
    EXPECT_TRUE(HitTestOgrumHeads(6000 + 60 * 15, 7000 + 30 * 15, 0));   // jaw, facing right
    g.ogrumVX(0) = -50;
    EXPECT_FALSE(HitTestOgrumHeads(6000 + 60 * 15, 7000 + 30 * 15, 0));
    EXPECT_TRUE(HitTestOgrumHeads(6000 - 60 * 15, 7000 + 30 * 15, 0));
}

TEST_F(HeadsTest, HeadsOffTheFieldDeadOrAboveTheLevelAreNeverHit) {
    const float mx = 6000, my = 7000;
    g.ogrumX(1) = 99999;
    g.ogrumHp(0) = 0;
    EXPECT_FALSE(HitTestOgrumHeads(mx, my, 2));
    g.ogrumHp(0) = 24;
    g.ogrumX(0) = g.fieldWidth + 1;
    EXPECT_FALSE(HitTestOgrumHeads(g.fieldWidth + 1, my, 2));
    g.ogrumX(0) = 99999;
    g.ogrumX(2) = 6000;  // head 2 plays from level 2 on
    EXPECT_FALSE(HitTestOgrumHeads(mx, my, 2));
    g.ogrumLevel = 2;
    EXPECT_TRUE(HitTestOgrumHeads(mx, my, 2));
}

// On the title (no game: the dragon's touch cannot kill) the spokes grind a dragon.
TEST_F(HexavondTest, TheTitlesRoundGrindsADragon) {
    g.gameActive = kFalse;
    PointAt(4000, 4000);
    PlaceDragonHead(0, 4000 - 930 + 1300, 4000, 40);
    for (int n = 1; n <= 96; n++) {
        g.dragonX(n, 0) = 4000 - 930 + 1300;
        g.dragonY(n, 0) = 4000;
    }
    g.dragonSpeed(0) = 0;
    Frames(30);
    EXPECT_LT(g.dragonHp(0), 40);
}

}  // namespace
