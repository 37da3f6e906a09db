// The frame loop's own pieces: the frame wait, the slow-down factor, the
// fly-in, the round clock and the clear test.
#include "harness.h"
#include "platform/timer.h"

namespace {

// Checks the frame loop through the shared state g and a headless clock, so waits are measured in
// simulated milliseconds. A test plants values such as lastFrameEnd, g.respawnTimer or
// g.gameClock, calls WaitFrame, SlowDownFactor or RunFrame, and reads the same state back.
// Settings such as playerKind, playMode and extraOption go in before ResetRound, while timers and
// counters are planted after it.
class FrameWaitTest : public GameHarness {};

TEST_F(FrameWaitTest, FirstFrameIsNeverOnTimeAndStillSleepsOnce) {
    lastFrameEnd = 0;
    const uint32_t before = plat::TimeGetTime();
    int32_t ms = 60;
    EXPECT_EQ(WaitFrame(ms), 0);
    EXPECT_EQ(plat::TimeGetTime() - before, 10u);
}

TEST_F(FrameWaitTest, OnTimeFrameWaitsOutThePeriod) {
    int32_t ms = 60;
    WaitFrame(ms);
    const uint32_t end = lastFrameEnd;
    plat::HeadlessAdvanceClock(15);  // the frame's own work
    EXPECT_EQ(WaitFrame(ms), -1);
    // Sleeps come in 10 ms steps, so a frame can end up to one step past its deadline: 15 ms of
    // work and five sleeps make 65.
    EXPECT_GE(lastFrameEnd - end, 60u);
    EXPECT_LT(lastFrameEnd - end, 70u);
}

TEST_F(FrameWaitTest, SlowFrameSleepsOnceAndIsLate) {
    int32_t ms = 60;
    WaitFrame(ms);
    plat::HeadlessAdvanceClock(80);
    const uint32_t before = plat::TimeGetTime();
    EXPECT_EQ(WaitFrame(ms), 0);
    EXPECT_EQ(plat::TimeGetTime() - before, 10u);
}

TEST_F(FrameWaitTest, DeadlineAcrossTheTimerWrap) {
    plat::HeadlessSetClock(0xFFFFFFF0u);
    int32_t ms = 60;
    WaitFrame(ms);  // ends at 0xFFFFFFFA
    plat::HeadlessAdvanceClock(5);
    EXPECT_EQ(WaitFrame(ms), -1);
    EXPECT_LT(lastFrameEnd, 100u);  // waited the period past the wrap, not ~49 days
    // 0xFFFFFFFA + 60 wraps to 0x36. The work ends at 0xFFFFFFFF and six sleeps carry the clock to
    // 59, so a plain unsigned compare of the two times would go wrong here.
    EXPECT_GE(lastFrameEnd, 0x36u);
}

struct SlowCase {
    int16_t kind, deathTimer, factor;
};

class SlowFactorTest : public GameHarness, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(SlowFactorTest, FactorByCharacterAndDeathTimer) {
    const SlowCase& c = GetParam();
    g.playerKind = c.kind;
    g.playerDeathTimer = c.deathTimer;
    EXPECT_EQ(SlowDownFactor(), c.factor);
}

TEST_F(FrameWaitTest, DyingHexavondWaitsFourPeriods) {
    g.playerKind = 8;
    ResetRound();
    Frames(2);
    g.playerDeathTimer = 22;
    // The two frames before this leave a real frame end to measure from.
    const uint32_t before = lastFrameEnd;
    RunFrame();
    EXPECT_EQ(g.slowFactor, 4);
    // Factor 4 stretches the 60 ms period to 240.
    EXPECT_GE(lastFrameEnd - before, 240u);
}

// Kinds 8 and 1 are tried on both sides of their threshold (21 and 22, 4 and 5). A timer of -1
// means the ship is not dying, so the factor stays 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SlowFactorTest,
    ::testing::Values(SlowCase{0, 8, 1}, SlowCase{5, 8, 1}, SlowCase{6, 10, 1}, SlowCase{8, 21, 1},
                      SlowCase{8, 22, 4}, SlowCase{8, 28, 4}, SlowCase{1, 4, 1}, SlowCase{1, 5, 2},
                      SlowCase{2, 6, 3}, SlowCase{3, 8, 3}, SlowCase{4, 9, 4}, SlowCase{7, 11, 4},
                      SlowCase{9, 12, 1}, SlowCase{1, -1, 1}));

class FlyInTest : public GameHarness {};

TEST_F(FlyInTest, ShipEntersFromTheLeftInFiveSteps) {
    PointAt(6000, 3000);
    ResetRound();
    g.respawnTimer = 30;
    // The ship covers a fifth of the pointer's x per frame, 6000 / 5 = 1200, and then holds there.
    const float expected[] = {0, 1200, 2400, 3600, 4800, 6000, 6000};
    for (float x : expected) {
        RunFrame();
        EXPECT_FLOAT_EQ(g.playerX, x);
    }
}

TEST_F(FlyInTest, TrailTakesTheShipsXDuringTheFlyIn) {
    PointAt(6000, 3000);
    ResetRound();
    // Two steps into a fly-in that starts at 30, so x is 2 * 1200 = 2400.
    g.respawnTimer = 28;
    RunFrame();
    for (int i = 0; i <= 30; i++) EXPECT_FLOAT_EQ(g.trailX(i), 2400) << i;
}

TEST_F(FlyInTest, ExtraOptionHoldsRespawnProtection) {
    g.extraOption = kTrue;
    ResetRound();
    Frames(5);
    // A timer above 0 protects the ship, so holding it at 2 keeps the protection from running out.
    EXPECT_EQ(g.respawnTimer, 2);
}

class RoundClockTest : public GameHarness {};

TEST_F(RoundClockTest, TimeOverAt4001AndNoRespawnAfterIt) {
    g.gameActive = kTrue;
    ResetRound();
    g.gameClock = 4000;
    g.playerDeathTimer = 40;
    RunFrame();
    EXPECT_EQ(g.gameClock, 4001);
    EXPECT_EQ(g.roundOver, -1);
    // A fly-in starts at 30; the dying ship must not begin one in the frame that ends the round.
    EXPECT_NE(g.respawnTimer, 30);
}

TEST_F(RoundClockTest, TitleClockAlternates) {
    ResetRound();
    for (int i = 0; i < 5; i++) {
        RunFrame();
        // Without an active game the clock only flips between 1 and 0, far from the time limit.
        EXPECT_EQ(g.gameClock, (i + 1) % 2);
    }
}

struct ClearCase {
    int16_t lastSlot;
    int firstLive;  // first slot with a dragon, 9 for none
    int16_t progress;
    int16_t mode;
    bool clears;
};

class ClearTestTest : public GameHarness, public ::testing::WithParamInterface<ClearCase> {};

// A round clears when the slots below lastDragonSlot are empty, progress has reached 30 and the
// mode is not 4. The last slot itself may still hold a dragon: with lastSlot 2, one in slot 2 does
// not matter but one in slot 1 blocks the clear.
TEST_P(ClearTestTest, BoundaryAtLastDragonSlot) {
    const ClearCase& c = GetParam();
    g.gameActive = kTrue;
    g.playMode = c.mode;
    ResetRound();
    g.lastDragonSlot = c.lastSlot;
    // Here 128 marks a slot with a dragon and 3000 an empty one, so firstLive 9 leaves all nine
    // empty.
    for (int i = 0; i <= 8; i++) g.dragonSpeed(i) = i >= c.firstLive ? 128 : 3000;
    g.progressCount = c.progress;
    g.roundOver = 0;
    RunFrame();
    EXPECT_EQ(g.roundOver != 0, c.clears);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClearTestTest,
                         ::testing::Values(ClearCase{0, 0, 30, 0, true},    // slot 0 itself does not hold it
                                           ClearCase{2, 2, 30, 0, true},
                                           ClearCase{2, 1, 30, 0, false},
                                           ClearCase{2, 9, 29, 0, false},  // not enough kills
                                           ClearCase{2, 9, 30, 4, false},  // MEDLEY goes on
                                           ClearCase{8, 9, 31, 2, true}));

}  // namespace
