// Aimed enemy shots: the revenge volley, a shot fired from a point, their
// flight to the field's edges, the ship and the scenery they stop on, and
// dragon slots that reach the damage books while the crab corridor stands.
#include <cmath>
#include <cstring>

#include "characters/characters.h"
#include "harness.h"
#include "core/damage.h"
#include "stages/stages.h"

namespace {

class AimedShotTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        g.gameActive = kTrue;
        ResetRound();
        g.fireSeaActive = g.shutterActive = g.blueBallActive = g.crabActive = kFalse;
        g.playerX = 6000;
        g.playerY = 4000;
        g.playerDeathTimer = -1;
        g.respawnTimer = 0;
    }
    static float Step(int i, int s) { return std::fabs(g.aimedShotVX(i, s)) + std::fabs(g.aimedShotVY(i, s)); }
};

TEST_F(AimedShotTest, RevengeVolleyFliesFromEveryThirdPointTowardTheShip) {
    const int s = 4;
    for (int e = 0; e <= 101; e++) {
        g.dragonX(e, s) = 1000 + 40.0f * e;
        g.dragonY(e, s) = 7000 - 25.0f * e;
    }
    UpdateAimedShots(s, kTrue, -1, -1);
    for (int i = 0; i <= 32; i++) {
        const float x = g.dragonX(3 * i, s), y = g.dragonY(3 * i, s);
        EXPECT_FLOAT_EQ(g.aimedShotX(i, s), x) << i;
        EXPECT_FLOAT_EQ(g.aimedShotY(i, s), y) << i;
        EXPECT_NEAR(Step(i, s), 150, 0.01) << i;
        const float dx = g.playerX - x, dy = g.playerY - y;
        // Parallel to the line to the ship, and pointing at it.
        EXPECT_NEAR(g.aimedShotVX(i, s) * dy - g.aimedShotVY(i, s) * dx, 0, 0.5) << i;
        EXPECT_GT(g.aimedShotVX(i, s) * dx + g.aimedShotVY(i, s) * dy, 0) << i;
        EXPECT_EQ(g.aimedShotFrame(i, s), 0);
    }
    // The other slots are untouched.
    EXPECT_EQ(g.aimedShotVX(0, 3), 0);
    EXPECT_EQ(g.aimedShotVY(0, 5), 0);
}

TEST_F(AimedShotTest, KilledDragonFiresItsVolleyWhileRevengeIsOn) {
    g.revengeShots = kTrue;
    g.dragonHp(2) = 1;
    for (int e = 0; e <= 101; e++) {
        g.dragonX(e, 2) = 2000;
        g.dragonY(e, 2) = 1000 + 30.0f * e;
    }
    ApplyDamage(2, 2000, 1000, 1);
    EXPECT_NEAR(Step(0, 2), 150, 0.01);
    EXPECT_NEAR(Step(32, 2), 150, 0.01);
    EXPECT_FLOAT_EQ(g.aimedShotY(32, 2), 1000 + 30.0f * 96);
}

TEST_F(AimedShotTest, AShotFromAPointUsesShotZeroAlone) {
    g.aimedShotX(1, 0) = 500;
    g.aimedShotVX(1, 0) = 7;
    UpdateAimedShots(0, kTrue, 6000, 1000);
    EXPECT_FLOAT_EQ(g.aimedShotVX(0, 0), 0);  // straight down
    EXPECT_FLOAT_EQ(g.aimedShotVY(0, 0), 150);
    // Moving with the origin given moves shot 0 alone too.
    UpdateAimedShots(0, kFalse, 6000, 1000);
    EXPECT_FLOAT_EQ(g.aimedShotY(0, 0), 1150);
    EXPECT_FLOAT_EQ(g.aimedShotX(1, 0), 500);
    EXPECT_FLOAT_EQ(g.aimedShotVX(1, 0), 7);
    // Firing again restarts it in flight.
    UpdateAimedShots(0, kTrue, 3000, 4000);
    EXPECT_FLOAT_EQ(g.aimedShotX(0, 0), 3000);
    EXPECT_FLOAT_EQ(g.aimedShotVX(0, 0), 150);
}

TEST_F(AimedShotTest, AShipTooFarAwayLeavesTheOldVelocityAndTheShipsOwnPointStopsIt) {
    g.aimedShotVX(0, 1) = 33;
    g.aimedShotVY(0, 1) = -44;
    g.playerX = 400000;  // beyond twice the screen's width and height
    UpdateAimedShots(1, kTrue, 100, 100);
    EXPECT_FLOAT_EQ(g.aimedShotVX(0, 1), 33);
    EXPECT_FLOAT_EQ(g.aimedShotVY(0, 1), -44);
    g.playerX = 100;
    g.playerY = 100;
    g.gameActive = kFalse;
    UpdateAimedShots(1, kTrue, 100, 100);  // no distance at all: it stands, stopped
    EXPECT_EQ(g.aimedShotVX(0, 1), 0);
    EXPECT_EQ(g.aimedShotVY(0, 1), 0);
}

struct FlightCase {
    const char* name;
    float x, y, vx, vy;
    float wantX, wantY;
    bool live;
};

class AimedFlightTest : public AimedShotTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(AimedFlightTest, EdgesStopAShotLeavingAndLetOneComeBack) {
    const FlightCase& c = GetParam();
    g.playerX = 100;  // out of every shot's way
    g.playerY = 8500;
    g.aimedShotX(0, 0) = c.x;
    g.aimedShotY(0, 0) = c.y;
    g.aimedShotVX(0, 0) = c.vx;
    g.aimedShotVY(0, 0) = c.vy;
    UpdateAimedShots(0, kFalse, -1, -1);
    EXPECT_FLOAT_EQ(g.aimedShotX(0, 0), c.wantX);
    EXPECT_FLOAT_EQ(g.aimedShotY(0, 0), c.wantY);
    EXPECT_EQ(g.aimedShotVX(0, 0) != 0 || g.aimedShotVY(0, 0) != 0, c.live);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, AimedFlightTest,
    ::testing::Values(FlightCase{"Inside", 3000, 3000, 100, -50, 3100, 2950, true},
                      FlightCase{"LeavingLeftStops", -10, 3000, -100, -50, -10, 3000, false},
                      FlightCase{"LeavingRightStops", 12000, 3000, 100, 50, 12000, 3000, false},
                      FlightCase{"BackFromTheRight", 12100, 3000, -100, 50, 12000, 3050, true},
                      FlightCase{"LeavingTopStops", 3000, 0, 100, -50, 3100, 0, false},
                      FlightCase{"BackFromBelow", 3000, 8700, 0, -150, 3000, 8550, true},
                      FlightCase{"StraightDownInside", 3000, 100, 0, 150, 3000, 250, true}),
    [](const ::testing::TestParamInfo<FlightCase>& i) { return std::string(i.param.name); });

TEST_F(AimedShotTest, TouchingTheShipKillsItAndTheShotFliesOn) {
    g.aimedShotX(0, 0) = 6000 - 150 - 119;
    g.aimedShotY(0, 0) = 4000;
    g.aimedShotVX(0, 0) = 150;
    g.aimedShotVY(0, 0) = 0;
    UpdateAimedShots(0, kFalse, -1, -1);
    EXPECT_EQ(g.playerDeathTimer, 0);
    EXPECT_FLOAT_EQ(g.aimedShotVX(0, 0), 150);
}

TEST_F(AimedShotTest, ShotAtTheStrictEdgeOfTheShipMisses) {
    g.aimedShotX(0, 0) = 6000 - 150 - 120;
    g.aimedShotY(0, 0) = 4000;
    g.aimedShotVX(0, 0) = 150;
    UpdateAimedShots(0, kFalse, -1, -1);
    EXPECT_EQ(g.playerDeathTimer, -1);
}

TEST_F(AimedShotTest, AProminenceStopsTheShotAtItsCorner) {
    g.fireSeaActive = kTrue;
    g.lastDragonSlot = 0;
    for (int k = 0; k <= 3; k++) g.prominenceX(k) = -9600;
    g.prominenceX(0) = 30;
    g.prominenceFrame(0) = 6;
    UpdateProminences();  // picture 8 at x 0: ray 0 ends at (8100, fieldHeight - 1440)
    const float ex = 6000 + 2100, ey = g.fieldHeight - 1440;
    g.playerX = 100;
    g.playerY = 100;
    // Tested 4 game pixels up and left of the shot: a shot centred on the end misses.
    g.aimedShotX(0, 0) = ex + 120 + 300;
    g.aimedShotY(0, 0) = ey + 120;
    g.aimedShotVX(0, 0) = -150;
    g.aimedShotVY(0, 0) = 0;
    UpdateAimedShots(0, kFalse, -1, -1);
    EXPECT_EQ(g.aimedShotVX(0, 0), 0);
    EXPECT_FLOAT_EQ(g.aimedShotX(0, 0), ex + 270);
    // The protected BRUMMOK lets the shots pass through the scenery.
    g.playerKind = 3;
    g.brummokEyeCycle = 0;
    g.aimedShotX(0, 0) = ex + 270;
    g.aimedShotVX(0, 0) = -150;
    UpdateAimedShots(0, kFalse, -1, -1);
    EXPECT_FLOAT_EQ(g.aimedShotVX(0, 0), -150);
}

TEST_F(AimedShotTest, MovesOnlyTheSlotsInPlayWhileRevengeIsOn) {
    g.revengeShots = kTrue;
    g.lastDragonSlot = 1;
    for (int s : {1, 2}) {
        g.aimedShotX(0, s) = 3000;
        g.aimedShotY(0, s) = 3000;
        g.aimedShotVX(0, s) = 150;
    }
    RunFrame();
    EXPECT_FLOAT_EQ(g.aimedShotX(0, 1), 3150);
    EXPECT_FLOAT_EQ(g.aimedShotX(0, 2), 3000);  // above lastDragonSlot: waits unmoved
    g.revengeShots = kFalse;
    RunFrame();
    EXPECT_FLOAT_EQ(g.aimedShotX(0, 1), 3150);
}

// The crab corridor keeps crab books in slots 0 to 3 only: a dragon slot
// beyond them that reaches the damage books while it stands reads and
// writes nothing but its spark, and fires no volley.
TEST_F(AimedShotTest, DragonSlotDuringTheCrabStageStaysInsideThePools) {
    g.crabActive = kTrue;
    g.revengeShots = kTrue;
    g.dragonHp(6) = 1;
    for (int i = 0; i <= 3; i++) g.crabHp(i) = 5;
    const auto crabHp = g.crabHp;
    const auto crabFootX = g.crabFootX;
    const auto crabFootState = g.crabFootState;
    const auto shotVX = g.aimedShotVX;
    ApplyDamage(6, 2000, 1000, 1);
    EXPECT_EQ(std::memcmp(&crabHp, &g.crabHp, sizeof crabHp), 0);
    EXPECT_EQ(std::memcmp(&crabFootX, &g.crabFootX, sizeof crabFootX), 0);
    EXPECT_EQ(std::memcmp(&crabFootState, &g.crabFootState, sizeof crabFootState), 0);
    EXPECT_EQ(std::memcmp(&shotVX, &g.aimedShotVX, sizeof shotVX), 0);
    EXPECT_EQ(g.dragonHp(6), 1);
    // A slot outside the shot table does nothing at all.
    UpdateAimedShots(9, kTrue, -1, -1);
    UpdateAimedShots(-1, kFalse, 100, 100);
}

}  // namespace
