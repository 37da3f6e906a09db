// VANTROX's lasers: who may fire and when, the emitters, the volleys'
// flight, and what the bolts hit, for the player and the opponent.
#include <string>

#include "characters/characters.h"
#include "harness.h"
#include "platform/window.h"

namespace {

class VantroxLaserTest : public GameHarness {
protected:
    // The values that follow ResetRound are set after it, so each test starts from them whatever
    // the reset leaves behind. A transform of 40 and an even clock let the player's VANTROX fire
    // at once.
    void SetUp() override {
        GameHarness::SetUp();
        g.playerKind = 7;
        ResetRound();
        g.gameActive = kTrue;
        g.hatchState = -1;
        g.playerX = 3000;
        g.playerY = 4000;
        g.playerDeathTimer = -1;
        g.respawnTimer = 0;
        g.vantroxTransform = 40;
        g.gameClock = 100;
        // No dragon is alive, so bolts fly on unhindered until a test gives one hit points.
        for (int k = 0; k <= 8; k++) g.dragonHp(k) = 0;
    }
    // Makes VANTROX the boss rush opponent and gives the player another kind, so the volleys under
    // test are the opponent's. The clock is left at 100, and tests that want a volley move it to
    // 104.
    static void Opponent() {
        g.bossRushActive = kTrue;
        g.playerKind = 0;
        g.bossRushIndex = 0;
        g.bossRushOrder(0) = 7;
        g.rivalHp = 16;
        g.rivalX = 9000;
        g.rivalY = 4000;
    }
    static void Fire(float x, float y, Flag facingRight) { UpdateVantroxLasers(x, y, facingRight, kTrue, kFalse); }
    // Bolt 0 stands for its volley: a bolt that has not been fired or has been parked lies outside
    // the field.
    static bool Fired(int v) { return g.vantroxLaserX(0, v) > 0 && g.vantroxLaserX(0, v) < g.fieldWidth; }
};

TEST_F(VantroxLaserTest, APlayerVolleyLeavesTheFourEmittersAndFliesRight) {
    Fire(3000, 4000, kTrue);
    // Offsets from the ship are 400, 800, 800 and 400 in x and -530, -230, 210 and 530 in y. They
    // are not symmetric, which the opponent's test below makes use of.
    const float wantX[4] = {3400, 3800, 3800, 3400}, wantY[4] = {3470, 3770, 4210, 4530};
    for (int j = 0; j < 4; j++) {
        EXPECT_FLOAT_EQ(g.vantroxLaserX(j, 0), wantX[j]) << j;
        EXPECT_FLOAT_EQ(g.vantroxLaserY(j, 0), wantY[j]) << j;
    }
    EXPECT_FALSE(Fired(1));  // one volley a call
    EXPECT_EQ(g.laserBoltSpeed, 400);
    // The next even frame: the first volley advances by 400 while the second leaves.
    g.gameClock = 102;
    Fire(3000, 4000, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxLaserX(0, 0), 3800);
    EXPECT_FLOAT_EQ(g.vantroxLaserY(0, 0), 3470);
    EXPECT_TRUE(Fired(1));  // the second volley leaves while the first flies
}

TEST_F(VantroxLaserTest, TheOpponentsEmittersAreTurnedAboutItsCentre) {
    Opponent();
    g.gameClock = 104;
    Fire(9000, 4000, kFalse);
    // Both offsets change sign against the player's: bolt 1 goes from (+800, -230) to (-800,
    // +230). Mirroring x alone would give y 3770 instead of 4230.
    const float wantX[4] = {8600, 8200, 8200, 8600}, wantY[4] = {4530, 4230, 3790, 3470};
    for (int j = 0; j < 4; j++) {
        EXPECT_FLOAT_EQ(g.vantroxLaserX(j, 0), wantX[j]) << j;
        EXPECT_FLOAT_EQ(g.vantroxLaserY(j, 0), wantY[j]) << j;
    }
    Fire(9000, 4000, kFalse);
    EXPECT_FLOAT_EQ(g.vantroxLaserX(0, 0), 8200);
}

struct GateCase {
    const char* name;
    bool opponent;
    int16_t transform, clock, deathTimer, rivalHp;
    Flag weapon1;
    bool fires;
};

class LaserGateTest : public VantroxLaserTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(LaserGateTest, AVolleyNeedsTheFullTransformationAndItsFrame) {
    const GateCase& c = GetParam();
    if (c.opponent) Opponent();
    g.vantroxTransform = c.transform;
    g.gameClock = c.clock;
    g.playerDeathTimer = c.deathTimer;
    g.rivalHp = c.rivalHp;
    // The player's VANTROX faces right and the opponent's left, as in the tests above.
    UpdateVantroxLasers(6000, 4000, ToFlag(!c.opponent), c.weapon1, kFalse);
    EXPECT_EQ(Fired(0), c.fires);
}

// Each refused case changes one value of the firing case for its side. The player fires on even
// frames, but the opponent only on every eighth: 104 is 13 x 8, while 102 is even and still
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaserGateTest,
    ::testing::Values(GateCase{"PlayerTransformed", false, 40, 100, -1, 0, kTrue, true},
                      GateCase{"PlayerStillTransforming", false, 39, 100, -1, 0, kTrue, false},
                      GateCase{"PlayerOddFrame", false, 40, 101, -1, 0, kTrue, false},
                      GateCase{"PlayerDying", false, 40, 100, 2, 0, kTrue, false},
                      GateCase{"PlayerWeaponOff", false, 40, 100, -1, 0, kFalse, false},
                      GateCase{"OpponentEighthFrame", true, 40, 104, -1, 16, kTrue, true},
                      GateCase{"OpponentEvenFrameOnly", true, 40, 102, -1, 16, kTrue, false},
                      GateCase{"OpponentStillTransforming", true, 39, 104, -1, 16, kTrue, false},
                      GateCase{"OpponentDead", true, 40, 104, -1, 0, kTrue, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VantroxLaserTest, AParkedBoltDoesNotHoldItsVolleyBack) {
    Fire(3000, 4000, kTrue);
    g.dragonHp(0) = 100;
    // All parts of dragon 0 but its head go far outside the field, so only the head can stop a
    // bolt. Bolt 0 moves to (3800, 3470) and hits it at (4200, 3000).
    for (int n = 0; n <= 101; n++) {
        g.dragonX(n, 0) = n == 0 ? 4200 : -50000.0f;
        g.dragonY(n, 0) = n == 0 ? 3000 : -50000.0f;
    }
    g.lastDragonSlot = 0;
    // On an odd frame bolts move and hit but no volley leaves, so the parked bolt 0 is not fired
    // again before it is checked.
    g.gameClock = 101;
    Fire(3000, 4000, kTrue);  // bolt 0 reaches the head: 2 damage, parked
    EXPECT_EQ(g.dragonHp(0), 98);
    EXPECT_GT(g.vantroxLaserX(0, 0), g.fieldWidth);
    EXPECT_FLOAT_EQ(g.vantroxLaserX(1, 0), 4200);
    // Takes the head out of play, so the other three bolts can cross the field.
    g.dragonHp(0) = 0;
    g.gameClock = 100;
    // The last of the other three (bolt 3, 400 behind) leaves the field on
    // its 21st move; the next call fires the volley again from the emitters.
    int moves = 0;
    for (; moves < 40; moves++) {
        g.gameClock = static_cast<int16_t>(g.gameClock + 2);
        Fire(3000, 4000, kTrue);
        // Bolt 1 is already at 4200 and flies right, so it can be at 3800 again only when fired
        // anew. Bolt 3 goes from 3800 to 12200 in 21 moves, past the field's 12000.
        if (g.vantroxLaserX(1, 0) == 3800) break;
    }
    EXPECT_EQ(moves, 21);
    EXPECT_FLOAT_EQ(g.vantroxLaserX(0, 0), 3400);
}

TEST_F(VantroxLaserTest, TheOpponentsBoltsKillWithinAFlatBox) {
    Opponent();
    g.gameClock = 104;
    Fire(9000, 4000, kFalse);  // bolt 1 flies at y 4230
    g.gameClock = 105;         // no second volley
    // The bolt moves to 7800, only 100 away in x, so the height alone decides this first check.
    g.playerX = 7900;
    g.playerY = 4230 + 130;  // 130 off the line: outside the 120 high box
    Fire(9000, 4000, kFalse);
    EXPECT_EQ(g.playerDeathTimer, -1);
    g.playerY = 4230 + 110;
    Fire(9000, 4000, kFalse);  // bolt 1 now at 7400, 500 from the ship: no hit yet
    EXPECT_EQ(g.playerDeathTimer, -1);
    // The height stays 110 off the line, inside the box, so now the distance in x decides: 7200 -
    // 7000 = 200.
    g.playerX = 7200;
    Fire(9000, 4000, kFalse);  // 7000: within 240 in x
    EXPECT_EQ(g.playerDeathTimer, 0);
    EXPECT_GT(g.vantroxLaserX(1, 0), g.fieldWidth);
}

}  // namespace
