// The beam engine: the string laser's flight, the NEX charge and cool-down,
// cuts by dragons and blockers in both directions, damage by rows, and the
// glow lines and tiles it draws.
#include <cmath>
#include <vector>

#include "characters/characters.h"
#include "test_pictures.h"
#include "weapon_fixture.h"

namespace {

constexpr plat::Color kBlue = 0xFF0000, kRed = 0x0000FF;

class BeamTest : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        g.weapon1Type = 0;
        g.playerKind = 0;
        g.nexLevel = 4;  // the NEX beam fires without charging unless a test says otherwise
        g.nexShield = 0;
        g.beamCharge = 0;
        g.playerX = 6000;
        g.playerY = 1000;  // off every beam row
    }
    // One frame of the beam of a slot: 11 flies left from the right side.
    void Step(int16_t slot, int16_t kind, Flag on = kTrue) {
        UpdateBeamLaser(slot, slot == 11 ? 11000.0f : 1000.0f, 4000, kind, on);
    }
    void Steps(int n, int16_t slot, int16_t kind) {
        for (int i = 0; i < n; i++) Step(slot, kind);
    }
    static plat::Color Px(float xTw, float yTw) {
        return plat::BackBuffer().Get(static_cast<int>(xTw / 15), static_cast<int>(yTw / 15));
    }
};

TEST_F(BeamTest, StringLaserGrowsDetachesAndFliesOff) {
    Step(0, 0);
    EXPECT_EQ(g.laserState(0), 1);
    EXPECT_EQ(g.laserFrontX(0), 1000);
    Steps(3, 0, 0);
    EXPECT_EQ(g.laserFrontX(0), 3400);
    EXPECT_EQ(g.laserRearX(0), 1000);
    Step(0, 0, kFalse);  // switched off: it detaches where it is
    EXPECT_EQ(g.laserState(0), 2);
    EXPECT_EQ(g.laserFrontX(0), 3400);
    Steps(3, 0, 0);  // travels as many frames as it grew
    EXPECT_EQ(g.laserState(0), 3);
    EXPECT_EQ(g.laserRearX(0), 3400);
    Steps(9, 0, 0);
    EXPECT_EQ(g.laserState(0), 3);
    EXPECT_EQ(g.laserRearX(0), 10600);
    Step(0, 0);  // rear within 800 twips of the right edge
    EXPECT_EQ(g.laserState(0), 0);
    Step(0, 0);
    EXPECT_EQ(g.laserState(0), 1);  // a new one starts on the frame after
}

TEST_F(BeamTest, FullBeamIsElevenStepsLong) {
    Steps(12, 0, 0);
    EXPECT_EQ(g.laserState(0), 2);
    EXPECT_EQ(g.laserFrontX(0) - g.laserRearX(0), 8800);
}

TEST_F(BeamTest, BeamFiredNearTheRightEdgeTravelsItsElevenFramesThenGoesIdle) {
    for (int i = 0; i < 12; i++) UpdateBeamLaser(0, 11000, 4000, 0, kTrue);
    EXPECT_EQ(g.laserFrontX(0), 19800);  // nothing cuts it beyond the field
    for (int i = 0; i < 11; i++) {
        EXPECT_EQ(g.laserState(0), 2) << i;
        UpdateBeamLaser(0, 11000, 4000, 0, kTrue);
    }
    EXPECT_EQ(g.laserState(0), 3);
    UpdateBeamLaser(0, 11000, 4000, 0, kTrue);
    EXPECT_EQ(g.laserState(0), 0);
}

TEST_F(BeamTest, OnlyTheStringLaserStartsAShipBeam) {
    g.weapon1Type = 1;
    Step(0, 0);
    EXPECT_EQ(g.laserState(0), 0);
    g.weapon1Type = 0;
    g.playerDeathTimer = 3;
    Step(0, 0);
    EXPECT_EQ(g.laserState(0), 0);
    Step(11, 0);  // the enemy side ignores the player's state
    EXPECT_EQ(g.laserState(11), 1);
}

// --- cuts, both directions ---

struct CutCase {
    const char* name;
    int16_t slot, kind;
    float headX;
    float frontAfter;  // the head's edge nearest the muzzle
    int damagePerFrame;
};

class BeamHeadCutTest : public BeamTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(BeamHeadCutTest, HeadHoldsTheBeamAtItsNearEdgeAndTakesOneARow) {
    const CutCase& c = GetParam();
    if (c.slot == 11) {
        // The opponent's beam is live only in the rush; the rush's fire
        // dragon entry books damage on the dragons.
        g.bossRushActive = kTrue;
        g.bossRushIndex = 0;
        g.bossRushOrder(0) = 0;
    }
    PlaceDragon(0, c.headX, 4000);
    Steps(10, c.slot, c.kind);
    EXPECT_EQ(g.laserFrontX(c.slot), c.frontAfter);
    EXPECT_EQ(g.laserState(c.slot), 1) << "the cut beam keeps growing into the head";
    const int before = g.dragonHp(0);
    Step(c.slot, c.kind);
    EXPECT_EQ(before - g.dragonHp(0), c.damagePerFrame);
    EXPECT_EQ(g.laserFrontX(c.slot), c.frontAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, BeamHeadCutTest,
    ::testing::Values(CutCase{"StringLaserRight", 0, 0, 4000, 3520, 1},
                      CutCase{"NexBeamRight", 0, 1, 4000, 3520, 9},
                      CutCase{"OptionRight", 3, 0, 6000, 5520, 1},
                      CutCase{"OpponentLeft", 11, 0, 8000, 8480, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamTest, BodyPointCutsAndSparksWithoutDamage) {
    PlaceDragon(0, 20000, 4000);
    g.dragonX(50, 0) = 5000;
    g.dragonY(50, 0) = 4100;
    Steps(10, 0, 0);
    EXPECT_EQ(g.laserFrontX(0), 4760);
    EXPECT_EQ(g.dragonHp(0), 96);
}

TEST_F(BeamTest, OpponentBeamCutByABodyPointOnItsMuzzleSide) {
    g.bossRushActive = kTrue;
    g.bossRushOrder(0) = 0;
    PlaceDragon(0, 20000, 4000);
    g.dragonX(10, 0) = 7000;
    g.dragonY(10, 0) = 4000;
    g.dragonX(11, 0) = 5000;  // farther from the muzzle: does not decide
    g.dragonY(11, 0) = 4000;
    Steps(10, 11, 0);
    EXPECT_EQ(g.laserFrontX(11), 7240);
}

// A fake blocker for the walk along a row: whatever lies within 240 twips.
std::vector<float> blockers;
std::vector<float> tested;

void FakeBlocker(int16_t, float x, float, BeamCut& cut) {
    tested.push_back(x);
    for (float b : blockers)
        if (std::fabs(x - b) < 240) cut.To(x);
}

struct WalkCase {
    const char* name;
    float rear, front, dir;
    std::vector<float> blockAt;
    float cutAt, lastSample;
};

class BeamWalkTest : public BeamTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(BeamWalkTest, BlockerNearestTheMuzzleCutsAndStopsTheSamples) {
    const WalkCase& c = GetParam();
    blockers = c.blockAt;
    tested.clear();
    const int16_t slot = c.dir > 0 ? 0 : 11;
    g.laserRearX(slot) = c.rear;
    g.laserFrontX(slot) = c.front;
    BeamCut cut{c.dir, c.dir > 0 ? g.fieldWidth : 0.0f};
    WalkBeamRow(slot, 4000, cut, FakeBlocker);
    EXPECT_EQ(cut.at, c.cutAt);
    ASSERT_FALSE(tested.empty());
    EXPECT_EQ(tested.front(), c.rear);
    EXPECT_EQ(tested.back(), c.lastSample);  // nothing beyond the cut or the front
}

INSTANTIATE_TEST_SUITE_P(
    Directions, BeamWalkTest,
    ::testing::Values(WalkCase{"RightTwoBlockers", 1000, 9800, 1, {6000, 4000}, 3880, 3880},
                      WalkCase{"LeftTwoBlockers", 11000, 2200, -1, {5000, 8000}, 8120, 8120},
                      WalkCase{"RightNothing", 1000, 9800, 1, {}, 12000, 9640},
                      WalkCase{"LeftNothing", 11000, 2200, -1, {}, 0, 2360},
                      WalkCase{"RightBlockerPastTheFront", 1000, 5000, 1, {7000}, 12000, 4840},
                      WalkCase{"LeftBlockerPastTheFront", 11000, 7000, -1, {4000}, 0, 7160}),
    [](const auto& info) { return std::string(info.param.name); });

// The fire sea's arches block beams from either side: two solid ray ends
// of one prominence on the beam's row, the one nearer the muzzle cuts.
struct ArchCase {
    const char* name;
    int16_t slot;
    float nearRay, farRay, cutAt;
};

class BeamArchTest : public BeamTest, public ::testing::WithParamInterface<ArchCase> {};

TEST_P(BeamArchTest, ProminenceNearestTheMuzzleCutsTheBeam) {
    const ArchCase& c = GetParam();
    g.fireSeaActive = kTrue;
    g.shutterActive = kFalse;
    for (int i = 0; i <= 3; i++) g.prominenceFrame(i) = -10;  // hidden
    g.prominenceFrame(0) = 8;  // rays 0 to 3 solid
    for (int j = 0; j <= 30; j++) g.prominenceRays(j, 0) = {0, 0, -50000, -50000};
    g.prominenceRays(0, 0).endX = c.farRay;
    g.prominenceRays(1, 0).endX = c.nearRay;
    g.prominenceRays(0, 0).endY = g.prominenceRays(1, 0).endY = 4000;
    if (c.slot == 11) {
        g.bossRushActive = kTrue;
        g.bossRushOrder(0) = 0;
    }
    Steps(12, c.slot, 0);
    EXPECT_EQ(g.laserFrontX(c.slot), c.cutAt);
}

INSTANTIATE_TEST_SUITE_P(Directions, BeamArchTest,
                         ::testing::Values(ArchCase{"StringLaserRight", 0, 5000, 8000, 4840},
                                           ArchCase{"OpponentLeft", 11, 7000, 4000, 7160}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamTest, ShutterJustAheadCutsTheStringLaserShort) {
    g.shutterActive = kTrue;
    g.shutterLevel = 0;
    g.shutterX(0) = 1500;  // floor block 0 centred 8371 twips down
    g.shutterBaseY(0) = g.fieldHeight - 240;
    g.shutterFloorSegments(0) = 2;
    g.shutterCeilingSegments(0) = 0;
    g.shutterX(1) = -2000;  // waiting: blocks nothing
    for (int i = 0; i < 6; i++) UpdateBeamLaser(0, 1000, 8371, 0, kTrue);
    EXPECT_EQ(g.laserFrontX(0), 1480);  // the first sample within the block
    EXPECT_EQ(g.laserRearX(0), 1000);
}

TEST_F(BeamTest, RushOpponentCutsAndTakesDamageAtTheBlockedPoint) {
    PlaceRival(5000, 4000);
    Steps(10, 0, 0);
    EXPECT_EQ(g.laserFrontX(0), 4840);  // the first sample within 240 twips
    const int before = g.rivalHp;
    Step(0, 0);
    EXPECT_EQ(before - g.rivalHp, 1);
}

TEST_F(BeamTest, CutCloserThan200TwipsLeavesNothing) {
    PlaceDragon(0, 20000, 4000);
    g.dragonX(30, 0) = 1400;  // cuts at 1160, 160 twips ahead of the rear end
    g.dragonY(30, 0) = 4000;
    Steps(3, 0, 0);
    EXPECT_EQ(g.laserFrontX(0), g.laserRearX(0));
    EXPECT_EQ(g.laserRearX(0), 1000);
}

TEST_F(BeamTest, MovingRingBurstsWithoutCutting) {
    PlaceRival(30000, 4000);
    g.ogrumHeadsOn = kTrue;
    g.ogrumLevel = 1;
    g.ringX(0, 0) = 5000;
    g.ringY(0, 0) = 4000;
    g.ringVX(0, 0) = 10;
    g.ringState(0, 0) = 1;
    Steps(10, 0, 0);
    EXPECT_EQ(g.ringState(0, 0), -1);
    EXPECT_EQ(g.laserFrontX(0), 1000 + 9 * 800);
}

// --- damage by rows ---

TEST_F(BeamTest, ThickBeamRowsKillADragonOnce) {
    g.playerKind = 1;
    const int progress = g.progressCount;
    PlaceDragon(0, 4000, 4050, 5);  // nine rows reach it, five kill it
    Steps(10, 0, 1);
    EXPECT_LE(g.dragonHp(0), 0);
    EXPECT_EQ(g.dragonBlastTimer(0), 3);
    EXPECT_EQ(g.progressCount, progress + 1);
    EXPECT_EQ(g.experience, 1);
}

TEST_F(BeamTest, ThickBeamRowsReachSixHundredTwipsEitherSide) {
    g.playerKind = 1;
    PlaceDragon(0, 4000, 4000 + 1000);  // only the row at +600 lies within 480 of it
    Steps(10, 0, 1);
    const int before = g.dragonHp(0);
    Step(0, 1);
    EXPECT_EQ(before - g.dragonHp(0), 1);  // only the row at +600
}

// --- the NEX charge and cool-down ---

struct ChargeCase {
    int16_t level;
    int framesToFire;
};

class BeamChargeTest : public BeamTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(BeamChargeTest, ChargeStagesShortenWithTheLevel) {
    g.nexLevel = GetParam().level;
    Step(0, 1);
    EXPECT_EQ(g.laserState(0), 5);
    int frames = 0;
    while (g.laserState(0) != 1 && frames < 40) {
        Step(0, 1);
        frames++;
    }
    EXPECT_EQ(frames, GetParam().framesToFire);
}

INSTANTIATE_TEST_SUITE_P(Levels, BeamChargeTest,
                         ::testing::Values(ChargeCase{0, 16}, ChargeCase{1, 13}, ChargeCase{2, 10},
                                           ChargeCase{3, 6}));

TEST_F(BeamTest, SwitchingOffDropsTheChargeAndOnStartsAgain) {
    g.nexLevel = 0;
    Steps(8, 0, 1);
    EXPECT_EQ(g.laserState(0), 6);
    Step(0, 1, kFalse);
    EXPECT_EQ(g.laserState(0), 0);
    Step(0, 1);
    EXPECT_EQ(g.laserState(0), 5);
}

TEST_F(BeamTest, ClosedShieldHoldsTheNexBeam) {
    g.nexShield = 4;
    Step(0, 1);
    EXPECT_EQ(g.laserState(0), 0);
    Step(0, 0);  // a ship's string laser does not wait for the shield
    EXPECT_EQ(g.laserState(0), 1);
}

TEST_F(BeamTest, OpponentBeamCoolsDownOnlyAtTheLeftEdge) {
    g.nexLevel = 0;
    g.laserState(11) = 3;
    g.laserRearX(11) = 3000;
    g.laserFrontX(11) = 1000;
    Step(11, 0);
    Step(11, 0);
    EXPECT_EQ(g.laserState(11), 3);
    EXPECT_EQ(g.laserRearX(11), 1400);
    Step(11, 0);  // rear 600: within 800 twips of the left edge
    EXPECT_EQ(g.laserState(11), 4);
    int frames = 0;
    while (g.laserState(11) == 4 && frames < 20) {
        Step(11, 0);
        frames++;
    }
    EXPECT_EQ(g.nexShield, 12);
    EXPECT_EQ(frames, 6);
}

// --- drawing ---

TEST_F(BeamTest, ThickBeamWidthPulsesBetweenEvenAndOddFrames) {
    g.playerKind = 1;
    g.gameClock = 2;
    Steps(8, 0, 1);
    plat::BackBuffer().Clear(0);
    Step(0, 1);  // even: outer layer 66 screen px wide
    EXPECT_EQ(Px(4000, 4000 + 31 * 15), kBlue);
    g.gameClock = 3;
    plat::BackBuffer().Clear(0);
    Step(0, 1);  // odd: 53 px
    EXPECT_EQ(Px(4000, 4000 + 31 * 15), 0u);
    EXPECT_EQ(Px(4000, 4000 + 24 * 15), kBlue);
    EXPECT_EQ(Px(4000, 4000), 0xFFFFFFu);
}

TEST_F(BeamTest, OpponentBeamShowsItsColoursAndGivesThePlayerHisBack) {
    g.playerKind = 5;
    g.bossRushActive = kTrue;
    g.bossRushOrder(0) = 0;
    g.gameClock = 2;
    Steps(4, 11, 5);
    plat::BackBuffer().Clear(0);
    Step(11, 5);
    EXPECT_EQ(Px(9000, 4000 + 31 * 15), kBlue);
    EXPECT_EQ(g.glowOuterColor, static_cast<int32_t>(kRed));  // MORDAYNE's own
}

TEST_F(BeamTest, StringLaserTilesEndInACutOffTile) {
    // Left half green, right half red: a scaled last tile would show both.
    plat::Surface tile = Solid(32, 3, 0x0000FF);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 16; x++) tile.Row(y)[x] = 0x00FF00;
    SetPic(kImgla, 1, tile);
    SetPic(kImgla, 0, Solid(32, 3, 0));
    g.laserState(0) = 2;
    g.laserLength(0) = 5;
    g.laserRearX(0) = 200;
    g.laserFrontX(0) = 1640;  // moves to 1000 .. 2440: one whole tile and half a tile
    plat::BackBuffer().Clear(0);
    UpdateBeamLaser(0, 1000, 4005, 0, kTrue);
    const float y = 4020;  // the tiles' centre lies 15 twips below the muzzle
    EXPECT_EQ(Px(1100, y), 0x00FF00u);
    EXPECT_EQ(Px(1900, y), 0x0000FFu);
    EXPECT_EQ(Px(2100, y), 0x00FF00u);
    EXPECT_EQ(Px(2400, y), 0x00FF00u);
    EXPECT_EQ(Px(2500, y), 0u);
}

TEST_F(BeamTest, HitRangeBoxesRunFromTheSmallerToTheLargerX) {
    g.showHitRange = kTrue;
    SetPic(kImgla, 1, Solid(32, 3, 0));
    SetPic(kImgla, 0, Solid(32, 3, 0xFFFFFF));
    PlaceDragon(0, 4000, 4000);  // cuts the sampling short at 3520
    g.laserState(0) = 2;
    g.laserLength(0) = 5;
    g.laserRearX(0) = 200;
    g.laserFrontX(0) = 4200;  // 1000 .. 5000 after the step
    plat::BackBuffer().Clear(0);
    UpdateBeamLaser(0, 1000, 4000, 0, kTrue);
    EXPECT_EQ(g.laserFrontX(0), 3520);
    // Sampling boxes (red) up to the cut, the dragon test's box (blue) from
    // 240 past the rear end to 240 short of the front end.
    EXPECT_EQ(Px(2000, 4000 - 200), kRed);
    EXPECT_EQ(Px(4500, 4000 - 200), kBlue);
    EXPECT_EQ(Px(4900, 4000 - 200), 0u);
}

}  // namespace
