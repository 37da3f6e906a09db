// The ships' missiles: launch and flight to the stage's floor and ceiling,
// hits by look, and the blast of the alternative ARVELIN(2) bomb.
#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "platform/host.h"
#include "platform/window.h"
#include "weapon_fixture.h"

namespace {

class MissileTest : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        g.playerKind = 0;
        g.weapon2On = kTrue;
        g.trailX(0) = 2000;
        g.trailY(0) = 4000;
    }
    // A pair in flight at speed v: missile 0 at (x0, y0), missile 1 at (x1, y1).
    static void Pair(float v, float x0, float y0, float x1, float y1) {
        g.missileSpeed(0) = v;
        g.missileX(0, 0) = x0;
        g.missileY(0, 0) = y0;
        g.missileX(0, 1) = x1;
        g.missileY(0, 1) = y1;
    }
    static float ParkedLow() { return 2.0f * static_cast<float>(plat::ScreenHeight()); }
};

TEST_F(MissileTest, PairLaunchesStandsAFrameThenClimbsAndFalls) {
    UpdateMissiles(0);
    EXPECT_EQ(g.missileSpeed(0), 80);
    for (int m = 0; m <= 1; m++) {
        EXPECT_EQ(g.missileX(0, m), 2000);
        EXPECT_EQ(g.missileY(0, m), 4000);
    }
    UpdateMissiles(0);
    EXPECT_FLOAT_EQ(g.missileSpeed(0), 88);
    EXPECT_FLOAT_EQ(g.missileY(0, 0), 3912);
    EXPECT_FLOAT_EQ(g.missileY(0, 1), 4088);
    EXPECT_FLOAT_EQ(g.missileX(0, 1), 2000 + 160.0f / 3);
}

TEST_F(MissileTest, NoLaunchWhileSwitchedOffOrDead) {
    g.weapon2On = kFalse;
    UpdateMissiles(0);
    EXPECT_EQ(g.missileSpeed(0), 0);
    g.weapon2On = kTrue;
    g.playerDeathTimer = 2;
    UpdateMissiles(0);
    EXPECT_EQ(g.missileSpeed(0), 0);
    g.missilesEnabled = kFalse;  // the rush's start
    g.playerDeathTimer = -1;
    UpdateMissiles(0);
    EXPECT_EQ(g.missileSpeed(0), 0);
}

TEST_F(MissileTest, OptionsLaunchFromEveryThirdTrailEntry) {
    g.trailX(6) = 5000;
    g.trailY(6) = 3000;
    UpdateMissiles(2);
    EXPECT_EQ(g.missileX(2, 1), 5000);
    EXPECT_EQ(g.missileY(2, 1), 3000);
}

struct StageCase {
    const char* name;
    Flag crab, fortress, shutters;
    float margin;
};

class MissileStageTest : public MissileTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(MissileStageTest, MissilesRunAlongTheStagesFloorAndCeiling) {
    const StageCase& c = GetParam();
    g.crabActive = c.crab;
    g.blueBallActive = c.fortress;
    g.shutterActive = c.shutters;
    g.corridorMargin = 1200;
    Pair(240, 3000, 1500, 3000, g.fieldHeight - 1500);
    for (int i = 0; i < 8; i++) UpdateMissiles(0);
    EXPECT_EQ(g.missileY(0, 0), c.margin);
    EXPECT_EQ(g.missileY(0, 1), g.fieldHeight - c.margin);
    EXPECT_GT(g.missileX(0, 1), 3500);
}

INSTANTIATE_TEST_SUITE_P(Stages, MissileStageTest,
                         ::testing::Values(StageCase{"Shutters", kFalse, kFalse, kTrue, 480},
                                           StageCase{"Fortress", kFalse, kTrue, kFalse, 945},
                                           StageCase{"CrabCorridor", kTrue, kFalse, kFalse, 1215}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissileTest, WithoutAFloorTheLowerMissileIsStillTestedAlongTheBottomEdge) {
    Pair(240, 3000, 500, 3000, g.fieldHeight);
    PlaceDragon(0, 3800, g.fieldHeight + 200);
    UpdateMissiles(0);
    EXPECT_EQ(g.dragonHp(0), 92);
    EXPECT_EQ(g.missileY(0, 1), ParkedLow());
}

TEST_F(MissileTest, BothAtTheEdgesIsASpentPair) {
    Pair(240, 3000, 0, 3000, g.fieldHeight);
    UpdateMissiles(0);
    EXPECT_EQ(g.missileSpeed(0), 80);  // launched again from the ship
    EXPECT_EQ(g.missileX(0, 0), 2000);
}

// Mended: a source at the right edge would launch a pair that is spent at
// once; it launches nothing there.
TEST_F(MissileTest, APairThatWouldStartSpentIsNotLaunched) {
    for (Flag another : {kFalse, kTrue}) {
        g.anotherAv = another;
        Pair(0, 2 * g.fieldWidth, 0, 2 * g.fieldWidth, ParkedLow());
        g.trailX(0) = g.fieldWidth;
        UpdateMissiles(0);
        EXPECT_EQ(g.missileSpeed(0), 0) << another;
        EXPECT_EQ(g.missileX(0, 1), 2 * g.fieldWidth) << another;
        g.trailX(0) = g.fieldWidth - 1;
        UpdateMissiles(0);
        EXPECT_GT(g.missileSpeed(0), 0) << another;
        EXPECT_EQ(g.missileX(0, 1), g.fieldWidth - 1) << another;
    }
}

// Against the fortress the lower missile climbs the armoured wall between
// two cores at its own speed, turns right on the core's row into its face
// and spends itself there with its damage.
TEST_F(MissileTest, LowerMissileClimbsTheFortressWallIntoACore) {
    g.blueBallActive = kTrue;
    g.fortressCoreCount = 4;
    for (int k = 0; k < 4; k++) g.fortressCoreHp(k) = 50;
    g.gameClock = static_cast<int16_t>(g.gameClockStart + 200);  // the cores are open
    const float wall = g.fieldWidth - 1920;
    Pair(240, 3000, -1000, wall - 100, 6300);  // between the rows at 5265 and 7185
    UpdateMissiles(0);
    EXPECT_EQ(g.missileX(0, 1), wall - 100);
    EXPECT_EQ(g.missileY(0, 1), 6060);  // climbing
    for (int i = 0; i < 20 && g.missileY(0, 1) < g.fieldHeight; i++) UpdateMissiles(0);
    EXPECT_EQ(g.fortressCoreHp(2), 46);
    EXPECT_EQ(g.fortressCoreHp(3), 50);
    EXPECT_EQ(g.missileY(0, 1), ParkedLow());
}

struct LookCase {
    const char* name;
    int16_t kind;
    Flag another;
    int damage;
    bool parked;     // the hit consumes the missile
    float speedAfter;
};

class MissileLookTest : public MissileTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(MissileLookTest, HeadHitByLook) {
    const LookCase& c = GetParam();
    g.playerKind = c.kind;
    g.anotherAv = c.another;
    Pair(240, 3000, -1000, 3000, 4000);
    PlaceDragon(0, 3500, 4600);
    UpdateMissiles(0);
    EXPECT_EQ(96 - g.dragonHp(0), c.damage);
    EXPECT_EQ(g.missileY(0, 1) == ParkedLow(), c.parked);
    EXPECT_EQ(g.missileSpeed(0), c.speedAfter);
}

INSTANTIATE_TEST_SUITE_P(Looks, MissileLookTest,
                         ::testing::Values(LookCase{"Normal", 0, kFalse, 4, true, 240},
                                           LookCase{"Diver", 0, kTrue, 8, true, 240},
                                           LookCase{"Piercer", 5, kTrue, 12, false, 240},
                                           LookCase{"Bomb", 6, kTrue, 2, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissileTest, PiercerDamagesAHeadOnEveryFrameOfTheOverlap) {
    g.playerKind = 5;
    g.anotherAv = kTrue;
    Pair(240, 3000, -1000, 3000, 3000);
    PlaceDragon(0, 3000, 4000);
    UpdateMissiles(0);  // falls 420 a frame, straight down
    UpdateMissiles(0);
    EXPECT_EQ(g.missileX(0, 1), 3000);
    EXPECT_EQ(g.dragonHp(0), 96 - 24);
}

// The bomb blasts at the floor: one frame at its own point, then three
// frames at 32 points around it. A head 1540 twips to the right is reached
// only by the right column of the grid without its corners: 4 points.
TEST_F(MissileTest, BombBlastPointsReachAroundIt) {
    g.playerKind = 6;
    g.anotherAv = kTrue;
    g.shutterActive = kTrue;  // a floor at fieldHeight - 480
    Pair(100, 3000, -4000, 3000, g.fieldHeight - 500);  // reaches the floor this frame
    PlaceDragon(0, 3000 + 1540, g.fieldHeight - 500);
    UpdateMissiles(0);
    EXPECT_EQ(g.missileSpeed(0), -1);
    EXPECT_EQ(g.dragonHp(0), 96);
    int hp = 96;
    for (int frame = 0; frame < 3; frame++) {
        UpdateMissiles(0);
        EXPECT_EQ(hp - g.dragonHp(0), 4 * 2) << frame;
        hp = g.dragonHp(0);
    }
    EXPECT_EQ(g.missileY(0, 1), g.fieldHeight - 500) << "the bomb stays where it blasts";
    UpdateMissiles(0);
    EXPECT_EQ(g.missileSpeed(0), 0);
    EXPECT_EQ(g.missileY(0, 1), ParkedLow());
    EXPECT_EQ(g.dragonHp(0), hp);
    UpdateMissiles(0);
    EXPECT_EQ(g.missileSpeed(0), 60);  // the next bomb
}

TEST_F(MissileTest, BombBlastShowsALargeDisc) {
    g.playerKind = 6;
    g.anotherAv = kTrue;
    g.gameClock = 2;
    Pair(-1, 3000, -4000, 3000, 4500);
    plat::BackBuffer().Clear(0);
    UpdateMissiles(0);
    const int cx = 200, cy = 300;
    EXPECT_EQ(plat::BackBuffer().Get(cx + 30, cy), 0xC80000u);  // layer 3: 72 px across
    EXPECT_EQ(plat::BackBuffer().Get(cx, cy + 10), 0xFF2814u);  // layer 2: 48 px across
    EXPECT_EQ(plat::BackBuffer().Get(cx + 40, cy), 0u);
}

TEST_F(MissileTest, MissileDrawsItsGreyBodyAtTheFront) {
    Pair(240, 3000, 3000, 3000, 1000);
    plat::BackBuffer().Clear(0);
    UpdateMissiles(0);
    const float x = g.missileX(0, 0), y = g.missileY(0, 0);
    EXPECT_EQ(plat::BackBuffer().Get(static_cast<int>(x / 15), static_cast<int>(y / 15)), 0xC8C8C8u);
}

// The launch sounds and the beam's start sound, by look.
struct SoundCase {
    const char* name;
    Flag another;
    bool missile;
    int32_t* sound;
};

class WeaponSoundTest : public MissileTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(WeaponSoundTest, EachLookHasItsSound) {
    const SoundCase& c = GetParam();
    soundEnabled = kTrue;
    g.anotherAv = c.another;
    g.weapon1Type = 0;
    plat::ClearSoundPlayLog();
    if (c.missile)
        UpdateMissiles(0);
    else
        UpdateBeamLaser(0, 1000, 4000, 0, kTrue);
    ASSERT_NE(*c.sound, 0);
    EXPECT_EQ(plat::SoundPlayLog(), std::vector<int32_t>{*c.sound});
}

INSTANTIATE_TEST_SUITE_P(Looks, WeaponSoundTest,
                         ::testing::Values(SoundCase{"Missile", kFalse, true, &sndMissile},
                                           SoundCase{"AlternativeMissile", kTrue, true, &sndAst2Missile},
                                           SoundCase{"Laser", kFalse, false, &sndLaser},
                                           SoundCase{"AlternativeLaser", kTrue, false, &sndAst2Laser}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mended: a pair (or NEX mkII's salvo) launched where all its missiles
// start outside the field would be spent at once and launch again on the
// next frames. At the right edge nothing is launched instead, and the
// shield closes behind every salvo as it does anywhere else.
struct EdgeCase {
    const char* name;
    int16_t kind;
};

class EdgeLaunchTest : public GameHarness, public ::testing::WithParamInterface<EdgeCase> {
protected:
    struct Played {
        int launches = 0;
        bool shieldClosedBetween = true;  // every salvo after the first waited for a closed shield
    };
    // 64 title frames with weapon 2 on and the ship at (x, 4305).
    Played Play(float x) {
        g.playerKind = GetParam().kind;
        ResetRound();
        for (int s = 0; s <= 8; s++) {
            g.dragonHp(s) = 0;
            g.dragonSpeed(s) = 3000;
        }
        soundEnabled = kTrue;
        g.weapon2On = kTrue;
        PointAt(x, 4305);
        plat::ClearSoundPlayLog();
        Played p;
        bool closed = false;
        size_t heard = 0;
        for (int f = 0; f < 64; f++) {
            Frames(1);
            EXPECT_FLOAT_EQ(g.playerX, x);
            const auto& log = plat::SoundPlayLog();
            for (; heard < log.size(); heard++) {
                if (log[heard] != sndMissile) continue;
                if (p.launches > 0 && !closed) p.shieldClosedBetween = false;
                p.launches++;
                closed = false;
            }
            closed = closed || g.nexShield > 0;
        }
        return p;
    }
};

TEST_P(EdgeLaunchTest, AtTheRightEdgeNoMoreLaunchesThanInMidField) {
    const Played mid = Play(6000);
    const Played edge = Play(12000);
    EXPECT_GE(mid.launches, 2);
    EXPECT_LE(edge.launches, mid.launches);
    EXPECT_TRUE(mid.shieldClosedBetween);
    if (GetParam().kind == 1) {
        EXPECT_TRUE(edge.shieldClosedBetween);
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, EdgeLaunchTest,
                         ::testing::Values(EdgeCase{"Arvelin", 0}, EdgeCase{"NexMkII", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
