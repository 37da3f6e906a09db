// The VANTROX MEDLAY mode: the sequencer and the hatch hand-shake, the boss
// model (HP per core, the death countdown), the first two bosses' movement,
// the bolt volleys with their stop chain, and a whole round to its result.
#include <algorithm>
#include <cmath>
#include <vector>

#include "harness.h"
#include "characters/characters.h"
#include "core/pictures.h"
#include "medley/medley.h"
#include "platform/window.h"

namespace {

class MedleyTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        g.playMode = 7;
        g.gameActive = kTrue;
        ResetRound();
    }
    // The first boss set up and standing fully open at (x, y).
    void FirstBossAt(float x, float y) {
        g.medleyStage = 1;
        g.hatchState = -1;
        g.experience = 40;
        InitVantroxMk1();
        g.vantroxMk1State = 2;
        g.vantroxMk1X = x;
        g.vantroxMk1Y = y;
        g.medleyBossOpening = 34;
    }
    void SecondBossAt(float x, float y) {
        g.medleyStage = 3;
        g.hatchState = -1;
        g.experience = 40;
        InitVantroxMk2();
        g.vantroxMk2State = 2;
        g.medleyBossOpening = 34;
        g.vantroxMk2X = x;
        g.vantroxMk2Y = y;
        UpdateVantroxMk2();  // builds the arm's joints, as every frame does before the tests
        g.vantroxMk2X = x;
        g.vantroxMk2Y = y;
    }
    float Park() const { return 2.0f * static_cast<float>(plat::ScreenWidth()); }
};

TEST_F(MedleyTest, IntroStartsTheHatchOnceAndSetsTheBossUpWhenItIsOpen) {
    EXPECT_EQ(g.medleyStage, 0);
    EXPECT_EQ(g.progressCount, 25);
    ASSERT_EQ(g.hatchState, -1);
    g.wantedMusicTrack = 0;
    RunVantroxMedley();
    EXPECT_EQ(g.hatchState, 0);
    EXPECT_EQ(g.progressCount, 26);
    EXPECT_EQ(g.experience, 40);  // a ship's 50 at the entry, capped
    EXPECT_EQ(g.wantedMusicTrack, 4);

    for (int16_t busy : {0, 1, 2, 4}) {  // the hatch is busy: nothing happens
        g.hatchState = busy;
        RunVantroxMedley();
        EXPECT_EQ(g.medleyStage, 0);
        EXPECT_EQ(g.hatchState, busy);
        EXPECT_EQ(g.progressCount, 26);
    }

    g.hatchState = 3;
    RunVantroxMedley();
    EXPECT_EQ(g.medleyStage, 1);
    EXPECT_EQ(g.medleyBossMaxHp, 80);  // 16 x (40 / 10 + 1)
    EXPECT_EQ(g.vantroxMk1Hp(0), 80);
    EXPECT_EQ(g.medleyBossOpening, 0);
    EXPECT_FLOAT_EQ(g.medleyBossVy, 60);
    EXPECT_FLOAT_EQ(g.vantroxMk1X, g.fieldWidth + 1920);
    EXPECT_FLOAT_EQ(g.vantroxMk1Y, g.fieldHeight / 11 * 6);
    for (int r = 0; r < 2; r++)
        for (int b = 0; b < 4; b++) EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(b, r), Park());
}

TEST_F(MedleyTest, TheTitleDemonstrationGainsNothing) {
    g.gameActive = kFalse;
    ResetRound();
    g.wantedMusicTrack = 1;
    RunVantroxMedley();
    EXPECT_EQ(g.hatchState, 0);
    EXPECT_EQ(g.progressCount, 25);
    EXPECT_EQ(g.experience, 0);
    EXPECT_EQ(g.wantedMusicTrack, 1);
    g.medleyStage = 8;
    RunVantroxMedley();
    EXPECT_EQ(g.roundOver, kFalse);
    EXPECT_EQ(g.medleyStage, 8);
}

TEST_F(MedleyTest, EachEntryMakesTheNextBossTougherAndStageEightEndsTheRound) {
    g.playerKind = 1;  // NEX mkII: experience is not capped
    g.medleyStage = 2;
    g.experience = 50;
    RunVantroxMedley();
    EXPECT_EQ(g.experience, 100);
    EXPECT_EQ(g.wantedMusicTrack, 6);
    g.hatchState = 3;
    RunVantroxMedley();
    EXPECT_EQ(g.medleyStage, 3);
    EXPECT_EQ(g.medleyBossMaxHp, 176);
    EXPECT_EQ(g.vantroxMk2Hp(0), 176);
    EXPECT_EQ(g.vantroxMk2Hp(1), 176);

    g.medleyStage = 8;
    const int16_t progress = g.progressCount;
    RunVantroxMedley();
    EXPECT_EQ(g.progressCount, progress + 1);
    EXPECT_EQ(g.roundOver, kTrue);
}

TEST_F(MedleyTest, FramesRunTheHatchUntilTheFirstBossIsHomeAndTheHatchHasGone) {
    PointAt(1500, 2000);
    std::vector<int16_t> hatch;
    int frames = 0;
    while (g.medleyStage == 0 && frames < 400) {
        Frames(1);
        frames++;
        if (hatch.empty() || hatch.back() != g.hatchState) hatch.push_back(g.hatchState);
    }
    ASSERT_EQ(g.medleyStage, 1);
    EXPECT_EQ(hatch, (std::vector<int16_t>{1, 2, 3}));  // started at 0, it steps in the same frame
    while (g.hatchState != -1 && frames < 800) {
        Frames(1);
        frames++;
    }
    EXPECT_EQ(g.hatchState, -1);
    EXPECT_GT(g.vantroxMk1X, g.fieldWidth * 3 / 4);  // home: within one step of 3/4
    EXPECT_LE(g.vantroxMk1X, g.fieldWidth * 3 / 4 + 120);
    EXPECT_EQ(g.medleyBossOpening, 34);
    EXPECT_EQ(g.medleyStage, 1);
}

TEST_F(MedleyTest, HitTestTakesDamageAtFullOpeningOnlyAndKeepsItsEdges) {
    FirstBossAt(6000, 4000);
    const float x = 6000, y = 4000;
    // Every plate stands: the core box reaches from x - 1240 to x + 180.
    EXPECT_EQ(HitTestVantroxMk1(x - 1200, y - 50, 0), kTrue);  // a probe
    EXPECT_EQ(g.vantroxMk1Hp(0), 80);
    EXPECT_EQ(HitTestVantroxMk1(x - 1200, y - 50, 2), kTrue);
    EXPECT_EQ(g.vantroxMk1Hp(0), 78);
    // The right edge belongs to the core box, the left edge of box 1 does not.
    EXPECT_EQ(HitTestVantroxMk1(x + 180, y - 10, 1), kTrue);
    EXPECT_EQ(g.vantroxMk1Hp(0), 77);
    EXPECT_EQ(HitTestVantroxMk1(x + 181, y - 10, 1), kTrue);  // box 1: armour
    EXPECT_EQ(g.vantroxMk1Hp(0), 77);
    EXPECT_EQ(HitTestVantroxMk1(x - 1500, y, 1), kFalse);
    // Before the full opening a core hit only sparks.
    g.medleyBossOpening = 33;
    EXPECT_EQ(HitTestVantroxMk1(x - 100, y, 5), kTrue);
    EXPECT_EQ(g.vantroxMk1Hp(0), 77);
    g.medleyBossOpening = 34;
    // At half HP the plates are gone and the core box starts at x - 240.
    g.vantroxMk1Hp(0) = 40;
    EXPECT_EQ(HitTestVantroxMk1(x - 1200, y - 50, 1), kFalse);
    EXPECT_EQ(HitTestVantroxMk1(x - 230, y - 50, 1), kTrue);
    EXPECT_EQ(g.vantroxMk1Hp(0), 39);
    // HP stops at 0; a dead core's box is not tested.
    EXPECT_EQ(HitTestVantroxMk1(x - 100, y - 50, 100), kTrue);
    EXPECT_EQ(g.vantroxMk1Hp(0), 0);
    EXPECT_EQ(HitTestVantroxMk1(x - 100, y - 50, 1), kFalse);
    // Nothing is tested beyond the right edge.
    g.vantroxMk1X = g.fieldWidth + 1;
    EXPECT_EQ(HitTestVantroxMk1(g.vantroxMk1X, y - 250, 0), kFalse);
}

TEST_F(MedleyTest, BoxEdgesHoldOnAWindowWiderThanSixteenBits) {
    g.fieldWidth = 40000;  // a maximised window about 2700 pixels wide
    FirstBossAt(39000, 4000);
    EXPECT_EQ(HitTestVantroxMk1(39000 + 1400, 4000 - 250, 0), kTrue);  // box 2 reaches x + 1440
    EXPECT_EQ(HitTestVantroxMk1(39000 - 1000, 4000 - 50, 3), kTrue);
    EXPECT_EQ(g.vantroxMk1Hp(0), 77);
    SecondBossAt(38500, 4000);
    EXPECT_EQ(HitTestVantroxMk2(38500 + 1700, 4000 + 800, 0), kTrue);
    EXPECT_EQ(HitTestVantroxMk2(38500 + 30, 4000 + 420, 2), kTrue);
    EXPECT_EQ(g.vantroxMk2Hp(1), g.medleyBossMaxHp - 2);
}

TEST_F(MedleyTest, CoreExplodesOnEvenClocksThenTheCountdownWaitsForTheHatch) {
    FirstBossAt(9000, 4000);
    g.vantroxMk1Hp(0) = 0;
    g.hatchState = 3;
    std::vector<int32_t> hp;
    for (g.gameClock = 100; g.gameClock < 120; g.gameClock++) {
        UpdateVantroxMk1();
        hp.push_back(g.vantroxMk1Hp(0));
        if (g.gameClock == 100) {
            EXPECT_EQ(g.hatchState, 4);  // killed on its way: the hatch closes
        }
    }
    // Down one on each even clock: 0..-2 the core's frames, -3..-6 the body's.
    EXPECT_EQ(hp, (std::vector<int32_t>{-1, -1, -2, -2, -3, -3, -4, -4, -5, -5, -6, -6, -7, -7, -7, -7, -7, -7,
                                         -7, -7}));
    EXPECT_EQ(g.medleyStage, 1);  // the hatch is still leaving
    EXPECT_FLOAT_EQ(g.vantroxMk1X, 9000);  // a dead boss stops where it is
    g.hatchState = -1;
    UpdateVantroxMk1();
    EXPECT_EQ(g.medleyStage, 2);
}

TEST_F(MedleyTest, ContactKillsOnlyAtThePlayersCentreAndOnlyWhileACoreStands) {
    FirstBossAt(9000, 4000);
    g.playerDeathTimer = -1;
    g.respawnTimer = 0;
    g.playerX = 9000 - 1500;  // the wings may overlap; the centre is outside every box
    g.playerY = 4000;
    RunVantroxMedley();
    EXPECT_EQ(g.playerDeathTimer, -1);
    g.playerX = 9000 + 600;
    g.playerY = 4000 - 250;
    g.respawnTimer = 5;  // protected
    RunVantroxMedley();
    EXPECT_EQ(g.playerDeathTimer, -1);
    g.respawnTimer = 0;
    g.vantroxMk1Hp(0) = -3;  // the countdown runs; the wreck no longer kills
    g.vantroxMk1X = 9000;
    g.vantroxMk1Y = 4000;
    RunVantroxMedley();
    EXPECT_EQ(g.playerDeathTimer, -1);
    EXPECT_FALSE(HitMedleyBoss(9000 - 100, 4000, 1, false));
    g.vantroxMk1Hp(0) = 50;
    g.vantroxMk1X = 9000;
    g.vantroxMk1Y = 4000;
    g.playerX = g.vantroxMk1X + 600;
    g.playerY = g.vantroxMk1Y - 250;
    RunVantroxMedley();
    EXPECT_EQ(g.playerDeathTimer, 0);
}

TEST_F(MedleyTest, FirstBossDriftsAfterAPlayerBehindItAndChargesAfterItsWait) {
    FirstBossAt(9000, 4000);
    g.vantroxMk1State = 2;
    g.playerX = 11000;
    g.playerY = 3000;
    g.medleyBossVy = 0;
    UpdateVantroxMk1();
    EXPECT_FLOAT_EQ(g.vantroxMk1X, 9060);
    // 60 toward the player, then the tracking's own speed
    EXPECT_FLOAT_EQ(g.vantroxMk1Y, 4000 - 60 - 60);

    // At home the timer counts; past 108 the charge starts.
    g.vantroxMk1X = g.fieldWidth * 3 / 4;
    g.playerX = 2000;
    g.playerY = g.vantroxMk1Y;
    g.medleyBossTimer = 0;
    int frames = 0;
    while (g.vantroxMk1State == 2 && frames < 200) {
        UpdateVantroxMk1();
        frames++;
    }
    EXPECT_EQ(frames, 109);
    EXPECT_EQ(g.medleyBossTimer, 0);
    // The charge: 120 a frame to the left, barely moving up or down.
    g.playerY = g.vantroxMk1Y + 3000;
    const float x0 = g.vantroxMk1X;
    for (int i = 0; i < 10; i++) {
        const float y0 = g.vantroxMk1Y;
        UpdateVantroxMk1();
        EXPECT_LE(g.vantroxMk1Y - y0, 15);
    }
    EXPECT_FLOAT_EQ(g.vantroxMk1X, x0 - 1200);
    while (g.vantroxMk1State == 1 && frames < 400) {
        UpdateVantroxMk1();
        frames++;
    }
    EXPECT_LE(g.vantroxMk1X, g.fieldWidth / 4 + 120);
    EXPECT_EQ(g.vantroxMk1State, 2);
}

TEST_F(MedleyTest, FirstBossFiresAVolleyAFrameWhileRowsAreFree) {
    FirstBossAt(9000, 4000);
    g.playerX = 1000;
    g.playerY = 8000;
    g.medleyBossTimer = 0;
    UpdateVantroxMk1Volleys(9000, 4000, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(0, 0), 9000 - 1450);
    EXPECT_FLOAT_EQ(g.vantroxMk1BoltY(0, 0), 4000 - 280);
    EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(1, 0), 9000 - 720);
    EXPECT_FLOAT_EQ(g.vantroxMk1BoltY(3, 0), 4000 + 700);
    EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(0, 1), Park());  // one volley a frame
    UpdateVantroxMk1Volleys(9000, 4000, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(0, 0), 9000 - 1450 - 400);
    EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(0, 1), 9000 - 1450);
    // A row fires again only once every bolt of it has left the field.
    g.vantroxMk1BoltX(0, 0) = -100;
    g.vantroxMk1BoltX(2, 0) = -100;
    g.vantroxMk1BoltX(3, 0) = -100;
    UpdateVantroxMk1Volleys(9000, 4000, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(0, 0), -500);  // still moving: bolt 1 is on the field
    g.vantroxMk1BoltX(1, 0) = -100;
    g.medleyBossTimer = 3;  // not a multiple of 8
    UpdateVantroxMk1Volleys(9000, 4000, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(1, 0), -100);  // a free row that does not fire stands
    // A dead core fires nothing, but its bolts in flight fly on.
    g.medleyBossTimer = 0;
    g.vantroxMk1Hp(0) = 0;
    const float inFlight = g.vantroxMk1BoltX(0, 1);
    UpdateVantroxMk1Volleys(9000, 4000, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(1, 0), -100);
    EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(0, 1), inFlight - 400);
}

// Where a bolt is stopped by what the player's side puts in its way.
struct StopCase {
    const char* name;
    int16_t kind;
    int16_t deathTimer;
    int16_t respawn;
    Flag game;
    float dx;  // the bolt's x from the player's
    bool stopped;
    int16_t deathAfter;
    bool shutter = false;   // a shutter block stands on the bolt's way
    bool ball = false;      // a fortress ball flies there
    bool crab = false;      // a crab's core stands there
    bool part = false;      // a point of MIREDOX's cover or HEXAVOND's spokes lies there
};

class MedleyStopTest : public MedleyTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(MedleyStopTest, BoltStopsAtTheFirstBlockerInOrder) {
    const StopCase& c = GetParam();
    g.gameActive = c.game;
    g.playerKind = c.kind;
    g.playerX = 3000;
    g.playerY = 4000;
    g.playerDeathTimer = c.deathTimer;
    g.respawnTimer = c.respawn;
    g.nexShield = 1;
    g.brummokEyeCycle = 100;
    g.vantroxTransform = 40;
    FirstBossAt(9000, 4000);
    g.vantroxMk1Hp(0) = 0;  // no new volley
    const float x = 3000 + c.dx;
    g.vantroxMk1BoltX(0, 0) = x + 400;  // it flies 400 to the left this frame
    g.vantroxMk1BoltY(0, 0) = 4000;
    g.vantroxMk1BoltSpeed = 400;
    if (c.shutter) {
        g.shutterActive = kTrue;
        g.shutterLevel = 0;
        g.shutterX(0) = x;
        g.shutterBaseY(0) = 4000 - 1;  // its first floor block centred on the bolt
        g.shutterFloorSegments(0) = 1;
        g.shutterX(1) = -100000;  // the other column waits off screen
    }
    if (c.ball) {
        g.blueBallActive = kTrue;
        g.ballBounces(0) = 1;
        g.ballX(0) = x;
        g.ballY(0) = 4000;
    }
    if (c.part) {
        for (int i = 0; i < g.miredoxRays.size(); i++) g.miredoxRays(i) = ChainSegment{0, 0, -100000, -100000};
        for (int i = 0; i < g.hexavondSpokes.size(); i++) g.hexavondSpokes(i) = ChainSegment{0, 0, -100000, -100000};
        g.miredoxRayPoints = 2;
        g.miredoxRays(3) = ChainSegment{x, 4000, x, 4000};  // ray 1's outer point
        g.hexavondSpokePoints = 1;
        g.hexavondSpokes(0) = ChainSegment{x, 4000, x, 4000};
    }
    if (c.crab) {
        g.crabActive = kTrue;
        g.crabSlotMax = 0;
        g.crabHp(0) = 10;
        g.crabX(0) = x;
        g.crabSpeed(0) = 0;
        g.crabY(0) = 4000;
        g.crabBob(0) = 0;
    }
    UpdateVantroxMk1Volleys(9000, 4000, kFalse, kTrue, kTrue);
    if (c.crab) {
        EXPECT_EQ(g.crabHp(0), 6);  // the bolt's 4 on the crab's core
    }
    if (c.stopped)
        EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(0, 0), Park());
    else
        EXPECT_FLOAT_EQ(g.vantroxMk1BoltX(0, 0), x);
    EXPECT_EQ(g.playerDeathTimer, c.deathAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, MedleyStopTest,
    ::testing::Values(StopCase{"NexShieldStopsBeforeTheBody", 1, -1, 0, kTrue, 1000, true, -1},
                      StopCase{"DeadNexShieldLetsItPass", 1, 3, 0, kTrue, 1000, false, 3},
                      StopCase{"BodyIsHit", 0, -1, 0, kTrue, 100, true, 0},
                      StopCase{"ShutterStopsBeforeTheBody", 0, -1, 0, kTrue, 100, true, -1, true, false},
                      StopCase{"FortressStopsBeforeTheBody", 0, -1, 0, kTrue, 100, true, -1, false, true},
                      StopCase{"CrabStopsBeforeTheBody", 0, -1, 0, kTrue, 100, true, -1, false, false, true},
                      StopCase{"MiredoxCoverStopsBeforeTheBody", 4, -1, 0, kTrue, 100, true, -1, false, false, false,
                               true},
                      StopCase{"HexavondSpokesStopBeforeTheBody", 8, -1, 0, kTrue, 100, true, -1, false, false, false,
                               true},
                      StopCase{"DeadHexavondSpokesLetItPass", 8, 3, 0, kTrue, 100, false, 3, false, false, false, true},
                      StopCase{"BodyEdgeIsOutside", 0, -1, 0, kTrue, 240, false, -1},
                      StopCase{"RespawnProtectionLetsItPass", 0, -1, 5, kTrue, 100, false, -1},
                      StopCase{"BrummokWithItsEyeClosedLetsItPass", 3, -1, 0, kTrue, 100, false, -1},
                      StopCase{"OnTheTitleItVanishesWithoutAKill", 0, -1, 0, kFalse, 100, true, -1}),
    [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.name); });

TEST_F(MedleyTest, SecondBossOpensBothArmsTogetherAndALoneArmMovesTwiceAsFast) {
    SecondBossAt(g.fieldWidth * 3 / 4, 4000);
    g.vantroxMk2State = 2;
    g.playerX = 2000;
    g.playerY = 4000;
    g.laserState(11) = 0;
    g.medleyBossTimer = 0;
    int frames = 0;
    while (g.vantroxMk2ArmStep(0) < 3 && frames < 100) {
        UpdateVantroxMk2();
        frames++;
    }
    EXPECT_EQ(frames, 19);  // + 2 a frame until past 36
    EXPECT_EQ(g.vantroxMk2ArmStep(1), g.vantroxMk2ArmStep(0));
    // A whole cycle: 13 frames unfolding, 8 held, 12 folding, both arms in step.
    std::vector<int16_t> steps;
    for (int i = 0; i < 33; i++) {
        UpdateVantroxMk2();
        steps.push_back(g.vantroxMk2ArmStep(0));
        EXPECT_EQ(g.vantroxMk2ArmStep(1), g.vantroxMk2ArmStep(0));
        EXPECT_LE(g.vantroxMk2MiddleFrame(0), 2);  // the pose keeps the frame within the pictures
        EXPECT_LE(g.vantroxMk2SegmentFrame(0), 3);
        if (i == 11) {  // the opener's own frame took the first step
            EXPECT_EQ(steps.back(), 29);
            EXPECT_EQ(g.vantroxMk2SegmentFrame(0), 3);
            EXPECT_EQ(g.vantroxMk2MiddleFrame(0), 2);
        }
        if (i == 19) {
            EXPECT_EQ(steps.back(), 28);
        }
    }
    EXPECT_EQ(steps.back(), 2);
    EXPECT_EQ(g.vantroxMk2SegmentFrame(0), 0);

    // Next cycle, the upper core dies mid-way: its arm freezes, the other steps by 2.
    for (int i = 0; i < 30 && g.vantroxMk2ArmStep(0) < 7; i++) UpdateVantroxMk2();
    ASSERT_EQ(g.vantroxMk2ArmStep(0), 7);
    g.vantroxMk2Hp(0) = 0;
    const float clawX = g.vantroxMk2ArmClawDx(0);
    for (int i = 0; i < 3; i++) UpdateVantroxMk2();
    EXPECT_EQ(g.vantroxMk2ArmStep(0), 7);
    EXPECT_FLOAT_EQ(g.vantroxMk2ArmClawDx(0), clawX);
    EXPECT_EQ(g.vantroxMk2ArmStep(1), 13);
}

TEST_F(MedleyTest, SecondBossGoesToAQuarterWhileThePlayerIsBehindIt) {
    SecondBossAt(g.fieldWidth * 3 / 4, 4000);
    g.vantroxMk2State = 2;
    g.playerX = g.fieldWidth - 500;
    UpdateVantroxMk2();
    EXPECT_EQ(g.vantroxMk2State, 3);
    EXPECT_FLOAT_EQ(g.vantroxMk2X, g.fieldWidth * 3 / 4);  // no move on the turn
    UpdateVantroxMk2();
    EXPECT_FLOAT_EQ(g.vantroxMk2X, g.fieldWidth * 3 / 4 - 120);
    g.hatchState = 3;
    for (int i = 0; i < 100; i++) UpdateVantroxMk2();
    EXPECT_NEAR(g.vantroxMk2X, g.fieldWidth / 4, 120);
    EXPECT_EQ(g.hatchState, 4);
    g.playerX = 2000;
    UpdateVantroxMk2();
    EXPECT_EQ(g.vantroxMk2State, 2);
}

TEST_F(MedleyTest, SecondBossPlatesWidenTheCoreBoxAndTheDeathRunsArmsThenBody) {
    SecondBossAt(6000, 4000);
    // Folded, the claws lie in front of the cores; open, they are clear of them.
    EXPECT_EQ(HitTestVantroxMk2(6000 - 600, 4000 - 420, 1), kTrue);
    EXPECT_EQ(g.vantroxMk2Hp(0), g.medleyBossMaxHp);
    g.vantroxMk2ArmStep(0) = g.vantroxMk2ArmStep(1) = 30;
    UpdateVantroxMk2();
    g.vantroxMk2X = 6000;
    g.vantroxMk2Y = 4000;
    const int32_t max = g.medleyBossMaxHp;
    EXPECT_EQ(HitTestVantroxMk2(6000 - 600, 4000 - 420, 1), kTrue);
    EXPECT_EQ(g.vantroxMk2Hp(0), max - 1);
    g.vantroxMk2Hp(0) = max / 2;
    EXPECT_EQ(HitTestVantroxMk2(6000 - 600, 4000 - 420, 1), kFalse);
    EXPECT_EQ(HitTestVantroxMk2(6000 - 200, 4000 - 420, 1), kTrue);
    EXPECT_EQ(HitTestVantroxMk2(6000 - 200, 4000 + 420, 1), kTrue);  // the lower core
    EXPECT_EQ(g.vantroxMk2Hp(1), max - 1);

    // Core 0 waits at -3 while core 1 still stands.
    g.vantroxMk2Hp(0) = 0;
    g.vantroxMk2Hp(1) = 10;
    for (g.gameClock = 200; g.gameClock < 220; g.gameClock++) DrawVantroxMk2();
    EXPECT_EQ(g.vantroxMk2Hp(0), -3);
    g.vantroxMk2Hp(1) = 0;
    std::vector<int32_t> core0;
    for (g.gameClock = 220; g.gameClock < 252 && g.medleyStage == 3; g.gameClock++) {
        DrawVantroxMk2();
        core0.push_back(g.vantroxMk2Hp(0));
    }
    EXPECT_EQ(g.vantroxMk2Hp(1), -3);
    EXPECT_EQ(core0.back(), -11);
    EXPECT_EQ(g.medleyStage, 4);  // the hatch had long gone
}

TEST_F(MedleyTest, SecondBossSpreadFiresFromBothSidesWhileAnArmIsOpen) {
    SecondBossAt(9000, 4000);
    g.playerX = 1000;
    g.playerY = 8500;
    g.vantroxMk2ArmStep(0) = 30;  // only the upper arm is open
    g.vantroxMk2Hp(1) = 0;         // the lower side gives only its bolt 0
    UpdateVantroxMk2Volleys(9000, 4000, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk2BoltX(0, 0), 9000 - 1860);
    EXPECT_FLOAT_EQ(g.vantroxMk2BoltY(6, 0), 4000 - 1980);
    EXPECT_FLOAT_EQ(g.vantroxMk2BoltX(7, 0), 9000 - 1860);
    EXPECT_FLOAT_EQ(g.vantroxMk2BoltY(7, 0), 4000 + 110);
    EXPECT_FLOAT_EQ(g.vantroxMk2BoltX(8, 0), Park());
    // The pair volley waits for a folded arm on a living side.
    g.vantroxMk2ArmStep(0) = 0;
    g.medleyBossTimer = 0;
    UpdateVantroxMk2Volleys(9000, 4000, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk2BoltX(0, 1), 9000 - 1800);
    EXPECT_FLOAT_EQ(g.vantroxMk2BoltX(1, 1), 9000 - 900);
    EXPECT_FLOAT_EQ(g.vantroxMk2BoltY(1, 1), 4000 - 860);
    EXPECT_FLOAT_EQ(g.vantroxMk2BoltX(8, 1), 9000 - 1800);
    EXPECT_FLOAT_EQ(g.vantroxMk2BoltX(9, 1), Park());  // the dead side's odd bolts stay
    EXPECT_FLOAT_EQ(g.vantroxMk2BoltX(0, 2), Park());
}

}  // namespace

namespace {

// A played round: the ship keeps level with the first boss's core, its
// weapons on, until the boss is down; then with the second boss's cores.
TEST_F(MedleyTest, APlayedRoundBeatsTheFirstTwoBosses) {
    g.weapon1Type = 2;  // shots
    g.weapon1On = kTrue;
    g.weapon2On = kTrue;
    int frames = 0;
    int deaths = 0;
    bool killed = false;
    while (g.medleyStage < 2 && frames < 3000 && !g.roundOver) {
        const float y = g.medleyStage == 1 ? g.vantroxMk1Y : g.fieldHeight / 2;
        PointAt(2500, y);
        Frames(1);
        frames++;
        if (g.playerDeathTimer == 0) deaths++;
        if (g.medleyStage == 1 && g.vantroxMk1Hp(0) <= 0) killed = true;
    }
    EXPECT_TRUE(killed);
    ASSERT_EQ(g.medleyStage, 2) << frames << " frames, " << deaths << " deaths";
    Frames(1);
    EXPECT_EQ(g.hatchState, 1);  // the second intro has started the hatch
    EXPECT_EQ(g.progressCount, 27);
    EXPECT_EQ(g.wantedMusicTrack, 6);

    // The second boss: level with whichever core still lives.
    bool upperDown = false, lowerDown = false;
    while (g.medleyStage < 4 && frames < 2900 && !g.roundOver) {
        g.respawnTimer = 2;  // kept protected: the boss is measured here, not the dodging
        float y = g.fieldHeight / 2;
        // The boss keeps its centre on the ship's height, its cores 420 above
        // and below: the ship sweeps up and down faster than it can follow.
        const int phase = frames % 160;
        y = 2500 + 50.0f * static_cast<float>(phase < 80 ? phase : 160 - phase);
        PointAt(2500, y);
        Frames(1);
        frames++;
        if (g.medleyStage == 3) {
            upperDown = upperDown || g.vantroxMk2Hp(0) <= 0;
            lowerDown = lowerDown || g.vantroxMk2Hp(1) <= 0;
        }
    }
    EXPECT_TRUE(upperDown && lowerDown);
    ASSERT_EQ(g.medleyStage, 4) << frames << " frames";
    Frames(1);
    EXPECT_EQ(g.progressCount, 28);  // LEFT: 2
    EXPECT_EQ(g.wantedMusicTrack, 9);
}

// The whole medley as a player flies it with ARVELIN's laser and missiles:
// each boss through the hatch in turn, the ship aimed at one live core at a
// time and kept protected (the bosses are measured here, not the dodging).
TEST_F(MedleyTest, APlayedRoundTakesAllFourBossesToTheResult) {
    ASSERT_EQ(g.playerKind, 0);
    g.weapon1On = kTrue;
    g.weapon2On = kTrue;
    int chosen = 0;
    bool recentring = false;
    // The ship's height for a boss centred at by with these core heights: the
    // chosen core while it lives and lies well inside the field; the middle,
    // to draw the boss back, when no core does. The bosses follow the ship.
    auto aim = [&](const float* ys, const int32_t* hp, int n, float by) {
        const float H = g.fieldHeight;
        if (recentring && std::fabs(by - H / 2) > 600) return H / 2;
        recentring = false;
        const int from = hp[0] > 0 || hp[1] > 0 ? 0 : 2;  // the third boss's centre hides behind its nose
        auto ok = [&](int c) { return c >= from && hp[c] > 0 && ys[c] > 900 && ys[c] < H - 900; };
        for (int c = from; c < n && !ok(chosen); c++)
            if (ok(c)) chosen = c;
        if (ok(chosen)) return ys[chosen];
        recentring = true;
        return H / 2;
    };
    std::vector<int> stages{g.medleyStage};
    int frames = 0;
    bool zigzag = false, volley3 = false, laser3 = false;
    while (!g.roundOver && frames < 3200) {
        g.respawnTimer = 2;
        float y = g.fieldHeight / 2;
        if (g.medleyStage == 1) {
            y = g.vantroxMk1Y;
        } else if (g.medleyStage == 3) {
            const int phase = frames % 160;  // a sweep past both cores
            y = 2500 + 50.0f * static_cast<float>(phase < 80 ? phase : 160 - phase);
        } else if (g.medleyStage == 5) {
            const float by = g.vantroxMk3Y;
            const float ys[3] = {by - 360, by + 360, by};
            y = aim(ys, g.vantroxMk3Hp.v, 3, by);
        } else if (g.medleyStage == 7) {
            const float by = g.vantroxMk4Y, dy = g.vantroxMk4SideDy;
            const float ys[4] = {by - 380, by + 390, by + dy - 50, by - dy + 60};
            y = aim(ys, g.vantroxMk4Hp.v, 4, by);
        }
        PointAt(2500, y);
        Frames(1);
        frames++;
        if (g.medleyStage != stages.back()) stages.push_back(g.medleyStage);
        if (g.medleyStage == 5) {
            for (int r = 0; r < 8; r++) {
                zigzag = zigzag || (g.vantroxMk3ZigzagX(0, r) > 0 && g.vantroxMk3ZigzagX(0, r) < g.fieldWidth);
                volley3 = volley3 || (g.vantroxMk3BoltX(0, r) > 0 && g.vantroxMk3BoltX(0, r) < g.fieldWidth);
            }
            laser3 = laser3 || g.laserState(11) == 1;
        }
    }
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << frames << " frames";
    EXPECT_TRUE(zigzag && volley3 && laser3);
    ASSERT_EQ(g.roundOver, kTrue);
    EXPECT_LE(g.gameClock, 4000);  // cleared within the round's time
    EXPECT_EQ(g.progressCount, 30);
    EXPECT_EQ(g.missCount, 0);
    ShowResultScreen();
    EXPECT_EQ(g.resultText, "NO MISS CLEAR! BONUS +10000 ");
    EXPECT_EQ(g.lumidraxUnlocked, 1);
}

}  // namespace
