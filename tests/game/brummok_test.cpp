// BRUMMOK: the eye's cycle, the tentacles' steering, turn and layout, the
// grinding damage and the tip shots, for the player and the opponent.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/characters.h"
#include "core/vbmath.h"
#include "harness.h"
#include "platform/window.h"
#include "stages/stages.h"

namespace {

// Passed to Form1_KeyDown as the key code; each press flips weapon2On, and the press that switches
// it on also sets the eye's open time to 80.
constexpr int16_t kKeyA = 65;

class BrummokTest : public GameHarness {
protected:
    // The values written after ResetRound replace what it left, so their order matters. A
    // playerDeathTimer of -1 means alive; 0 or more means dying, a state several tests set to lay
    // the tentacles out without steering them. Zero HP in all nine dragon slots means a test has
    // only the targets it places itself.
    void SetUp() override {
        GameHarness::SetUp();
        g.playerKind = 3;
        ResetRound();
        g.gameActive = kTrue;
        g.hatchState = -1;
        g.playerX = 4000;
        g.playerY = 4000;
        g.playerDeathTimer = -1;
        g.respawnTimer = 0;
        g.weapon1On = kFalse;
        g.weapon2On = kFalse;
        for (int k = 0; k <= 8; k++) g.dragonHp(k) = 0;
    }
    // Makes character 3 the rival: the player becomes kind 0, and the boss rush order names 3 at
    // the current index. Calls made after this pass kFalse as their side argument.
    static void Opponent(int16_t level) {
        g.bossRushActive = kTrue;
        g.playerKind = 0;
        g.bossRushIndex = 0;
        g.bossRushOrder(0) = 3;
        g.rivalHp = 16;
        g.brummokLevel = level;
    }
    // A dragon whose head is at (x, y) and whose body lies far away.
    static void PlaceHead(int k, float x, float y, int16_t hp) {
        g.dragonHp(k) = hp;
        for (int n = 0; n <= 101; n++) {
            // Only point 0, the head, is within reach. The other 101 points lie at -50000, so any
            // HP lost must come from a hit on the head, and no body point can stop a shot first.
            g.dragonX(n, k) = n == 0 ? x : -50000.0f;
            g.dragonY(n, k) = n == 0 ? y : -50000.0f;
        }
        // The last slot is only ever raised, so placing a dragon in a low slot does not cut off
        // one placed higher.
        if (g.lastDragonSlot < k) g.lastDragonSlot = static_cast<int16_t>(k);
    }
    // The eye has no update call of its own here: its cycle steps as part of drawing the
    // character, so one call stands for one frame.
    static void Eye(Flag weapon2) { DrawCharacterCore(g.playerX, g.playerY, kTrue, 3, weapon2); }
    // Keeps the order 0 then 1. Tentacle 0 can bring the cycle to 80 and tentacle 1 then already
    // counts in the same frame; swapped, tentacle 1 would join a frame later.
    static void BothTentacles() {
        UpdateBrummokTentacle(0, g.playerX, g.playerY, kTrue, kFalse);
        UpdateBrummokTentacle(1, g.playerX, g.playerY, kTrue, kFalse);
    }
};

// --- the eye cycle ---

struct EyeCase {
    const char* name;
    int16_t level;
    int openFrames;  // frames the cycle stands at 172 after the opening call
    int16_t restart;  // where the cycle drops after shutting
};

class EyeCycleTest : public BrummokTest, public ::testing::WithParamInterface<EyeCase> {};

// Walks one whole cycle from 160. Twelve calls open the eye to 172, it stands there for the
// level's open time, nine calls take it to 181, and one more drops it back. At level 0 that is 12
// + 80 + 9 + 1 = 102 calls, ending at 160. At level 4 it is 22 calls, but the drop goes to 80, so
// the tentacles have to count up to 160 again before the eye can reopen.
TEST_P(EyeCycleTest, OpensStaysOpenShutsAndCountsAgain) {
    const EyeCase& c = GetParam();
    g.brummokLevel = c.level;
    g.brummokEyeCycle = 160;
    for (int i = 1; i <= 12; i++) {
        Eye(kFalse);
        EXPECT_EQ(g.brummokEyeCycle, 160 + i);
        EXPECT_EQ(g.brummokEyeOpenTime, 0);
    }
    for (int i = 0; i < c.openFrames; i++) {
        Eye(kFalse);
        ASSERT_EQ(g.brummokEyeCycle, 172) << "frame " << i;
    }
    for (int i = 173; i <= 181; i++) {
        Eye(kFalse);
        EXPECT_EQ(g.brummokEyeCycle, i);
    }
    Eye(kFalse);
    EXPECT_EQ(g.brummokEyeCycle, c.restart);
}

INSTANTIATE_TEST_SUITE_P(Levels, EyeCycleTest,
                         ::testing::Values(EyeCase{"LevelZero", 0, 80, 160}, EyeCase{"LevelFour", 4, 0, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrummokTest, TheTentaclesCountTheCycleOneAFrameThenTwoUpTo160) {
    // Tentacle 1 does not count below 80, so 79 frames give exactly 79. The length stops growing
    // at 40, well before the 79 calls are over.
    for (int f = 1; f <= 79; f++) BothTentacles();
    EXPECT_EQ(g.brummokEyeCycle, 79);
    EXPECT_EQ(g.brummokTentacleLen(0), 40);
    EXPECT_EQ(g.brummokTentacleLen(1), 0);
    BothTentacles();  // tentacle 1 joins in as the cycle reaches 80
    EXPECT_EQ(g.brummokEyeCycle, 81);
    // Two counts a frame from 81 give 159 after 39 frames. In the fortieth, tentacle 0 reaches 160
    // and tentacle 1 must leave it there, since beyond 160 only the eye's own drawing moves the
    // cycle.
    for (int f = 1; f <= 40; f++) BothTentacles();
    EXPECT_EQ(g.brummokEyeCycle, 160);
    BothTentacles();
    EXPECT_EQ(g.brummokEyeCycle, 160);
    EXPECT_EQ(g.brummokTentacleLen(1), 40);
}

TEST_F(BrummokTest, WeaponTwoHoldsTheEyeOpenAndKeyAStopsItsClosing) {
    g.brummokEyeCycle = 172;
    g.brummokEyeOpenTime = 200;
    Eye(kTrue);  // weapon 2 on: the open time stands, but it is over the limit
    EXPECT_EQ(g.brummokEyeCycle, 173);
    Eye(kFalse);
    Eye(kFalse);
    EXPECT_EQ(g.brummokEyeCycle, 175);
    Form1_KeyDown(kKeyA, 0);  // weapon 2 on, and the open time back to 80
    EXPECT_EQ(g.weapon2On, kTrue);
    EXPECT_EQ(g.brummokEyeOpenTime, 80);
    // An open time of 80 is not yet over the limit, and weapon 2 keeps it from counting on. The
    // cycle therefore stands still at 175, in the middle of closing, and not just at 172.
    for (int i = 0; i < 50; i++) Eye(g.weapon2On);
    EXPECT_EQ(g.brummokEyeCycle, 175);
    Form1_KeyDown(kKeyA, 0);  // off again: the closing goes on from there
    Eye(g.weapon2On);
    EXPECT_EQ(g.brummokEyeCycle, 176);
}

TEST_F(BrummokTest, TheEyeNeitherStepsOnTheTitleNorWhileTheCharacterDies) {
    // 165 lies in the opening stretch, where each call would otherwise add one, so an unchanged
    // value shows that the gate held. The two conditions are tried one at a time.
    g.brummokEyeCycle = 165;
    g.gameActive = kFalse;
    Eye(kFalse);
    EXPECT_EQ(g.brummokEyeCycle, 165);
    g.gameActive = kTrue;
    g.playerDeathTimer = 2;
    Eye(kFalse);
    EXPECT_EQ(g.brummokEyeCycle, 165);
}

// --- steering and turning ---

struct TurnCase {
    const char* name;
    bool opponent;
    // The level scales the spin step: for the player's tentacle 0 it is 0.4 at level 0, 1.2 at
    // level 2 and 2 at level 4.
    int16_t level, tentacle;
    Flag weapon1;
    float angle, spin, steer;
    float wantSpin, wantAngle;
};

class TurnTest : public BrummokTest, public ::testing::WithParamInterface<TurnCase> {};

// The new spin is added to the angle and the sum is rounded, halves going to the even number: 300
// + 0.5 stays 300, but 301 + 0.5 becomes 302. Rounding the spin alone would give 301 there. The
// result wraps into the circle, as 1 - 4 = -3 becomes 357.
TEST_P(TurnTest, SpinStepsAndTheAngleTurnsByTheRoundedSpin) {
    const TurnCase& c = GetParam();
    if (c.opponent) Opponent(c.level);
    g.brummokLevel = c.level;
    g.weapon1On = c.weapon1;
    // 100 is past 80, so tentacle 1 is active too, and still short of the eye's opening.
    g.brummokEyeCycle = 100;
    const int p = c.tentacle;
    g.brummokTentacleAngle(p) = c.angle;
    g.brummokTentacleSpin(p) = c.spin;
    g.brummokTentacleSteer(p) = c.steer;
    UpdateBrummokTentacle(static_cast<int16_t>(p), 6000, 4000, ToFlag(!c.opponent), kFalse);
    EXPECT_NEAR(g.brummokTentacleSpin(p), c.wantSpin, 1e-5);
    EXPECT_EQ(g.brummokTentacleAngle(p), c.wantAngle);
    EXPECT_NEAR(g.brummokSpinCopy(p), c.wantSpin, 1e-5);
    // Each tentacle owns ten curl entries, the root at 10 * p. The update puts -4 times the new
    // spin into the root and shifts the curls in the same call, so the value is found at joint 1:
    // a spin of 0.4 leaves -1.6 there.
    EXPECT_NEAR(g.brummokTentacleCurl(10 * p + 1), -4 * c.wantSpin, 1e-4);  // the root's bend has moved on
}

// The limit is checked before the step, not after it: 2.5 is still under it, so the full 1.2 is
// added and 3.7 stands. The opponent's spin runs against the sign of its steer, hence a steer of
// -3 with positive spins. Its step is 0.5 for tentacle 0 at level 4, but only 0.05 for tentacle 1
// at level 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnTest,
    ::testing::Values(
        TurnCase{"WeaponOneOnSpinsUpUnderHalfADegree", false, 0, 0, kTrue, 300, 0, 0, 0.4f, 300},
        TurnCase{"WeaponOneOffSpinsDown", false, 0, 0, kFalse, 300, 0, 0, -0.4f, 300},
        TurnCase{"OverHalfADegreeTurns", false, 0, 0, kTrue, 300, 0.4f, 0, 0.8f, 301},
        TurnCase{"WrapsBelowZero", false, 4, 0, kFalse, 1, -2, 0, -4, 357},
        TurnCase{"AtTheLimitTheSpinSitsOnIt", false, 4, 1, kTrue, 10, 6, 0, 6, 16},
        TurnCase{"SpinPassesItsLimitByPartOfAStep", false, 2, 0, kTrue, 10, 2.5f, 0, 3.7f, 14},
        TurnCase{"OpponentHalfDegreeRoundsToEvenDown", true, 4, 0, kFalse, 300, 0, -3, 0.5f, 300},
        TurnCase{"OpponentHalfDegreeRoundsToEvenUp", true, 4, 0, kFalse, 301, 0, -3, 0.5f, 302},
        TurnCase{"OpponentLevelZeroTentacleOneStep", true, 0, 1, kFalse, 200, 0, -3, 0.05f, 200}),
    [](const auto& info) { return std::string(info.param.name); });

// The opponent compares its two probes by |dx| + |dy|: here the straight-line
// distance would pick the other sense.
TEST_F(BrummokTest, TheOpponentSteersByManhattanDistance) {
    Opponent(0);
    g.brummokEyeCycle = 100;
    g.brummokTentacleAngle(0) = 20;
    g.brummokTentacleLen(0) = 40;
    // The opponent is mirrored: its shown points lie 1080 to the right of the stored ones, where
    // the player's lie 1080 to the left. The 330 downward is the same for both.
    g.brummokTentacleSegments(9).startX = 5000 - 1080;  // shown at (5000, 4000)
    g.brummokTentacleSegments(9).startY = 4000 - 330;
    g.playerX = 4000;
    g.playerY = 4000;
    UpdateBrummokTentacle(0, 9000, 4000, kFalse, kFalse);
    EXPECT_FLOAT_EQ(g.brummokTentacleSteer(0), 0.5f);
    EXPECT_NEAR(g.brummokTentacleSpin(0), -0.1f, 1e-6);
    // The steer saturates at (level + 1)(p + 1).
    g.brummokTentacleSteer(0) = 1.2f;
    // The first call laid the tentacle out again and overwrote this segment, so the start has to
    // be restored for the same probe to win. The steer then moves up from 1.2 by another 0.5, and
    // the cap (0 + 1)(0 + 1) = 1 cuts it back.
    g.brummokTentacleSegments(9).startX = 5000 - 1080;
    g.brummokTentacleSegments(9).startY = 4000 - 330;
    g.brummokTentacleAngle(0) = 20;
    UpdateBrummokTentacle(0, 9000, 4000, kFalse, kFalse);
    EXPECT_FLOAT_EQ(g.brummokTentacleSteer(0), 1.0f);
}

// --- layout and hits ---

TEST_F(BrummokTest, TheLayoutBendsEachJointByItsTravellingCurl) {
    g.playerDeathTimer = 0;  // dying: laid out and drawn, but no steering
    g.brummokTentacleAngle(0) = 30;
    g.brummokTentacleLen(0) = 40;
    for (int j = 0; j <= 9; j++) g.brummokTentacleCurl(j) = 0;
    g.brummokTentacleCurl(0) = 2;
    g.brummokTentacleCurl(3) = -1;
    UpdateBrummokTentacle(0, 6000, 4000, kTrue, kFalse);
    // The curls moved one joint toward the claw: joint 1 has 2, joint 4 has -1.
    EXPECT_EQ(g.brummokTentacleCurl(1), 2);
    EXPECT_EQ(g.brummokTentacleCurl(4), -1);
    EXPECT_EQ(g.brummokTentacleCurl(3), 0);
    float x = 6000, y = 4000;
    for (int q = 0; q <= 9; q++) {
        const float bend = q == 0 ? 0 : static_cast<float>(q) * g.brummokTentacleCurl(q);
        const double r = (30 - bend) * 3.14159 / 180;
        const ChainSegment& s = g.brummokTentacleSegments(q);
        EXPECT_NEAR(s.startX, x, 0.05) << q;
        EXPECT_NEAR(s.startY, y, 0.05) << q;
        // At the full length of 40 a segment measures 400 twips, so ten of them give the reach of
        // 4000 that other tests rely on.
        x += static_cast<float>(400 * std::cos(r));
        y += static_cast<float>(400 * std::sin(r));
        EXPECT_NEAR(s.endX, x, 0.1) << q;
        EXPECT_NEAR(s.endY, y, 0.1) << q;
    }
    EXPECT_EQ(g.brummokTentacleAngle(0), 30);
}

TEST_F(BrummokTest, TentacleOneIsLaidOutAndHitOnlyFromCycle80) {
    g.brummokTentacleLen(1) = 40;
    g.brummokEyeCycle = 79;
    UpdateBrummokTentacle(1, 6000, 4000, kTrue, kFalse);
    // Segments 10 to 19 belong to tentacle 1, the last being its claw. Still zero means the call
    // returned without laying anything out.
    EXPECT_EQ(g.brummokTentacleSegments(19).endX, 0);
    EXPECT_EQ(g.brummokEyeCycle, 79);  // no count either
    g.brummokEyeCycle = 80;
    UpdateBrummokTentacle(1, 6000, 4000, kTrue, kFalse);
    const ChainSegment& claw = g.brummokTentacleSegments(19);
    EXPECT_NE(claw.endX, 0);
    EXPECT_EQ(g.brummokEyeCycle, 81);
    // The armour test looks at the shown point, 1080 behind and 330 below.
    EXPECT_TRUE(HitTestBrummokTentacles(claw.endX - 1080 + 200, claw.endY + 330 - 200, kTrue));
    // The offset (200, -200) above is about 283 away in a straight line and still hits, while 240
    // along x alone misses: the axes are compared separately, as a box and not a circle.
    EXPECT_FALSE(HitTestBrummokTentacles(claw.endX - 1080 + 240, claw.endY + 330, kTrue));
    // The segments keep their old layout when the cycle falls below 80, so the hit test must check
    // the cycle itself and cannot rely on the positions.
    g.brummokEyeCycle = 79;
    EXPECT_FALSE(HitTestBrummokTentacles(claw.endX - 1080, claw.endY + 330, kTrue));
}

struct ClawCase {
    const char* name;
    int16_t level, cycle;
    int16_t damage;  // to a head touching the claw and the joint before it
};

class ClawDamageTest : public BrummokTest, public ::testing::WithParamInterface<ClawCase> {};

// The claw deals 8 * (level + 1) and the joint before it 2 when the cycle is exactly 172; one step
// to either side halves both. Level 4 gives 40 + 2 open and 20 + 1 at 171.
TEST_P(ClawDamageTest, TheClawGrindsHardestWithTheEyeFullyOpen) {
    const ClawCase& c = GetParam();
    g.brummokLevel = c.level;
    g.brummokEyeCycle = c.cycle;
    g.playerDeathTimer = 0;  // lay both tentacles out without steering
    g.brummokTentacleAngle(0) = 0;  // tentacle 0 straight to the right
    g.brummokTentacleAngle(1) = 0;  // tentacle 1 straight to the left
    g.brummokTentacleLen(0) = 40;
    g.brummokTentacleLen(1) = 40;
    UpdateBrummokTentacle(0, 3000, 4000, kTrue, kFalse);
    // Back to alive before the call under test; the death timer was 0 only so that tentacle 0
    // would keep its angle of 0.
    g.playerDeathTimer = -1;
    // The claw's shown end: 4000 twips ahead, less the shoulder.
    PlaceHead(0, 3000 + 4000 - 1080, 4000 + 330, 1000);
    // The call for tentacle 1 also deals the damage of tentacle 0, whose claw is the one touching
    // the head at (5920, 4330). Tentacle 0 is laid out before the head is placed, so the loss
    // comes from this single call.
    UpdateBrummokTentacle(1, 3000, 4000, kTrue, kFalse);
    EXPECT_EQ(1000 - g.dragonHp(0), c.damage);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClawDamageTest,
                         ::testing::Values(ClawCase{"LevelFourOpen", 4, 172, 40 + 2},
                                           ClawCase{"LevelFourOpening", 4, 171, 20 + 1},
                                           ClawCase{"LevelZeroOpen", 0, 172, 8 + 2},
                                           ClawCase{"LevelZeroClosing", 0, 173, 4 + 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrummokTest, TheOpponentsTentaclesKillThePlayerOnlyInAGame) {
    Opponent(0);
    g.brummokEyeCycle = 100;
    g.brummokTentacleLen(0) = 40;
    UpdateBrummokTentacle(0, 9000, 4000, kFalse, kFalse);
    const ChainSegment& claw = g.brummokTentacleSegments(9);
    // 100 twips off the shown claw on both axes. The reference stays valid for both calls below,
    // because tentacle 1's update does not lay out tentacle 0 again.
    g.playerX = claw.endX + 1080 + 100;
    g.playerY = claw.endY + 330 - 100;
    g.gameActive = kFalse;
    UpdateBrummokTentacle(1, 9000, 4000, kFalse, kFalse);
    EXPECT_EQ(g.playerDeathTimer, -1);
    g.gameActive = kTrue;
    UpdateBrummokTentacle(1, 9000, 4000, kFalse, kFalse);
    // 0 is the first value of the death count, so it shows that the player has just been killed.
    EXPECT_EQ(g.playerDeathTimer, 0);
}

// --- tip shots ---

TEST_F(BrummokTest, TipShotsLeaveOneAFrameAlternatelyOnlyWithTheEyeOpen) {
    g.brummokLevel = 1;
    g.brummokEyeCycle = 100;
    g.brummokTentacleLen(0) = 40;
    g.brummokTentacleLen(1) = 40;
    g.playerDeathTimer = 0;  // laid out without steering
    // Has to run while the cycle is at least 80, or tentacle 1 would have no claw position to fire
    // from.
    BothTentacles();
    g.playerDeathTimer = -1;
    g.brummokEyeCycle = 171;
    UpdateBrummokTipShots(kTrue);
    EXPECT_GT(g.brummokTipShotX(0, 0), g.fieldWidth);  // still parked
    g.brummokEyeCycle = 172;
    UpdateBrummokTipShots(kTrue);
    const ChainSegment& claw0 = g.brummokTentacleSegments(9);
    // A new shot stands on the claw in the frame it leaves and first moves in the next one. The
    // first index is the slot, the second the tentacle.
    EXPECT_FLOAT_EQ(g.brummokTipShotX(0, 0), claw0.endX - 1080);
    EXPECT_FLOAT_EQ(g.brummokTipShotY(0, 0), claw0.endY + 330);
    // No target: straight to the right at 150.
    EXPECT_EQ(g.brummokTipShotVX(0, 0), 150);
    EXPECT_EQ(g.brummokTipShotVY(0, 0), 0);
    EXPECT_GT(g.brummokTipShotX(0, 1), g.fieldWidth);
    UpdateBrummokTipShots(kTrue);
    EXPECT_FLOAT_EQ(g.brummokTipShotX(0, 0), claw0.endX - 1080 + 150);  // moved
    EXPECT_FLOAT_EQ(g.brummokTipShotX(0, 1), g.brummokTentacleSegments(19).endX - 1080);  // launched
    UpdateBrummokTipShots(kTrue);
    EXPECT_LT(g.brummokTipShotX(1, 0), g.fieldWidth);  // slot 1 of tentacle 0
    EXPECT_GT(g.brummokTipShotX(1, 1), g.fieldWidth);
    // During the ending nothing more leaves.
    g.endingFrames = 50;
    UpdateBrummokTipShots(kTrue);
    EXPECT_GT(g.brummokTipShotX(1, 1), g.fieldWidth);
}

TEST_F(BrummokTest, ATipShotCostsEightAndADragonsBodyStopsItWithin480) {
    g.brummokEyeCycle = 172;
    g.brummokTipShotX(0, 0) = 5000;
    g.brummokTipShotY(0, 0) = 4000;
    g.brummokTipShotVX(0, 0) = 150;
    g.brummokTipShotVY(0, 0) = 0;
    // The shot moves before it is tested, so the distance is measured from 5150: the head is 470
    // away, just inside 480.
    PlaceHead(0, 5150 + 470, 4000, 100);
    UpdateBrummokTipShots(kTrue);
    EXPECT_EQ(g.dragonHp(0), 92);
    EXPECT_GT(g.brummokTipShotX(0, 0), g.fieldWidth);
    // A body point 470 away parks the next shot without damage.
    g.brummokTipShotX(0, 1) = 5000;
    g.brummokTipShotY(0, 1) = 2000;
    g.brummokTipShotVX(0, 1) = 150;
    g.brummokTipShotVY(0, 1) = 0;
    // The head is 2000 twips lower and out of reach of this shot, so point 50 is all it can meet.
    g.dragonX(50, 0) = 5150;
    g.dragonY(50, 0) = 2000 + 470;
    g.brummokLevel = 0;
    // Below 172 nothing launches, so the slot cannot be filled again at once and the parked
    // position can be read.
    g.brummokEyeCycle = 100;
    UpdateBrummokTipShots(kTrue);
    EXPECT_EQ(g.dragonHp(0), 92);
    EXPECT_GT(g.brummokTipShotX(0, 1), g.fieldWidth);
}

// A lower level leaves shots in slots it no longer runs: they are parked,
// not left standing undrawn on the field.
TEST_F(BrummokTest, ALevelDropParksTheTipShotsAboveTheNewRange) {
    g.brummokLevel = 4;
    for (int i = 0; i <= 4; i++)
        for (int j = 0; j <= 1; j++) {
            g.brummokTipShotX(i, j) = 3000 + 500.0f * i;
            g.brummokTipShotY(i, j) = 2000 + 1000.0f * j;
            g.brummokTipShotVX(i, j) = 150;
            g.brummokTipShotVY(i, j) = 0;
        }
    g.brummokLevel = 1;
    UpdateBrummokTipShots(kTrue);
    for (int j = 0; j <= 1; j++) {
        EXPECT_FLOAT_EQ(g.brummokTipShotX(1, j), 3000 + 500 + 150) << j;  // still in range: it flies on
        for (int i = 2; i <= 4; i++) {
            EXPECT_FLOAT_EQ(g.brummokTipShotX(i, j), 2.0f * static_cast<float>(plat::ScreenWidth())) << i << j;
            EXPECT_FLOAT_EQ(g.brummokTipShotY(i, j), 2.0f * static_cast<float>(plat::ScreenHeight())) << i << j;
            EXPECT_EQ(g.brummokTipShotVX(i, j), 0) << i << j;
        }
    }
}

// A hit parks the shot: of two live crabs standing on one spot only the
// first is hit.
TEST_F(BrummokTest, ATipShotOverTwoCrabsHitsOnlyTheFirst) {
    g.crabActive = kTrue;
    g.crabSlotMax = 1;
    const float y = g.fieldHeight / 2;
    for (int16_t c = 0; c <= 1; c++) {
        g.crabHp(c) = -12;
        SpawnCrab(c);
        // Position, speed, bob and HP are set after SpawnCrab so that they replace its values;
        // with no speed and no bob both crabs stay on the same spot.
        g.crabX(c) = 6000;
        g.crabY(c) = y;
        g.crabSpeed(c) = 0;
        g.crabBob(c) = 0;
        g.crabHp(c) = 100;
    }
    // One step short of the crabs, as the move comes first: 5850 + 150 lands exactly on 6000.
    g.brummokTipShotX(0, 0) = 6000 - 150;
    g.brummokTipShotY(0, 0) = y;
    g.brummokTipShotVX(0, 0) = 150;
    g.brummokTipShotVY(0, 0) = 0;
    UpdateBrummokTipShots(kTrue);
    EXPECT_EQ(g.crabHp(0), 92);
    EXPECT_EQ(g.crabHp(1), 100);
    EXPECT_GT(g.brummokTipShotX(0, 0), g.fieldWidth);  // parked
}

TEST_F(BrummokTest, TheOpponentsTipShotsHeadForThePlayerAndKillIt) {
    Opponent(0);
    g.brummokEyeCycle = 172;
    g.brummokTentacleSegments(9).endX = 8000;
    g.brummokTentacleSegments(9).endY = 4000 - 330;  // shown at (9080, 4000)
    g.playerX = 4000;
    g.playerY = 4000;
    // The player is 5080 to the left at the same height, so the whole speed of 150 goes into x.
    UpdateBrummokTipShots(kFalse);
    EXPECT_FLOAT_EQ(g.brummokTipShotX(0, 0), 9080);
    EXPECT_FLOAT_EQ(g.brummokTipShotVX(0, 0), -150);
    EXPECT_FLOAT_EQ(g.brummokTipShotVY(0, 0), 0);
    // The shot closes in by 150 before the test, so it is 150 from the player when it kills.
    g.brummokTipShotX(0, 0) = g.playerX + 300;
    UpdateBrummokTipShots(kFalse);
    EXPECT_EQ(g.playerDeathTimer, 0);
}

// --- a played round ---

// Pixels of the tip shot's lime halo in the frame just drawn.
int LimePixels() {
    const plat::Surface& b = plat::BackBuffer();
    int n = 0;
    for (int y = 0; y < b.height; y++)
        for (int x = 0; x < b.width; x++) {
            const uint32_t c = b.Get(x, y);  // 0xBBGGRR
            const uint32_t r = c & 0xFF, gr = (c >> 8) & 0xFF, bl = (c >> 16) & 0xFF;
            if (gr > 0xD8 && r > 0x73 && r < 0xEB && bl < 0x73) n++;
        }
    return n;
}

TEST_F(BrummokTest, InAGameTheEyeOpensAfterAbout130FramesAndTheClawsFire) {
    SeedRandom(3);
    // Repeated after seeding, so that whatever the reset draws at random comes from the fixed
    // sequence.
    ResetRound();
    PointAt(6000, 4300);  // the claws reach 4000 twips: keep them on the field
    int openedAt = -1, most = 0;
    // Gives up after 200 frames, or stops once the opening frame and the five after it have been
    // looked at. The opening is due near frame 132: 80 frames to reach 81, 40 more to 160, then 12
    // steps of the eye. The bounds of 125 and 140 leave some room around that.
    for (int f = 1; f <= 200 && (openedAt < 0 || f < openedAt + 6); f++) {
        RunFrame();
        if (openedAt < 0 && g.brummokEyeCycle == 172) openedAt = f;
        // Keeps the best frame, because the number of shots in view changes from one frame to the
        // next.
        if (openedAt > 0) most = std::max(most, LimePixels());
    }
    EXPECT_GE(openedAt, 125);
    EXPECT_LE(openedAt, 140);
    EXPECT_GE(most, 20) << "no tip shot drawn after the eye opened";
    EXPECT_EQ(g.brummokTentacleLen(0), 40);
    EXPECT_EQ(g.brummokTentacleLen(1), 40);
}

}  // namespace
