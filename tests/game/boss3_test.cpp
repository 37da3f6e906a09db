// The third medley boss (jaws, attack cycle, hit boxes, its end) and the
// bosses' charged lasers on laser slot 11, its bolt volleys and zig-zag bolts.
#include "harness.h"
#include "characters/characters.h"
#include "medley/medley.h"
#include "platform/window.h"

namespace {

class Boss3Test : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        g.playMode = 7;
        g.gameActive = kTrue;
        ResetRound();
        g.fieldWidth = 12000;
    }
    void ThirdBossAt(float x, float y) {
        g.medleyStage = 5;
        g.hatchState = -1;
        g.experience = 40;
        InitVantroxMk3();
        g.vantroxMk3State = 1;
        g.vantroxMk3AttackStep = 1;
        g.medleyBossOpening = 35;
        g.vantroxMk3X = x;
        g.vantroxMk3Y = y;
    }
};

TEST_F(Boss3Test, KilledBeforeItsPlaceTheHatchClosesAndTheStageAdvances) {
    g.medleyStage = 4;
    g.hatchState = 3;
    g.experience = 40;
    RunVantroxMedley();
    ASSERT_EQ(g.medleyStage, 5);
    EXPECT_EQ(g.vantroxMk3Hp(0), 160);  // 32 x (experience / 10 + 1), doubled
    EXPECT_EQ(g.medleyBossTimer, 72);
    // A few frames on its way in, with the hatch still open: the cruise
    // timer stays in range while it waits.
    for (int i = 0; i < 40; i++) RunVantroxMedley();
    EXPECT_EQ(g.hatchState, 3);
    EXPECT_LE(g.medleyBossTimer, 73);
    EXPECT_GT(g.vantroxMk3X, g.fieldWidth * 3 / 4 + 120);
    for (int i = 0; i < 3; i++) g.vantroxMk3Hp(i) = 0;
    PointAt(1500, 2000);
    int frames = 0;
    while (g.medleyStage == 5 && frames < 1500) {
        g.respawnTimer = 2;
        Frames(1);
        frames++;
    }
    EXPECT_EQ(g.medleyStage, 6) << "hatch " << g.hatchState << " core 0 " << g.vantroxMk3Hp(0);
}

TEST_F(Boss3Test, JawsOpenHoldAndCloseWithTheOtherPattern) {
    ThirdBossAt(9000, 4500);
    g.playerX = 3000;
    g.playerY = 4500;
    g.medleyBossTimer = 0;
    g.gameClock = 0;
    // Cruising at home in the right half: the timer runs 2 a frame.
    int frames = 0;
    while (g.vantroxMk3AttackStep != 3 && frames < 100) {
        UpdateVantroxMk3();
        g.gameClock++;
        frames++;
    }
    EXPECT_EQ(frames, 37);
    // Opening: one step every second frame to full open.
    while (g.vantroxMk3AttackStep < 25 && frames < 200) {
        UpdateVantroxMk3();
        g.gameClock++;
        frames++;
    }
    UpdateVantroxMk3();  // the first open frame
    EXPECT_FLOAT_EQ(g.vantroxMk3ArmDy, -1650);
    EXPECT_FLOAT_EQ(g.vantroxMk3JawDy, -2056);
    g.vantroxMk3AttackStep = 100;
    UpdateVantroxMk3();
    EXPECT_EQ(g.vantroxMk3AttackStep, 24);
    const Flag before = g.vantroxMk3AltPattern;
    while (g.vantroxMk3AttackStep > 13 && g.vantroxMk3AttackStep != 1 && g.vantroxMk3AttackStep != 2 &&
           frames < 400) {
        UpdateVantroxMk3();
        g.gameClock++;
        frames++;
    }
    EXPECT_EQ(g.vantroxMk3AttackStep, 1);  // back at 3/4: side 1
    EXPECT_NE(g.vantroxMk3AltPattern, before);
    UpdateVantroxMk3();
    EXPECT_FLOAT_EQ(g.vantroxMk3JawDy, -656);  // closed again
    // The player passes right of 3/4: the boss heads for the left quarter.
    g.playerX = 10000;
    UpdateVantroxMk3();
    EXPECT_EQ(g.vantroxMk3State, 2);
    const float x0 = g.vantroxMk3X;
    UpdateVantroxMk3();
    EXPECT_FLOAT_EQ(g.vantroxMk3X, x0 - 120);
    g.laserState(11) = 2;  // a busy laser slows it to 20
    UpdateVantroxMk3();
    EXPECT_FLOAT_EQ(g.vantroxMk3X, x0 - 140);
}

TEST_F(Boss3Test, HitBoxesFollowTheJawsAndOnlyCoresTakeDamage) {
    ThirdBossAt(9000, 4500);
    UpdateVantroxMk3();  // closed offsets
    g.vantroxMk3X = 9000;
    g.vantroxMk3Y = 4500;
    const int32_t full = g.vantroxMk3Hp(0);
    // Closed, the jaws cover the outer cores.
    EXPECT_EQ(HitTestVantroxMk3(9000 - 700, 4500 - 300, 1), kTrue);
    EXPECT_EQ(g.vantroxMk3Hp(0), full);
    // A closed jaw's tip; the open jaw has left that point.
    EXPECT_EQ(HitTestVantroxMk3(9000 + 2000, 4500 - 656 + 200, 0), kTrue);
    g.vantroxMk3JawDy = -2056;
    g.vantroxMk3ArmDy = -1650;
    EXPECT_EQ(HitTestVantroxMk3(9000 + 2000, 4500 - 656 + 200, 0), kFalse);
    EXPECT_EQ(HitTestVantroxMk3(9000 + 2000, 4500 - 2056 + 200, 0), kTrue);
    // Open, the plates' core boxes take the hits.
    EXPECT_EQ(HitTestVantroxMk3(9000 - 700, 4500 - 300, 1), kTrue);
    EXPECT_EQ(g.vantroxMk3Hp(0), full - 2);  // outer cores take double
    EXPECT_EQ(HitTestVantroxMk3(9000 - 700, 4500 + 300, 1), kTrue);
    EXPECT_EQ(g.vantroxMk3Hp(1), full - 2);
    EXPECT_EQ(HitTestVantroxMk3(9000 - 100, 4500, 1), kTrue);
    EXPECT_EQ(g.vantroxMk3Hp(2), full - 1);
    // The nose tip, until the nose is gone.
    EXPECT_EQ(HitTestVantroxMk3(9000 - 2600, 4500 - 30, 0), kTrue);
    g.vantroxMk3Hp(0) = -7;
    EXPECT_EQ(HitTestVantroxMk3(9000 - 2600, 4500 - 30, 0), kFalse);
    // Beyond the right edge nothing is tested.
    g.vantroxMk3X = g.fieldWidth + 1;
    EXPECT_EQ(HitTestVantroxMk3(g.fieldWidth + 1 - 100, 4500, 1), kFalse);
    // Before the full opening a core only sparks.
    ThirdBossAt(9000, 4500);
    g.medleyBossOpening = 20;
    EXPECT_EQ(HitTestVantroxMk3(9000 - 100, 4500, 5), kTrue);
    EXPECT_EQ(g.vantroxMk3Hp(2), full);
}

TEST_F(Boss3Test, LaserChargesSixteenFramesSweepsLeftAndKillsOnTheAxis) {
    ThirdBossAt(9000, 4500);
    g.vantroxMk3AttackStep = 25;
    g.vantroxMk3JawDy = -2056;
    const float axis = 4500 - 2056 + 120;
    g.playerX = 3000;
    g.playerY = axis + 200;  // inside the 240 half-height
    g.playerDeathTimer = -1;
    g.respawnTimer = 0;
    g.playerKind = 0;
    UpdateVantroxMk3Laser(11, 9000, 4500, g.vantroxMk3JawDy, kTrue);
    EXPECT_EQ(g.laserState(11), 5);
    EXPECT_EQ(g.vantroxMk3LaserCharge, 12);
    EXPECT_FLOAT_EQ(g.laserFrontX(11), 6500);
    int charging = 0;
    while (g.laserState(11) >= 5 && charging < 40) {
        UpdateVantroxMk3Laser(11, 9000, 4500, g.vantroxMk3JawDy, kTrue);
        charging++;
    }
    EXPECT_EQ(charging, 16);
    EXPECT_EQ(g.laserState(11), 1);
    EXPECT_EQ(g.vantroxMk3LaserCharge, 0);
    UpdateVantroxMk3Laser(11, 9000, 4500, g.vantroxMk3JawDy, kTrue);
    EXPECT_FLOAT_EQ(g.laserRearX(11), 6500);
    EXPECT_FLOAT_EQ(g.laserFrontX(11), 5700);
    EXPECT_EQ(g.glowOuterColor, 0xFF0000);  // the ship's colours are back
    int frames = 0;
    while (g.playerDeathTimer < 0 && frames < 20) {
        UpdateVantroxMk3Laser(11, 9000, 4500, g.vantroxMk3JawDy, kTrue);
        frames++;
    }
    EXPECT_EQ(g.playerDeathTimer, 0);
    EXPECT_EQ(frames, 4);  // the front passes x 3000 + 240 on the fourth frame
    // It flies on to the left edge and ends there.
    while (g.laserState(11) != 0 && frames < 200) {
        UpdateVantroxMk3Laser(11, 9000, 4500, g.vantroxMk3JawDy, kTrue);
        frames++;
        ASSERT_GE(g.laserFrontX(11), -800);
    }
    EXPECT_EQ(g.laserState(11), 0);
}

TEST_F(Boss3Test, LaserIsCutAtAShutterAndFreezesWhenTheCoresDie) {
    ThirdBossAt(9000, 4500);
    g.vantroxMk3AttackStep = 25;
    g.vantroxMk3JawDy = -656;
    const float axis = 4500 - 656 + 120;
    g.playerX = 1000;
    g.playerY = axis;
    g.shutterActive = kTrue;
    g.shutterLevel = 0;
    g.shutterX(0) = 4000;
    g.shutterBaseY(0) = axis - 1;
    g.shutterFloorSegments(0) = 1;
    g.shutterX(1) = -100000;
    UpdateVantroxMk3Laser(11, 9000, 4500, g.vantroxMk3JawDy, kTrue);
    for (int i = 0; i < 16; i++) UpdateVantroxMk3Laser(11, 9000, 4500, g.vantroxMk3JawDy, kTrue);
    ASSERT_EQ(g.laserState(11), 1);
    for (int i = 0; i < 12; i++) UpdateVantroxMk3Laser(11, 9000, 4500, g.vantroxMk3JawDy, kTrue);
    EXPECT_GT(g.laserFrontX(11), 3500);  // held at the shutter
    EXPECT_LT(g.laserFrontX(11), 4500);
    EXPECT_EQ(g.playerDeathTimer, -1);  // the player behind it lives

    // Cores all gone while charging: the charge stands frozen, nothing drawn.
    ThirdBossAt(9000, 4500);
    g.shutterActive = kFalse;
    g.vantroxMk3AttackStep = 25;
    g.playerX = 3000;
    UpdateVantroxMk3Laser(11, 9000, 4500, g.vantroxMk3JawDy, kTrue);
    UpdateVantroxMk3Laser(11, 9000, 4500, g.vantroxMk3JawDy, kTrue);
    const int16_t charge = g.vantroxMk3LaserCharge;
    for (int i = 0; i < 3; i++) g.vantroxMk3Hp(i) = 0;
    g.glowOuterColor = 123;
    for (int i = 0; i < 30; i++) UpdateVantroxMk3Laser(11, 9000, 4500, g.vantroxMk3JawDy, kTrue);
    EXPECT_EQ(g.laserState(11), 5);
    EXPECT_EQ(g.vantroxMk3LaserCharge, charge);
    EXPECT_EQ(g.glowOuterColor, 123);
}

TEST_F(Boss3Test, SecondBossLaserFiresRightFromTheLeftHalf) {
    g.medleyStage = 3;
    g.experience = 40;
    InitVantroxMk2();
    g.laserState(11) = 0;
    g.playerX = 9000;
    g.playerY = 4500 + 320;
    g.playerDeathTimer = -1;
    UpdateVantroxMk2Laser(11, 7000, 4500, 200, kTrue);  // right half: no shot
    EXPECT_EQ(g.laserState(11), 0);
    UpdateVantroxMk2Laser(11, 3000, 4500, 200, kTrue);
    EXPECT_EQ(g.laserState(11), 5);
    EXPECT_FLOAT_EQ(g.laserFrontX(11), 5000);
    for (int i = 0; i < 16; i++) UpdateVantroxMk2Laser(11, 3000, 4500, 200, kTrue);
    ASSERT_EQ(g.laserState(11), 1);
    int frames = 0;
    while (g.playerDeathTimer < 0 && frames < 20) {
        UpdateVantroxMk2Laser(11, 3000, 4500, 200, kTrue);
        frames++;
    }
    EXPECT_EQ(g.playerDeathTimer, 0);
    EXPECT_GT(g.laserFrontX(11), 8700);
}

// Bolts of row r standing on the playfield.
int LiveBolts(int r) {
    int n = 0;
    for (int b = 0; b < 8; b++)
        if (g.vantroxMk3BoltX(b, r) > 0 && g.vantroxMk3BoltX(b, r) < g.fieldWidth) n++;
    return n;
}

TEST_F(Boss3Test, VolleysFollowTheAttackStepAndStopOnceTheCoresAreGone) {
    ThirdBossAt(9000, 4500);
    g.playerX = 2000;
    g.playerY = 1000;
    g.gameClock = 2;  // even: no volley
    UpdateVantroxMk3Volleys(9000, 4500, kFalse, kTrue, kTrue);
    EXPECT_EQ(LiveBolts(0), 0);

    // Cruising in the right half with the outer cores alive: row 0 alone, long bolts.
    g.gameClock = 3;
    UpdateVantroxMk3Volleys(9000, 4500, kFalse, kTrue, kTrue);
    EXPECT_EQ(LiveBolts(0), 8);
    EXPECT_EQ(LiveBolts(1), 0);
    EXPECT_FLOAT_EQ(g.vantroxMk3BoltX(0, 0), 9000 - 2950);
    EXPECT_FLOAT_EQ(g.vantroxMk3BoltY(1, 0), 4500 - 1100);
    EXPECT_FLOAT_EQ(g.vantroxMk3BoltY(4, 0), 4500 + 1100);  // 4 Mod 3 = 1, lower side
    EXPECT_FLOAT_EQ(g.vantroxMk3BoltSpeed(2, 0), 500);
    g.gameClock = 5;
    UpdateVantroxMk3Volleys(9000, 4500, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk3BoltX(0, 0), 9000 - 2950 - 500);
    EXPECT_EQ(LiveBolts(1), 0);  // rows 1 to 7 wait in this pattern

    // Both outer cores gone: row 0 fires silently, so row 1 fires in the same frame.
    ThirdBossAt(9000, 4500);
    g.vantroxMk3Hp(0) = g.vantroxMk3Hp(1) = 0;
    g.gameClock = 3;
    UpdateVantroxMk3Volleys(9000, 4500, kFalse, kTrue, kTrue);
    EXPECT_EQ(LiveBolts(0), 8);
    EXPECT_EQ(LiveBolts(1), 8);
    EXPECT_EQ(LiveBolts(2), 0);
    EXPECT_FLOAT_EQ(g.vantroxMk3BoltX(7, 1), 9000 - 2000);
    EXPECT_FLOAT_EQ(g.vantroxMk3BoltSpeed(7, 1), 400);

    // Open, with the player behind it: bolts thrown to the right at 400.
    ThirdBossAt(6000, 4500);
    g.vantroxMk3AttackStep = 30;
    g.playerX = 9000;
    g.gameClock = 3;
    UpdateVantroxMk3Volleys(6000, 4500, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk3BoltX(1, 0), 6000 + 2000);
    EXPECT_FLOAT_EQ(g.vantroxMk3BoltY(1, 0), 4500 - 600);
    EXPECT_FLOAT_EQ(g.vantroxMk3BoltSpeed(1, 0), -400);
    g.gameClock = 5;
    UpdateVantroxMk3Volleys(6000, 4500, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk3BoltX(1, 0), 6000 + 2000 + 400);

    // Every core gone: the bolts in flight fly on, no row fires again.
    for (int c = 0; c < 3; c++) g.vantroxMk3Hp(c) = 0;
    for (int i = 0; i < 30; i++) {
        g.gameClock = static_cast<int16_t>(7 + 2 * i);
        UpdateVantroxMk3Volleys(6000, 4500, kFalse, kTrue, kTrue);
    }
    for (int r = 0; r < 8; r++) EXPECT_EQ(LiveBolts(r), 0) << r;
}

TEST_F(Boss3Test, LongBoltsHitTheShipInABoxTwiceAsWide) {
    struct Case {
        float speed, ahead;
        bool killed;
    };
    // The bolt moves first, then tests the player's box (strict).
    const Case cases[] = {{500, 470, true}, {500, 490, false}, {400, 230, true}, {400, 250, false}};
    for (const Case& c : cases) {
        ThirdBossAt(9000, 4500);
        g.vantroxMk3AttackStep = 14;  // closing: nothing fires
        g.playerX = 3000;
        g.playerY = 4500;
        g.playerDeathTimer = -1;
        g.respawnTimer = 0;
        g.vantroxMk3BoltX(0, 0) = 3000 + c.ahead + c.speed;
        g.vantroxMk3BoltY(0, 0) = 4500;
        g.vantroxMk3BoltSpeed(0, 0) = c.speed;
        UpdateVantroxMk3Volleys(9000, 4500, kFalse, kTrue, kTrue);
        EXPECT_EQ(g.playerDeathTimer, c.killed ? 0 : -1) << c.speed << " " << c.ahead;
    }
}

TEST_F(Boss3Test, ZigzagBoltsFireARowAFrameBounceOffTheJawsAndKeepTheirRowTillTheJawsClose) {
    ThirdBossAt(9000, 4500);
    g.vantroxMk3AttackStep = 40;  // open, Mod 4 = 0, above 36 for the first pattern
    ASSERT_TRUE(g.vantroxMk3AltPattern);
    g.vantroxMk3JawDy = -656;  // jaw lines at 3844 and 5156
    g.laserFrontX(11) = 2000;
    g.laserRearX(11) = 6500;
    g.playerX = 3000;
    g.playerY = 8000;
    g.playerDeathTimer = -1;
    g.respawnTimer = 0;
    UpdateVantroxMk3ZigzagBolts(9000, 4500, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagX(0, 0), 9000 - 1660);
    EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagY(0, 0), 4500 - 1000);
    EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagY(1, 0), 4500 + 1000);
    EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagVy(0, 0), -700);
    EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagX(0, 1), 2.0f * plat::ScreenWidth());  // one row a frame

    // Next frame: within 520 of the upper jaw line and inside the beam's reach,
    // bolt 0 turns back down; row 1 fires.
    UpdateVantroxMk3ZigzagBolts(9000, 4500, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagX(0, 0), 9000 - 1660 - 300);
    EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagVy(0, 0), 700);
    EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagY(0, 0), 3500 + 700);
    EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagX(0, 1), 9000 - 1660);

    // The bolt meets the player in its tall box and stops where it cannot
    // come back; its row stays taken.
    ASSERT_FLOAT_EQ(g.vantroxMk3ZigzagY(1, 0), 5500 - 700);  // bolt 1 turned back up
    g.playerX = 9000 - 1660 - 600 - 170;  // where the next move takes it, turned down again
    g.playerY = 5500 + 410;
    UpdateVantroxMk3ZigzagBolts(9000, 4500, kFalse, kTrue, kTrue);
    EXPECT_EQ(g.playerDeathTimer, 0);
    EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagX(1, 0), -0.5f * g.fieldWidth);
    for (int i = 0; i < 30; i++) UpdateVantroxMk3ZigzagBolts(9000, 4500, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagX(1, 0), -0.5f * g.fieldWidth);
    EXPECT_LT(g.vantroxMk3ZigzagX(0, 0), 1.5f * g.fieldWidth);

    // The jaws close: every row is free again.
    g.vantroxMk3AttackStep = 14;
    UpdateVantroxMk3();
    for (int r = 0; r < 8; r++) EXPECT_FLOAT_EQ(g.vantroxMk3ZigzagX(0, r), 2.0f * plat::ScreenWidth()) << r;
}

}  // namespace
