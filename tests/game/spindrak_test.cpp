// SPINDRAK's arms: steering, the joint layout, the sprites' directions, the
// damage by curl, and the opponent's armour, kill and tip shots.
#include <cmath>
#include <string>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/pictures.h"
#include "harness.h"
#include "character_round.h"
#include "platform/host.h"
#include "test_pictures.h"

namespace {

constexpr float kX = 5010, kY = 4020;

class SpindrakTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        StartCharacterRound(2);
        for (int i = 0; i <= 17; i++) SetPic(kImgspa, i, Solid(16, 16, i % 2 ? 0xFFFFFF : 0));
        for (int i = 0; i <= 9; i++) SetPic(kImgspn, i, Solid(16, 16, i % 2 ? 0xFFFFFF : 0));
    }
    static void Arms(float angle, float spin, float curl, int16_t length) {
        g.spindrakAngle = angle;
        g.spindrakSpin = spin;
        g.spindrakCurl = curl;
        g.spindrakArmLength = length;
    }
    static void Opponent() {
        g.bossRushActive = kTrue;
        g.playerKind = 0;
        g.bossRushIndex = 0;
        g.bossRushOrder(0) = 2;
        g.rivalHp = 16;
    }
};

// --- steering ---

struct ArmSteerCase {
    const char* name;
    Flag weapon1, weapon2;
    float curl, spin;
    float curlAfter, spinAfter;
};

class ArmSteerTest : public SpindrakTest, public ::testing::WithParamInterface<ArmSteerCase> {};

TEST_P(ArmSteerTest, CurlAndSpinMoveByOneStepTowardTheSwitches) {
    const ArmSteerCase& c = GetParam();
    Arms(100, c.spin, c.curl, 5);
    UpdateSpindrakArms(kX, kY, kTrue, c.weapon1, c.weapon2);
    EXPECT_FLOAT_EQ(g.spindrakCurl, c.curlAfter);
    EXPECT_FLOAT_EQ(g.spindrakSpin, c.spinAfter);
    EXPECT_FLOAT_EQ(g.spindrakAngle, static_cast<float>(std::fmod(100 + c.spinAfter + 360, 360)));
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ArmSteerTest,
    ::testing::Values(ArmSteerCase{"BothOnCurlsTowardMinusFour", kTrue, kTrue, 10, 0, 8, -1},
                      ArmSteerCase{"BothOnHoldsAtMinusFour", kTrue, kTrue, -4, -4, -4, -4},
                      ArmSteerCase{"Weapon2AloneCurlsTowardFour", kFalse, kTrue, 0, 3, 2, 4},
                      ArmSteerCase{"Weapon2AloneClimbsToFour", kFalse, kTrue, -20, 4, -18, 4},
                      ArmSteerCase{"Weapon1AloneCurlsInward", kTrue, kFalse, 0, 4, -2, 3},
                      ArmSteerCase{"Weapon1AloneStopsAtMinus48", kTrue, kFalse, -48, -4, -48, -4},
                      ArmSteerCase{"NeitherUncurlsTo48", kFalse, kFalse, 46, 4, 48, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpindrakTest, TheDeadPlayersArmsStandStillButTheOpponentsTurn) {
    Arms(100, 4, 20, 5);
    g.playerDeathTimer = 2;
    UpdateSpindrakArms(kX, kY, kTrue, kTrue, kFalse);
    EXPECT_FLOAT_EQ(g.spindrakAngle, 100);
    EXPECT_FLOAT_EQ(g.spindrakCurl, 20);
    Opponent();
    UpdateSpindrakArms(kX, kY, kFalse, kTrue, kFalse);
    EXPECT_FLOAT_EQ(g.spindrakAngle, 103);
    EXPECT_FLOAT_EQ(g.spindrakCurl, 18);
}

// --- layout ---

TEST_F(SpindrakTest, EachArmChainsItsJointsBackByTheCurl) {
    // After the steer: angle 14, spin 4, curl 8 (weapon 2 alone, toward 4).
    Arms(10, 4, 10, 5);
    UpdateSpindrakArms(kX, kY, kTrue, kFalse, kTrue);
    ASSERT_FLOAT_EQ(g.spindrakAngle, 14);
    ASSERT_FLOAT_EQ(g.spindrakCurl, 8);
    const double rad = 3.14159 / 180;
    for (int i = 0; i <= 3; i++) {
        double x = kX, y = kY;
        for (int m = 0; m < 5; m++) {
            const ChainSegment& s = g.spindrakArmSegments(i * 5 + m);
            EXPECT_NEAR(s.startX, x, 0.05) << i << "/" << m;
            EXPECT_NEAR(s.startY, y, 0.05) << i << "/" << m;
            const double a = (14 - 8 * m + 90 * i) * rad;
            x += 400 * std::cos(a);
            y += 400 * std::sin(a);
            EXPECT_NEAR(s.endX, x, 0.05) << i << "/" << m;
            EXPECT_NEAR(s.endY, y, 0.05) << i << "/" << m;
        }
    }
}

TEST_F(SpindrakTest, LevelZeroLaysAndTestsNothing) {
    Arms(0, 4, 48, 0);
    g.spindrakArmSegments(0).endX = kX;
    g.spindrakArmSegments(0).endY = kY;
    UpdateSpindrakArms(kX, kY, kTrue, kFalse, kFalse);
    EXPECT_EQ(g.spindrakArmSegments(0).endX, kX);
    EXPECT_FALSE(HitTestSpindrakArms(kX + 240, kY, kTrue));
}

// --- sprites ---

// Each tip picture its own colour; the tips of the four arms, laid straight
// at angle 0, land at their joints 18 screen px ahead.
TEST_F(SpindrakTest, TipsPickTheirPictureByDirectionAndSitOnTheirJoints) {
    const plat::Color colours[5] = {0x0000C0, 0x00C000, 0xC00000, 0xC0C000, 0xC000C0};
    for (int t = 0; t < 5; t++) {
        SetPic(kImgspn, 2 * t, Solid(16, 16, colours[t]));
        SetPic(kImgspn, 2 * t + 1, Solid(16, 16, 0));
    }
    plat::BackBuffer().Clear(0);
    Arms(356, 4, -2, 2);  // after the steer: angle 0, curl 0
    UpdateSpindrakArms(kX, kY, kTrue, kFalse, kTrue);
    ASSERT_FLOAT_EQ(g.spindrakCurl, 0);
    // Arm i's tip sprite is centred on the end of its root segment, 270 twips ahead.
    // Right and left point straight: tip frame 6; up and down: tip frame 0.
    const int expected[4] = {3, 0, 3, 0};
    for (int i = 0; i <= 3; i++) {
        const ChainSegment& root = g.spindrakArmSegments(i * 2);
        const int px = static_cast<int>((root.endX + 270) / 15), py = static_cast<int>(root.endY / 15);
        EXPECT_EQ(plat::BackBuffer().Get(px, py), colours[expected[i]]) << "arm " << i;
    }
}

// --- hits ---

struct CurlDamageCase {
    const char* name;
    float curlBefore;
    Flag weapon1, weapon2;
    int16_t damage;
};

class CurlDamageTest : public SpindrakTest, public ::testing::WithParamInterface<CurlDamageCase> {};

// With one segment per arm and the arms at 45 degrees, all four ends lie
// within 480 twips of a head on the (shifted) centre: four hits in a frame.
TEST_P(CurlDamageTest, EveryPointNearAHeadDealsTheCurlsDamage) {
    const CurlDamageCase& c = GetParam();
    Arms(41, 4, c.curlBefore, 1);
    PlaceDragonHead(0, kX + 240, kY, 100);
    UpdateSpindrakArms(kX, kY, kTrue, c.weapon1, c.weapon2);
    ASSERT_FLOAT_EQ(g.spindrakAngle, c.weapon1 ? 44 : 45);
    EXPECT_EQ(g.dragonHp(0), 100 - 4 * c.damage);
}

INSTANTIATE_TEST_SUITE_P(
    Curls, CurlDamageTest,
    ::testing::Values(CurlDamageCase{"Loose48", 48, kFalse, kFalse, 1},
                      CurlDamageCase{"Straight4", 6, kFalse, kTrue, 4},
                      CurlDamageCase{"StraightMinus4", -6, kTrue, kTrue, 4},
                      CurlDamageCase{"Between6", 8, kFalse, kTrue, 2},
                      CurlDamageCase{"Between46", 44, kFalse, kFalse, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpindrakTest, NoArmHitsWhileThePlayerIsDeadAndBodiesOnlySpark) {
    Arms(41, 4, 48, 1);
    PlaceDragonHead(0, kX + 240, kY, 100);
    g.playerDeathTimer = 3;
    UpdateSpindrakArms(kX, kY, kTrue, kFalse, kFalse);
    EXPECT_EQ(g.dragonHp(0), 100);
    // Alive again: a body point near the arm ends sparks and costs nothing.
    g.playerDeathTimer = -1;
    PlaceDragonHead(1, -9000, -9000, 50);
    g.dragonX(5, 1) = kX + 240;
    g.dragonY(5, 1) = kY + 283;
    UpdateSpindrakArms(kX, kY, kTrue, kFalse, kFalse);
    EXPECT_EQ(g.dragonHp(1), 50);
}

// The opponent's arms: armour and kill at the ends of all segments but the
// last of each arm, shifted left.
TEST_F(SpindrakTest, TheOpponentsArmsAreHitAndKillAtAllButTheirLastPoints) {
    Opponent();
    Arms(356, 4, 6, 5);  // nearly straight: every point stands clear of the others
    UpdateSpindrakArms(kX, kY, kFalse, kFalse, kTrue);
    for (int i = 0; i <= 3; i++) {
        for (int m = 0; m < 5; m++) {
            const ChainSegment& s = g.spindrakArmSegments(i * 5 + m);
            const float px = s.endX - 240, py = s.endY;
            const bool armour = m < 4;
            EXPECT_EQ(HitTestSpindrakArms(px, py, kFalse) != 0, armour) << i << "/" << m;
        }
    }
    // A point exactly 240 beyond every end is outside: the bounds are strict.
    Arms(0, 0, 0, 2);
    g.spindrakArmSegments(0) = ChainSegment{kX, kY, kX + 400, kY};
    for (int j = 1; j <= 7; j++) g.spindrakArmSegments(j) = ChainSegment{0, 0, -9000, -9000};
    EXPECT_TRUE(HitTestSpindrakArms(kX + 400 - 240 + 239, kY, kFalse));
    EXPECT_FALSE(HitTestSpindrakArms(kX + 400 - 240 + 240, kY, kFalse));
    EXPECT_FALSE(HitTestSpindrakArms(kX + 400 - 240, kY - 240, kFalse));
}

TEST_F(SpindrakTest, TheOpponentKillsByItsInnerJointsOnly) {
    Opponent();
    Arms(356, 4, 48, 5);
    UpdateSpindrakArms(kX, kY, kFalse, kFalse, kFalse);
    const ChainSegment tip = g.spindrakArmSegments(4);
    const ChainSegment inner = g.spindrakArmSegments(3);
    // Touching only the tip's end: no kill.
    Arms(356, 4, 48, 5);
    g.playerX = tip.endX - 240 + 150;
    g.playerY = tip.endY;
    ASSERT_FALSE(WithinBox(g.playerX, g.playerY, inner.endX - 240, inner.endY, 240, 240));
    UpdateSpindrakArms(kX, kY, kFalse, kFalse, kFalse);
    EXPECT_EQ(g.playerDeathTimer, -1);
    // On an inner joint: killed while a game runs.
    Arms(356, 4, 48, 5);
    g.playerX = inner.endX - 240 + 100;
    g.playerY = inner.endY - 100;
    g.gameActive = kFalse;
    UpdateSpindrakArms(kX, kY, kFalse, kFalse, kFalse);
    EXPECT_EQ(g.playerDeathTimer, -1) << "no kill on the title";
    Arms(356, 4, 48, 5);
    g.gameActive = kTrue;
    UpdateSpindrakArms(kX, kY, kFalse, kFalse, kFalse);
    EXPECT_EQ(g.playerDeathTimer, 0);
}

TEST_F(SpindrakTest, TheOpponentFiresFromItsFourTipsOnlyWhenStraightAtItsPhase) {
    Opponent();
    soundEnabled = kTrue;
    plat::ClearSoundPlayLog();
    Arms(0, 4, 6, 5);  // curl 4 after the steer
    g.rivalPhaseCounter = 179;
    UpdateSpindrakArms(kX, kY, kFalse, kFalse, kTrue);
    EXPECT_TRUE(plat::SoundPlayLog().empty());
    Arms(0, 4, 6, 5);
    g.rivalPhaseCounter = 540;  // 540 Mod 360 = 180
    UpdateSpindrakArms(kX, kY, kFalse, kFalse, kTrue);
    EXPECT_EQ(plat::SoundPlayLog().size(), 4u);  // one shot and one sound per arm
    plat::ClearSoundPlayLog();
    Arms(0, 4, 10, 5);  // curl 8: too curled
    UpdateSpindrakArms(kX, kY, kFalse, kFalse, kTrue);
    EXPECT_TRUE(plat::SoundPlayLog().empty());
}

// In play: the player's arms grind a dragon that sits in their reach.
TEST_F(SpindrakTest, APlayedRoundGrindsADragon) {
    PointAt(4000, 4000);
    PlaceDragonHead(0, 4000 + 240 + 1200, 4000, 40);
    for (int n = 1; n <= 96; n++) {
        g.dragonX(n, 0) = 4000 + 240 + 1200;
        g.dragonY(n, 0) = 4000;
    }
    g.dragonSpeed(0) = 0;
    Frames(60);
    EXPECT_LT(g.dragonHp(0), 40);
}

}  // namespace
