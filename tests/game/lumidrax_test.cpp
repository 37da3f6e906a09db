// LUMIDRAX: the opponent's flight and the attack cycle, the core that can be
// hurt only while fully open, the arms' hits, the shards and the twin
// lasers at each level, the reset, and a played round.
#include <cmath>

#include "characters/characters.h"
#include "harness.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "test_pictures.h"

namespace {

// Shared fixture of the suite. SetUp leaves a living player at (3000, 4000) flying kind 9, with no
// rush running. Tests of the opponent then call Opponent, which turns the same round into a rush.
// The state lives in the global g, so a test must plant its own values after these helpers have
// run.
class LumidraxTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        g.playerKind = 9;
        // The fields set below come after ResetRound, so the reset cannot overwrite them.
        ResetRound();
        g.gameActive = kTrue;
        g.playerX = 3000;
        g.playerY = 4000;
        // -1 stands for a living player here: the tests detect a kill by the timer going from -1
        // to 0.
        g.playerDeathTimer = -1;
        g.respawnTimer = 0;
        g.hatchState = -1;
        for (int k = 0; k <= 8; k++) g.dragonHp(k) = 0;  // no targets unless a test places one
        g.lastDragonSlot = 0;
    }
    // Puts a dragon of the given HP in slot k with its head, section 0, exactly at (x, y). The
    // loop writes section 0 as well, so the head's X has to be set after it.
    static void PlaceDragon(int k, float x, float y, int16_t hp) {
        g.dragonHp(k) = hp;
        for (int n = 0; n <= 96; n++) {
            g.dragonX(n, k) = x + 5000;  // the body trails far behind the head
            g.dragonY(n, k) = y;
        }
        g.dragonX(0, k) = x;
        // The last slot is only raised, so placing a dragon in a low slot does not cut off one
        // placed earlier in a higher slot.
        if (g.lastDragonSlot < k) g.lastDragonSlot = static_cast<int16_t>(k);
    }
    // The rush opponent of kind 9, placed and alive.
    static void Opponent(float x, float y) {
        g.bossRushActive = kTrue;
        g.playerKind = 0;
        g.bossRushIndex = 0;
        g.bossRushOrder(0) = 9;
        // Must be set before the reset, which derives the HP from it: 16 for no options, 48 for
        // two, 64 for three, that is 16 * (options + 1).
        g.optionCount = 0;
        ResetLumidrax(kFalse);
        // Position and state follow the reset because the reset writes them too. State 2 skips the
        // entry step of state 0, which would move the machine to the left edge.
        g.lumidraxX = x;
        g.lumidraxY = y;
        g.lumidraxMoveState = 2;
    }
    // The X where spent or unfired shots are parked, outside the field, so that a parked shot does
    // not count as flying.
    static float ParkX() { return 2.0f * static_cast<float>(plat::ScreenWidth()); }
    // Counts the laser pairs with at least one bolt strictly inside the field. Row 0 holds the
    // upper bolts and row 1 the lower ones. A pair that has lost one bolt still counts once.
    static int BusyPairs() {
        int n = 0;
        for (int i = 0; i <= 10; i++)
            if ((g.lumidraxLaserX(0, i) > 0 && g.lumidraxLaserX(0, i) < g.fieldWidth) ||
                (g.lumidraxLaserX(1, i) > 0 && g.lumidraxLaserX(1, i) < g.fieldWidth))
                n++;
        return n;
    }
};

// --- the opponent's movement ---

struct MoveCase {
    const char* name;
    int16_t state;
    float x;  // as an offset from three quarters of the width, or absolute when far left
    bool fromHoldLine;
    float playerX;
    int16_t hp, hatch;
    // The distance expected from a single call; negative values go left.
    float wantDx;
    int16_t wantState, wantHatch;
};

class MoveTest : public LumidraxTest, public ::testing::WithParamInterface<MoveCase> {};

// Runs one call of MoveLumidraxBoss from planted values and checks the step in X, the next state
// and the hatch.
TEST_P(MoveTest, StepsFromAKnownState) {
    const MoveCase& c = GetParam();
    const float hold = 3 * g.fieldWidth / 4;
    const float x0 = c.fromHoldLine ? hold + c.x : c.x;
    Opponent(x0, 4000);
    // State and HP are planted after Opponent, which has just set them to 2 and 16.
    g.lumidraxMoveState = c.state;
    g.lumidraxHp = c.hp;
    g.hatchState = c.hatch;
    g.playerX = c.playerX;
    g.playerY = 4000;  // in the dead zone: the vertical speed stays
    MoveLumidraxBoss();
    EXPECT_FLOAT_EQ(g.lumidraxX, x0 + c.wantDx);
    EXPECT_EQ(g.lumidraxMoveState, c.wantState);
    EXPECT_EQ(g.hatchState, c.wantHatch);
}

// The advance goes by 120 a call and the retreat by 60. At 60 past the hold line the machine
// stands still, while at 200 past it backs up to 80 past. The turn at 3030 changes the state from
// 1 to 2 without moving in that call. The hatch goes from 3 to 4 both on holding and on death.
INSTANTIATE_TEST_SUITE_P(
    Lumidrax, MoveTest,
    ::testing::Values(MoveCase{"EntersFromTheLeft", 2, -3840, false, 3000, 16, -1, 120, 2, -1},
                      MoveCase{"PassesTheHoldLineWhileThePlayerIsAhead", 2, 100, true, 11500, 16, -1, 120, 2, -1},
                      MoveCase{"HoldsAndReleasesTheHatchOnce", 2, 60, true, 3000, 16, 3, 0, 2, 4},
                      MoveCase{"BacksToTheHoldLine", 2, 200, true, 3000, 16, -1, -120, 2, -1},
                      MoveCase{"Retreats", 1, 6000, false, 3000, 16, -1, -60, 1, -1},
                      MoveCase{"TurnsAtAQuarter", 1, 3030, false, 3000, 16, -1, 0, 2, -1},
                      MoveCase{"DeadItStopsAndReleasesTheHatch", 2, -3000, false, 3000, 0, 3, 0, 2, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// State 0 discards the planted position (5000, 1000) and the hatch value 3, then goes to state 2
// within the same call.
TEST_F(LumidraxTest, TheFirstStepPlacesTheEntryAtTheLeftWithoutAHatch) {
    Opponent(5000, 1000);
    g.lumidraxMoveState = 0;
    g.hatchState = 3;
    MoveLumidraxBoss();
    EXPECT_EQ(g.hatchState, -1);
    EXPECT_EQ(g.lumidraxMoveState, 2);
    EXPECT_FLOAT_EQ(g.lumidraxX, -3840);
    EXPECT_FLOAT_EQ(g.lumidraxY, g.fieldHeight / 11 * 6);
    EXPECT_EQ(g.lumidraxCoreCharge, 0);
}

TEST_F(LumidraxTest, AtTheHoldLineItSteersTowardThePlayerAndRetreatsAfter360Frames) {
    const float hold = 3 * g.fieldWidth / 4;
    Opponent(hold + 60, 4000);
    g.playerY = 4000 - 481;  // just above the dead zone
    // One short of the limit: the first call still holds and steers, and the second one switches
    // to the retreat and clears the timer.
    g.lumidraxHoldTimer = 359;
    MoveLumidraxBoss();
    EXPECT_FLOAT_EQ(g.lumidraxSpeedY, 30);  // 60 dropped by one game pixel
    EXPECT_FLOAT_EQ(g.lumidraxY, 4030);
    EXPECT_EQ(g.lumidraxMoveState, 2);
    MoveLumidraxBoss();
    EXPECT_EQ(g.lumidraxMoveState, 1);
    EXPECT_EQ(g.lumidraxHoldTimer, 0);
    EXPECT_FLOAT_EQ(g.lumidraxSpeedY, 0);  // 30 - 30
    MoveLumidraxBoss();  // retreating: the speed is held to half a game pixel
    // Another drop of 30 from 0 would give -30, but the retreat limits it to -15.
    EXPECT_FLOAT_EQ(g.lumidraxSpeedY, -15);
    // After three calls X has changed by a single retreat step of 60: neither the holding call nor
    // the call that switched the state moved it sideways.
    EXPECT_FLOAT_EQ(g.lumidraxX, hold + 60 - 60);
}

// --- the attack cycle of both users ---

struct CycleCase {
    const char* name;
    bool rush;
    Flag weapon2;
    int16_t before, after;
};

class CycleTest : public LumidraxTest, public ::testing::WithParamInterface<CycleCase> {};

// A single call of DrawLumidraxBody advances the cycle, so drawing the body is also what drives
// the attack timing. The last argument tells the player's machine from the opponent's.
TEST_P(CycleTest, StepsOncePerBodyDrawing) {
    const CycleCase& c = GetParam();
    if (c.rush) Opponent(6000, 4000);
    g.weapon2On = c.weapon2;
    // Planted after Opponent, so its reset cannot disturb the starting step.
    g.lumidraxCycle = c.before;
    DrawLumidraxBody(c.rush ? g.lumidraxX : g.playerX, 4000, ToFlag(!c.rush));
    EXPECT_EQ(g.lumidraxCycle, c.after);
}

// The player's cycle wraps after 239, while the opponent's goes on to 319, which adds the steps
// 240 to 319. Weapon 2 lifts the player into that range: 100 becomes 261, and both 239 and 319
// lead to 280, so the end of the cycle loops back to 280 instead of 0.
INSTANTIATE_TEST_SUITE_P(Lumidrax, CycleTest,
                         ::testing::Values(CycleCase{"PlayerWraps", false, kFalse, 239, 0},
                                           CycleCase{"OpponentRunsTo319", true, kFalse, 239, 240},
                                           CycleCase{"OpponentWraps", true, kFalse, 319, 0},
                                           CycleCase{"Weapon2JumpsFromBelow", false, kTrue, 100, 261},
                                           CycleCase{"Weapon2EntersTheVolley", false, kTrue, 239, 280},
                                           CycleCase{"Weapon2Loops", false, kTrue, 319, 280}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the core ---

TEST_F(LumidraxTest, TheOpponentsCoreOpensOnEvenFramesRightOfAThird) {
    Opponent(g.fieldWidth / 2, 4000);
    // The clock runs from 1001 to 1067 and holds 33 even values, 1002 to 1066, so the charge
    // reaches 33. The even frame 1068 then brings it to 34, the fully open value.
    for (int i = 0; i < 67; i++) {
        g.gameClock = static_cast<int16_t>(1001 + i);
        DrawLumidraxBody(g.lumidraxX, g.lumidraxY, kFalse);
    }
    EXPECT_EQ(g.lumidraxCoreCharge, 33);
    g.gameClock = 1068;
    DrawLumidraxBody(g.lumidraxX, g.lumidraxY, kFalse);
    EXPECT_EQ(g.lumidraxCoreCharge, 34);

    g.lumidraxCoreCharge = 0;
    g.lumidraxX = g.fieldWidth / 3;  // not right of a third
    // An even clock value, so the position alone keeps the charge at 0.
    g.gameClock = 1000;
    DrawLumidraxBody(g.lumidraxX, g.lumidraxY, kFalse);
    EXPECT_EQ(g.lumidraxCoreCharge, 0);
}

TEST_F(LumidraxTest, OnlyTheFullyOpenCoreLosesHpAndNeverBelowZero) {
    Opponent(6000, 4000);
    // The spine covers the core's right part: the open strip lies left of it.
    const float cx = 6000 - 240, cy = 4000 + 10;
    g.lumidraxCoreCharge = 33;
    // The return value means that the shot was stopped, not that it did harm: at charge 33 the
    // core returns kTrue and keeps its 16 HP.
    EXPECT_EQ(HitTestLumidraxBody(cx, cy, 2), kTrue);
    EXPECT_EQ(g.lumidraxHp, 16);  // a spark only
    g.lumidraxCoreCharge = 34;
    EXPECT_EQ(HitTestLumidraxBody(6000 + 400, 4000 - 1000, 2), kTrue);  // armour: box 3
    EXPECT_EQ(g.lumidraxHp, 16);
    EXPECT_EQ(HitTestLumidraxBody(cx, cy, 0), kTrue);  // a probe changes nothing
    EXPECT_EQ(g.lumidraxHp, 16);
    EXPECT_EQ(HitTestLumidraxBody(cx, cy, 2), kTrue);
    EXPECT_EQ(g.lumidraxHp, 14);
    // 100 damage against the remaining 14 HP ends at 0, not at -86.
    EXPECT_EQ(HitTestLumidraxBody(cx, cy, 100), kTrue);
    EXPECT_EQ(g.lumidraxHp, 0);
    // A dead core has no box: the same point is now in no box at all.
    EXPECT_EQ(HitTestLumidraxBody(cx, cy, 2), kFalse);
}

TEST_F(LumidraxTest, TheCoreBoxReachesFurtherForEveryLitPegAndEdgesAreHalfOpen) {
    Opponent(6000, 4000);
    // Opponent has already reset with no options, so the count needs a second reset to take
    // effect, and the position must be set again after it.
    g.optionCount = 3;
    ResetLumidrax(kFalse);  // HP 64
    g.lumidraxX = 6000;
    g.lumidraxY = 4000;
    g.lumidraxCoreCharge = 34;
    EXPECT_EQ(HitTestLumidraxBody(6000 - 1000, 4010, 0), kTrue);  // four pegs: the box starts at X - 1020
    g.lumidraxHp = 33;                                             // peg 0 alone: X - 480
    EXPECT_EQ(HitTestLumidraxBody(6000 - 1000, 4010, 0), kFalse);
    // x = 5530 lies inside the shorter box that starts at 5520, and the damage of 1 shows that the
    // core itself was hit.
    EXPECT_EQ(HitTestLumidraxBody(6000 - 470, 4010, 1), kTrue);
    EXPECT_EQ(g.lumidraxHp, 32);
    // Left and upper edges are outside, right and lower edges inside.
    g.lumidraxHp = 33;
    // x = 5520 is the left edge itself and misses, 5521 hits. Likewise y = 2275 misses and 2276
    // hits at the top, while 5575 hits and 5576 misses at the bottom.
    EXPECT_EQ(HitTestLumidraxBody(6000 - 480, 4010, 0), kFalse);
    EXPECT_EQ(HitTestLumidraxBody(6000 - 479, 4010, 0), kTrue);
    EXPECT_EQ(HitTestLumidraxBody(6000, 4000 - 1725, 0), kFalse);
    EXPECT_EQ(HitTestLumidraxBody(6000, 4000 - 1724, 0), kTrue);
    EXPECT_EQ(HitTestLumidraxBody(6000 + 180, 4000 + 1575, 0), kTrue);
    EXPECT_EQ(HitTestLumidraxBody(6000 + 180, 4000 + 1576, 0), kFalse);
    // Out to the right of the field nothing is tested.
    g.lumidraxX = g.fieldWidth + 1;
    EXPECT_EQ(HitTestLumidraxBody(g.lumidraxX, 4010, 0), kFalse);
}

TEST_F(LumidraxTest, APlayerShotInTheRushHurtsTheOpenCoreOnly) {
    Opponent(6000, 4000);
    g.lumidraxCoreCharge = 34;
    // Both HP values start at 16, so the checks below can show that HitRushBlock lowers the
    // machine's own HP and leaves the rival's copy alone.
    g.rivalHp = g.lumidraxHp;
    RushTest t{};
    // The open strip of the core again: 240 left of the machine's centre at 6000 and 10 below its
    // 4000.
    t.bodyX = t.partX = t.carrierX = 5760;
    t.bodyY = t.partY = t.carrierY = 4010;
    t.bodyBoxX = t.bodyBoxY = 480;
    t.partDamage = 2;
    EXPECT_TRUE(HitRushBlock(t));
    EXPECT_EQ(g.lumidraxHp, 14);
    EXPECT_EQ(g.rivalHp, 16);  // the sequencer copies it over on the next frame
    g.lumidraxCoreCharge = 20;
    // At charge 20 the shot is still stopped, but the HP stays at 14.
    EXPECT_TRUE(HitRushBlock(t));
    EXPECT_EQ(g.lumidraxHp, 14);
}

// --- the arms ---

TEST_F(LumidraxTest, ArmDirectionFollowsTheCycleAndWeapon2) {
    struct Case {
        int16_t cycle;
        Flag weapon;
        float dir;
    };
    // Step 45 curls the arm one way, steps 10 and 85 the other, and weapon 2 forces -1 even at
    // step 45.
    for (const Case c : {Case{45, kFalse, 1}, Case{10, kFalse, -1}, Case{85, kFalse, -1}, Case{45, kTrue, -1}}) {
        // Cleared before each case so that a direction left by the previous case cannot pass the
        // check.
        g.lumidraxArmDir(0) = 0;
        g.lumidraxCycle = c.cycle;
        UpdateLumidraxArm(0, g.playerX, g.playerY, kTrue, c.weapon, kTrue);
        EXPECT_FLOAT_EQ(g.lumidraxArmDir(0), c.dir) << c.cycle;
    }
    // Spin eases to -3 (curl 7.5) when the direction is +1.
    g.lumidraxCycle = 45;
    // The spin approaches its target gradually, so the call is repeated until the value has
    // settled.
    for (int i = 0; i < 100; i++) UpdateLumidraxArm(0, g.playerX, g.playerY, kTrue, kFalse, kTrue);
    EXPECT_FLOAT_EQ(g.lumidraxArmCurl(0), 7.5f);
}

TEST_F(LumidraxTest, ArmsLayOutFromTheCentreAndHitADragonHeadAtEveryNearJoint) {
    // Arm 0 uses segments 0 to 9 and arm 1 segments 10 to 19, so joint m of an arm is at arm * 10
    // + m. Segment 0 is the root at the body's centre.
    UpdateLumidraxArm(0, g.playerX, g.playerY, kTrue, kFalse, kFalse);
    UpdateLumidraxArm(1, g.playerX, g.playerY, kTrue, kFalse, kFalse);
    const ChainSegment& root = g.lumidraxArmSegments(0);
    EXPECT_FLOAT_EQ(root.endX, g.playerX);
    const ChainSegment& s1 = g.lumidraxArmSegments(1);
    EXPECT_NEAR(std::hypot(s1.endX - s1.startX, s1.endY - s1.startY), 400, 0.1);
    // Arm 1 is arm 0 mirrored about the body's horizontal line.
    for (int m = 1; m <= 9; m++) {
        EXPECT_NEAR(g.lumidraxArmSegments(10 + m).endX, g.lumidraxArmSegments(m).endX, 0.5) << m;
        EXPECT_NEAR(g.lumidraxArmSegments(10 + m).endY - g.playerY, g.playerY - g.lumidraxArmSegments(m).endY, 0.5)
            << m;
    }
    // A head at joint 1's hit point: joints within 480 twips each grind it by 2.
    const ChainSegment& j1 = g.lumidraxArmSegments(1);
    // Placing the head on joint 1's own hit point guarantees at least one hit, which the ASSERT_GT
    // below confirms.
    PlaceDragon(0, j1.endX - 20, j1.endY - 26, 100);
    // Joints whose hit point (20 behind, 26 above the end) is within 480 of the head.
    const auto nearJoints = [] {
        int n = 0;
        for (int arm = 0; arm <= 1; arm++)
            for (int m = 1; m <= 9; m++) {
                const ChainSegment& s = g.lumidraxArmSegments(arm * 10 + m);
                if (std::fabs(s.endX - 20 - g.dragonX(0, 0)) < 480 && std::fabs(s.endY - 26 - g.dragonY(0, 0)) < 480)
                    n++;
            }
        return n;
    };
    ASSERT_GT(nearJoints(), 0);
    // Only arm 1 is updated, yet the expected loss counts near joints of both arms: the call for
    // arm 1 does the hit test for both, so arm 0 has to be laid out before it.
    UpdateLumidraxArm(1, g.playerX, g.playerY, kTrue, kFalse, kFalse);
    // The layout moved a little with this call: count from where the joints are now.
    EXPECT_EQ(g.dragonHp(0), 100 - 2 * nearJoints());

    // Dead, the arms neither move nor hit.
    g.playerDeathTimer = 2;
    // A copy, not a reference, since the comparison needs the segment as it was before the two
    // calls.
    const ChainSegment before = g.lumidraxArmSegments(9);
    const int16_t hp = g.dragonHp(0);
    // The centre is moved by 500, so arms that still followed the body would show a changed end. A
    // death timer of 2 also sets the HP to -2.
    UpdateLumidraxArm(0, g.playerX + 500, g.playerY, kTrue, kFalse, kFalse);
    UpdateLumidraxArm(1, g.playerX + 500, g.playerY, kTrue, kFalse, kFalse);
    EXPECT_EQ(g.lumidraxHp, -2);
    EXPECT_FLOAT_EQ(g.lumidraxArmSegments(9).endX, before.endX);
    EXPECT_EQ(g.dragonHp(0), hp);
}

TEST_F(LumidraxTest, TheOpponentsArmsAreArmourAtTheirDrawnJointsOnly) {
    Opponent(6000, 4000);
    UpdateLumidraxArm(0, g.lumidraxX, g.lumidraxY, kFalse, kFalse, kFalse);
    UpdateLumidraxArm(1, g.lumidraxX, g.lumidraxY, kFalse, kFalse, kFalse);
    const ChainSegment& s5 = g.lumidraxArmSegments(5);
    // A joint shields around a point 240 left of its end. For arm 1 that point lies another 30
    // higher.
    EXPECT_EQ(HitTestLumidraxArms(s5.endX - 240, s5.endY, kFalse), kTrue);
    const ChainSegment& s15 = g.lumidraxArmSegments(15);
    EXPECT_EQ(HitTestLumidraxArms(s15.endX - 240, s15.endY - 30, kFalse), kTrue);
    // Joint 1 is never drawn, so it does not shield.
    const ChainSegment& s1 = g.lumidraxArmSegments(1);
    // Joint 1 may happen to lie within 240 of a drawn joint, which would then stop the shot in its
    // place. The miss is therefore checked only when no drawn joint is that near.
    bool nearDrawn = false;
    for (int arm = 0; arm <= 1; arm++)
        for (int m = 2; m <= 9; m++) {
            const ChainSegment& s = g.lumidraxArmSegments(arm * 10 + m);
            const float dy = arm == 0 ? 0.0f : 30.0f;
            if (std::fabs(s.endX - 240 - (s1.endX - 240)) < 240 && std::fabs(s.endY - dy - s1.endY) < 240)
                nearDrawn = true;
        }
    if (!nearDrawn) {
        EXPECT_EQ(HitTestLumidraxArms(s1.endX - 240, s1.endY, kFalse), kFalse);
    }
    EXPECT_EQ(HitTestLumidraxArms(100, 100, kFalse), kFalse);
}

TEST_F(LumidraxTest, TheOpponentsArmsKillThePlayerTheyTouch) {
    Opponent(6000, 4000);
    UpdateLumidraxArm(0, g.lumidraxX, g.lumidraxY, kFalse, kFalse, kFalse);
    const ChainSegment& s6 = g.lumidraxArmSegments(6);
    // The player stands on a joint of arm 0, and the following call for arm 1 makes the kill, as
    // this call tests both arms.
    g.playerX = s6.endX - 40;
    g.playerY = s6.endY - 26;
    UpdateLumidraxArm(1, g.lumidraxX, g.lumidraxY, kFalse, kFalse, kFalse);
    EXPECT_EQ(g.playerDeathTimer, 0);
}

// --- the shards ---

TEST_F(LumidraxTest, AShardFliesAlongTheTipHitsAHeadAndStopsParked) {
    g.weapon1On = kTrue;
    g.lumidraxCycle = 5;
    g.lumidraxArmSegments(9) = ChainSegment{1000, 4000, 1400, 4000};  // the tip points straight right
    // The first argument is the throwing arm, where -1 throws nothing and just moves the shards.
    // The second selects the row of shards, and the rest set the picture frame and the two flips.
    UpdateLumidraxShards(0, 0, 8, kTrue, kFalse);
    UpdateLumidraxShards(0, 0, 8, kTrue, kFalse);  // one shard per call
    EXPECT_FLOAT_EQ(g.lumidraxShardX(0, 0), 1450);
    EXPECT_FLOAT_EQ(g.lumidraxShardY(0, 0), 4000);
    EXPECT_FLOAT_EQ(g.lumidraxShardVX(0, 0), 200);
    EXPECT_EQ(g.lumidraxShardFrame(0, 0), 8);
    EXPECT_EQ(g.lumidraxShardFlipX(0, 0), kTrue);
    // Slot 0 is also still at 1450 after this second call, so it did not fly on that throwing
    // step. The first move comes at step 6 and takes it to 1650.
    EXPECT_FLOAT_EQ(g.lumidraxShardX(0, 1), 1450);  // the second call threw into slot 1

    g.lumidraxCycle = 6;
    UpdateLumidraxShards(-1, 0, 0, kFalse, kFalse);
    EXPECT_FLOAT_EQ(g.lumidraxShardX(0, 0), 1650);
    // At 1650 the head is 650 away, out of reach. The next move of 200 brings both shards to 1850,
    // 450 away, and each takes 4 HP.
    PlaceDragon(0, 2300, 4000, 10);
    UpdateLumidraxShards(-1, 0, 0, kFalse, kFalse);  // 1850: within 480 of the head
    EXPECT_EQ(g.dragonHp(0), 10 - 2 * 4);               // both shards hit
    EXPECT_FLOAT_EQ(g.lumidraxShardX(0, 0), ParkX());
    EXPECT_FLOAT_EQ(g.lumidraxShardVX(0, 0), 0);
    // The speed was cleared on the hit, so further calls leave the shard at the parking place.
    for (int i = 0; i < 20; i++) UpdateLumidraxShards(-1, 0, 0, kFalse, kFalse);
    EXPECT_FLOAT_EQ(g.lumidraxShardX(0, 0), ParkX());  // a spent shard stays put
}

TEST_F(LumidraxTest, ShardsAreThrownOnlyOnEveryFifthStepAndIntoAFreeSlot) {
    g.weapon1On = kTrue;
    g.lumidraxArmSegments(9) = ChainSegment{1000, 4000, 1000, 4400};  // straight down
    g.lumidraxCycle = 7;
    UpdateLumidraxShards(0, 0, 0, kFalse, kFalse);
    EXPECT_FLOAT_EQ(g.lumidraxShardX(0, 0), ParkX());
    g.lumidraxCycle = 10;
    UpdateLumidraxShards(0, 0, 0, kFalse, kFalse);
    EXPECT_FLOAT_EQ(g.lumidraxShardY(0, 0), 4600);  // 200 below the end
    // Fills the ten slots, so the throw at step 10 finds none free. The tip is moved as well, so
    // an overwritten slot would show a different X.
    for (int i = 0; i <= 9; i++) {
        g.lumidraxShardX(0, i) = 5000;
        g.lumidraxShardY(0, i) = 5000;
    }
    g.lumidraxArmSegments(9) = ChainSegment{1000, 3000, 1400, 3000};
    UpdateLumidraxShards(0, 0, 0, kFalse, kFalse);
    for (int i = 0; i <= 9; i++) EXPECT_FLOAT_EQ(g.lumidraxShardX(0, i), 5000) << i;
    g.weapon1On = kFalse;
    // A free slot on a throwing step, so weapon 1 being off is what prevents the throw.
    g.lumidraxShardX(0, 3) = ParkX();
    UpdateLumidraxShards(0, 0, 0, kFalse, kFalse);
    EXPECT_FLOAT_EQ(g.lumidraxShardX(0, 3), ParkX());
}

TEST_F(LumidraxTest, TheOpponentsShardKillsThePlayerAndIsSpent) {
    Opponent(8000, 4000);
    g.lumidraxCycle = 1;
    g.lumidraxShardX(1, 0) = g.playerX + 300;
    g.lumidraxShardY(1, 0) = g.playerY;
    g.lumidraxShardVX(1, 0) = -200;
    g.lumidraxShardVY(1, 0) = 0;
    // Row 1 belongs to the arm whose shard was planted by hand. It starts 300 to the right, flies
    // 200 left and ends 100 from the player, close enough to kill.
    UpdateLumidraxShards(-1, 1, 0, kFalse, kFalse);  // 100 right of the player
    EXPECT_EQ(g.playerDeathTimer, 0);
    EXPECT_FLOAT_EQ(g.lumidraxShardX(1, 0), ParkX());
    // On the title the shard is spent without a kill.
    g.gameActive = kFalse;
    g.playerDeathTimer = -1;
    g.lumidraxShardX(1, 1) = g.playerX + 300;
    g.lumidraxShardY(1, 1) = g.playerY;
    g.lumidraxShardVX(1, 1) = -200;
    UpdateLumidraxShards(-1, 1, 0, kFalse, kFalse);
    EXPECT_EQ(g.playerDeathTimer, -1);
    EXPECT_FLOAT_EQ(g.lumidraxShardX(1, 1), ParkX());
}

// --- the lasers ---

struct LaserLevelCase {
    int16_t level;
    int pairs;
};

class LaserLevelTest : public LumidraxTest, public ::testing::WithParamInterface<LaserLevelCase> {};

// Fourteen calls on even steps are more than the largest level needs to fill its 11 pairs, so the
// count shows the level's limit and not a lack of time.
TEST_P(LaserLevelTest, EachLevelFliesItsNumberOfPairs) {
    g.lumidraxLevel = GetParam().level;
    // Far to the left, so that the first pair is still inside the field after its 13 moves, at 600
    // + 1360 + 5200 = 7160.
    g.playerX = 600;
    for (int i = 0; i < 14; i++) {
        g.lumidraxCycle = static_cast<int16_t>(2 * i);
        UpdateLumidraxLasers(g.playerX, g.playerY, kTrue, kTrue, kFalse);
    }
    EXPECT_EQ(BusyPairs(), GetParam().pairs);
    EXPECT_FLOAT_EQ(g.laserBoltSpeed, 400);
    // The first pair has flown 13 frames from 1360 ahead, 270 above and 210 below.
    EXPECT_FLOAT_EQ(g.lumidraxLaserX(0, 0), 600 + 1360 + 13 * 400);
    EXPECT_FLOAT_EQ(g.lumidraxLaserY(0, 0), g.playerY - 270);
    EXPECT_FLOAT_EQ(g.lumidraxLaserY(1, 0), g.playerY + 210);
}

INSTANTIATE_TEST_SUITE_P(Lumidrax, LaserLevelTest,
                         ::testing::Values(LaserLevelCase{0, 1}, LaserLevelCase{1, 2}, LaserLevelCase{2, 4},
                                           LaserLevelCase{3, 8}, LaserLevelCase{4, 11}));

TEST_F(LumidraxTest, ALevelDropParksTheStrandedBolts) {
    g.lumidraxLevel = 4;
    g.playerX = 600;
    // Eleven firing steps, one pair a step, fill the slots 0 to 10.
    for (int i = 0; i < 11; i++) {
        g.lumidraxCycle = static_cast<int16_t>(2 * i);
        UpdateLumidraxLasers(g.playerX, g.playerY, kTrue, kTrue, kFalse);
    }
    ASSERT_EQ(BusyPairs(), 11);
    g.lumidraxLevel = 0;
    const float first = g.lumidraxLaserX(0, 0);
    // Level 0 keeps just pair 0, which flies on by 400. The pairs 1 to 10 are parked in the same
    // call, although they were still in the field.
    UpdateLumidraxLasers(g.playerX, g.playerY, kTrue, kFalse, kFalse);
    EXPECT_EQ(BusyPairs(), 1);
    EXPECT_FLOAT_EQ(g.lumidraxLaserX(0, 0), first + 400);
    for (int i = 1; i <= 10; i++) EXPECT_FLOAT_EQ(g.lumidraxLaserX(0, i), ParkX()) << i;
}

TEST_F(LumidraxTest, TheOpponentFiresOnItsCycleStepsAndItsBoltsKill) {
    Opponent(8000, 4000);
    g.lumidraxCycle = 200;  // 200 Mod 16 = 8
    UpdateLumidraxLasers(g.lumidraxX, g.lumidraxY, kFalse, kTrue, kTrue);
    EXPECT_EQ(BusyPairs(), 0);
    g.lumidraxCycle = 288;  // 288 Mod 4 = 0 in the volley
    UpdateLumidraxLasers(g.lumidraxX, g.lumidraxY, kFalse, kTrue, kTrue);
    EXPECT_EQ(BusyPairs(), 1);
    EXPECT_FLOAT_EQ(g.lumidraxLaserX(0, 0), 8000 - 1480);
    // The upper bolt flies into the player.
    g.playerX = 8000 - 1480 - 500;
    g.playerY = 4000 - 270 + 100;
    // Not a firing step, so the spent slot stays parked and can be checked.
    g.lumidraxCycle = 289;
    UpdateLumidraxLasers(g.lumidraxX, g.lumidraxY, kFalse, kTrue, kTrue);
    EXPECT_EQ(g.playerDeathTimer, 0);
    EXPECT_FLOAT_EQ(g.lumidraxLaserX(0, 0), ParkX());
    EXPECT_FLOAT_EQ(g.lumidraxLaserX(1, 0), 8000 - 1480 - 400);  // the lower one flies on
}

TEST_F(LumidraxTest, ABoltHitsADragonHeadOnlyAfterTheScenery) {
    g.playerX = 600;
    g.lumidraxCycle = 0;
    UpdateLumidraxLasers(g.playerX, g.playerY, kTrue, kTrue, kFalse);
    // Placed after the shot has been fired at 1960. The next move takes the upper bolt to 2360,
    // 300 short of the head, and the hit costs 2 HP.
    PlaceDragon(0, 600 + 1360 + 400 + 300, g.playerY - 270, 10);
    // An odd step moves the bolts without firing a new pair into the slot just freed.
    g.lumidraxCycle = 1;
    UpdateLumidraxLasers(g.playerX, g.playerY, kTrue, kTrue, kFalse);
    EXPECT_EQ(g.dragonHp(0), 8);
    EXPECT_FLOAT_EQ(g.lumidraxLaserX(0, 0), ParkX());
}

// --- the reset ---

TEST_F(LumidraxTest, AFullResetCleansADirtyRecordWithoutHits) {
    g.optionCount = 2;
    for (int r = 0; r <= 1; r++)
        for (int i = 0; i <= 10; i++) {
            // The planted values differ from those expected after the reset, so a field that the
            // reset skips would fail its check.
            g.lumidraxLaserX(r, i) = 5000;
            g.lumidraxLaserY(r, i) = 3000;
            g.lumidraxShardX(r, i) = 5000;
            g.lumidraxShardY(r, i) = 3000;
            g.lumidraxShardVX(r, i) = 77;
            g.lumidraxShardVY(r, i) = -9;
            g.lumidraxShardFrame(r, i) = 6;
            g.lumidraxShardFlipX(r, i) = kTrue;
            g.lumidraxShardFlipY(r, i) = kTrue;
        }
    g.lumidraxHp = -5;
    g.lumidraxMoveState = 1;
    g.lumidraxCycle = 17;
    g.lumidraxCoreCharge = 34;
    g.lumidraxSpeedY = -11;
    g.lumidraxHoldTimer = 300;
    g.lumidraxX = 777;
    g.lumidraxY = 888;
    for (int i = 0; i <= 20; i++) g.lumidraxArmSegments(i) = ChainSegment{};
    // A dragon head on the arms' path: the layout calls must leave it alone.
    PlaceDragon(0, g.playerX + 700, g.playerY - 700, 50);
    g.weapon1On = kTrue;

    // The full reset also lays out the arms around the player, so the player's position must be
    // valid before the call.
    ResetLumidrax(kTrue);

    for (int r = 0; r <= 1; r++)
        for (int i = 0; i <= 10; i++) {
            EXPECT_FLOAT_EQ(g.lumidraxLaserX(r, i), ParkX());
            EXPECT_FLOAT_EQ(g.lumidraxShardX(r, i), ParkX());
            EXPECT_FLOAT_EQ(g.lumidraxShardVX(r, i), 0);
            EXPECT_FLOAT_EQ(g.lumidraxShardVY(r, i), 0);
            EXPECT_EQ(g.lumidraxShardFrame(r, i), 0);
            EXPECT_EQ(g.lumidraxShardFlipX(r, i), kFalse);
            EXPECT_EQ(g.lumidraxShardFlipY(r, i), kFalse);
        }
    // Two options give 16 * 3 = 48, for both the current and the maximum HP.
    EXPECT_EQ(g.lumidraxHp, 48);
    EXPECT_EQ(g.lumidraxMaxHp, 48);
    EXPECT_EQ(g.lumidraxMoveState, 0);
    EXPECT_EQ(g.lumidraxCycle, 240);
    EXPECT_EQ(g.lumidraxCoreCharge, 20);
    EXPECT_FLOAT_EQ(g.lumidraxSpeedY, 60);
    EXPECT_EQ(g.lumidraxHoldTimer, 0);
    EXPECT_FLOAT_EQ(g.lumidraxX, -3840);
    EXPECT_FLOAT_EQ(g.lumidraxY, g.fieldHeight / 11 * 6);
    // The arms are laid out around the player.
    EXPECT_FLOAT_EQ(g.lumidraxArmSegments(0).endX, g.playerX);
    EXPECT_GT(std::hypot(g.lumidraxArmSegments(9).endX - g.playerX, g.lumidraxArmSegments(9).endY - g.playerY),
              1000);
    EXPECT_EQ(g.dragonHp(0), 50);
}

// --- played ---

TEST_F(LumidraxTest, APlayedRoundFliesArmsShardsAndLasersAndBlinksThroughDeath) {
    PointAt(3000, 4300);
    g.weapon1On = kTrue;
    // Forty frames through the real game loop, so the parts tested one by one above have to work
    // together.
    Frames(40);
    EXPECT_GT(BusyPairs(), 0);
    int shards = 0;
    for (int a = 0; a <= 1; a++)
        for (int i = 0; i <= 9; i++)
            if (g.lumidraxShardX(a, i) > 0 && g.lumidraxShardX(a, i) < g.fieldWidth) shards++;
    EXPECT_GT(shards, 0);
    // The player's machine has 1 HP while alive, unlike the opponent's 16 or more.
    EXPECT_EQ(g.lumidraxHp, 1);
    // Something bright is drawn around the machine.
    const plat::Surface& bb = plat::BackBuffer();
    // Counts non-black pixels in a square of 100 by 100 in the back buffer. The check asks for
    // more than 500 of the 10000, which leaves room for changes in the exact picture.
    int lit = 0;
    for (int y = 240; y < 340; y++)
        for (int x = 150; x < 250; x++)
            if (bb.Get(x, y) != 0) lit++;
    EXPECT_GT(lit, 500);

    // Death: the HP follows the death timer, and at 7 the record is reset.
    g.playerDeathTimer = 0;
    Frames(1);
    EXPECT_LE(g.lumidraxHp, 0);
}

}  // namespace
