// The player's frame: the trail and its options, the bank walk, the dash
// streak, the weapons by source, the dragon wipe and the hit rule.
#include "characters/characters.h"
#include "harness.h"
#include "test_pictures.h"
#include "core/pictures.h"

namespace {

// Drives the player code through the shared state in g and checks the fields or pixels it leaves
// behind. Each test starts from a fresh round with the ship at (6000, 3990) twips, its pictures
// blanked and the back buffer black, so lit pixels come from the streak or the glows. MoveTo runs
// the motion step alone, other tests call one drawing or update step, and the first trail test
// runs whole frames. Fifteen twips make a pixel, and colours are written blue, green, red, so
// 0xFF0000 is blue.
constexpr plat::Color kBlue = 0xFF0000, kCyan = 0xFFFF00, kWhite = 0xFFFFFF;

class PlayerTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        // The pointer is placed first because ResetRound puts the ship under it, which makes
        // (6000, 3990) the previous position that later moves are measured from.
        PointAt(6000, 3990);
        ResetRound();
        g.glowOuterColor = static_cast<int32_t>(kBlue);
        g.glowInnerColor = static_cast<int32_t>(kCyan);
        // The ship's own picture stays out of the pixel checks.
        BlankShipPictures();
        plat::BackBuffer().Clear(0);
    }
    // Places the ship directly and runs one motion step, without the pointer. The step measures
    // from prevPlayerX and prevPlayerY, which it then updates for a living ship.
    void MoveTo(float x, float y) {
        g.playerX = x;
        g.playerY = y;
        TrackPlayerMotion();
    }
    static plat::Color At(int x, int y) { return plat::BackBuffer().Get(x, y); }
    static int LitPixels() {
        const plat::Surface& b = plat::BackBuffer();
        int n = 0;
        for (plat::Color c : b.pixels) n += c != 0;
        return n;
    }
};

// --- the trail ---

TEST_F(PlayerTest, TrailHoldsThePositionsOfTheLastMovingFrames) {
    // The ship follows the pointer frame by frame; entry n is where it was n moving frames ago.
    for (int i = 1; i <= 12; i++) {
        PointAt(1500.0f + 150 * i, 3000.0f + 30 * i);
        RunFrame();
    }
    for (int n = 0; n <= 11; n++) {
        // Frame i ended at 1500 + 150 * i, and twelve frames have run, so entry n holds frame 12 -
        // n: entry 0 is 3300 and entry 11 is 1650.
        EXPECT_FLOAT_EQ(g.trailX(n), 1500.0f + 150 * (12 - n)) << n;
        EXPECT_FLOAT_EQ(g.trailY(n), 3000.0f + 30 * (12 - n)) << n;
    }
    EXPECT_FLOAT_EQ(g.trailX(12), 6000);  // the round's start position
    EXPECT_FLOAT_EQ(g.trailX(30), 6000);

    // Standing still rewrites entry 0 only: the options stay where they are.
    const float before3 = g.trailX(3), before6 = g.trailX(6);
    Frames(5);
    EXPECT_FLOAT_EQ(g.trailX(0), 3300);
    EXPECT_FLOAT_EQ(g.trailX(1), 3150);
    EXPECT_FLOAT_EQ(g.trailX(3), before3);
    EXPECT_FLOAT_EQ(g.trailX(6), before6);
}

TEST_F(PlayerTest, DyingShipsTrailDriftsLeftWithoutShifting) {
    // Distinct values tell drift from shift: entry 1 goes from 1001 to 951, while a shift would
    // have put 1000 there.
    for (int i = 0; i <= 30; i++) g.trailX(i) = 1000.0f + i;
    g.playerDeathTimer = 3;
    MoveTo(9000, 2000);
    EXPECT_FLOAT_EQ(g.trailX(0), 1000);
    for (int i = 1; i <= 30; i++) EXPECT_FLOAT_EQ(g.trailX(i), 950.0f + i) << i;
    EXPECT_FLOAT_EQ(g.prevPlayerX, 6000);  // nothing else happens
    EXPECT_EQ(g.shipBank, 0);
}

// --- the bank walk ---

struct BankCase {
    const char* name;
    int16_t bankBefore;
    float dx, dy;
    int16_t bankAfter;
    bool shifted;
};

class BankWalkTest : public PlayerTest, public ::testing::WithParamInterface<BankCase> {};

TEST_P(BankWalkTest, WholeStepsOfTwoHundredTwipsBankTheShip) {
    const BankCase& c = GetParam();
    g.shipBank = c.bankBefore;
    g.trailX(0) = 1234;  // marks whether the trail moved up
    MoveTo(6000 + c.dx, 3990 + c.dy);
    EXPECT_EQ(g.shipBank, c.bankAfter);
    // ResetRound filled entry 1 with 6000, so it can read 1234 only if the marker was shifted up
    // from entry 0.
    EXPECT_EQ(g.trailX(1) == 1234, c.shifted);
    EXPECT_FLOAT_EQ(g.trailX(0), 6000 + c.dx);
    EXPECT_FLOAT_EQ(g.trailY(0), 3990 + c.dy);
    EXPECT_FLOAT_EQ(g.prevPlayerX, 6000 + c.dx);
    EXPECT_FLOAT_EQ(g.prevPlayerY, 3990 + c.dy);
}

// Each 200 twips of vertical travel turns the bank by 2, up to 10 either way, and the trail shifts
// when some travel is left over. Down600 is three whole steps: bank 6, nothing left, no shift.
// Down615 leaves 15 and shifts. DownClampsAt10 starts at 6, uses two steps to reach 10 and has 600
// left, so it shifts. Sideways travel counts as left over too.
INSTANTIATE_TEST_SUITE_P(
    Moves, BankWalkTest,
    ::testing::Values(BankCase{"Down600", 0, 0, 600, 6, false}, BankCase{"Down615", 0, 0, 615, 6, true},
                      BankCase{"Up600", 0, 0, -600, -6, false}, BankCase{"Down200", 0, 0, 200, 2, false},
                      BankCase{"Down199", 0, 0, 199, 0, true}, BankCase{"UpStopsAtMinus10", -10, 0, -200, -10, true},
                      BankCase{"DownClampsAt10", 6, 0, 1000, 10, true}, BankCase{"Sideways", 4, 30, 0, 4, true},
                      BankCase{"Diagonal", 0, 100, 400, 4, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the dash streak ---

TEST_F(PlayerTest, JumpOf1200TwipsDrawsNoStreak) {
    MoveTo(6000 + 1200, 3990);
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(PlayerTest, JumpOf1201TwipsDrawsOneSegmentInEveryLayer) {
    // From (6000, 3990) = (400, 266) px; the segment covers the first 500 twips.
    MoveTo(6000 + 1201, 3990);
    EXPECT_EQ(At(400 + 16, 266), kWhite);  // the white layer was drawn last
    // 500 twips are about 33 pixels, so the segment ends near x = 433, while the ship is at about
    // 480.
    EXPECT_EQ(At(400 + 45, 266), 0u);      // the streak stops short of the ship
    EXPECT_GT(LitPixels(), 0);
}

TEST_F(PlayerTest, LongJumpStreakGrowsThickerTowardTheShip) {
    // 2000 twips: two segments, 500 twips each; the second of width 7, 6, 5.
    MoveTo(6000 + 2000, 3990);
    EXPECT_EQ(At(400 + 16, 266), kWhite);
    EXPECT_EQ(At(400 + 50, 266), kWhite);
    EXPECT_NE(At(400 + 50, 266 + 3), 0u);  // the second segment is wide
    EXPECT_NE(At(400 + 50, 266 + 3), kWhite);
    EXPECT_EQ(At(400 + 50, 266 + 6), 0u);
    EXPECT_EQ(At(400 + 16, 266 + 3), 0u);     // the first segment is thin
    EXPECT_EQ(At(400 + 72, 266), 0u);         // nothing in the last 1000 twips
}

// --- option glows ---

struct GlowCase {
    const char* name;
    // Selects the fixed colours of the AnotherAv row in place of the two glow colours in g. A
    // dying ship's green look wins over it.
    Flag anotherAv;
    int16_t deathTimer;
    // An even clock draws a larger glow than an odd one, so row 7 is lit at clock 2 and black at
    // 3.
    int16_t gameClock;
    plat::Color centre, row5, row7;
};

class OptionGlowTest : public PlayerTest, public ::testing::WithParamInterface<GlowCase> {};

TEST_P(OptionGlowTest, EachOptionGlowsAtEveryThirdTrailEntry) {
    const GlowCase& c = GetParam();
    g.anotherAv = c.anotherAv;
    g.playerDeathTimer = c.deathTimer;
    g.gameClock = c.gameClock;
    g.optionCount = 2;
    // Entries without an option are parked together at (9000, 6000). A glow drawn from one of them
    // would be centred at pixel (588, 400), which is checked last.
    for (int i = 0; i <= 30; i++) {
        g.trailX(i) = 9000;
        g.trailY(i) = 6000;
    }
    g.trailX(3) = 3000;  // option 1: the glow is centred 182.5 twips behind
    g.trailY(3) = 1500;
    g.trailX(6) = 4500;  // option 2
    g.trailY(6) = 3000;
    DrawOptionGlows();
    // (3000 - 182.5) / 15 is 187.8, drawn at column 188, and 1500 / 15 is row 100. Option 2 gives
    // 287.8 and 200 the same way.
    const struct {
        int x, y;
    } options[] = {{188, 100}, {288, 200}};
    for (auto o : options) {
        EXPECT_EQ(At(o.x, o.y), c.centre) << o.x;
        EXPECT_EQ(At(o.x, o.y + 5), c.row5) << o.x;
        EXPECT_EQ(At(o.x, o.y - 7), c.row7) << o.x;
    }
    EXPECT_EQ(At(588, 400), 0u);  // the other trail entries carry no option
}

INSTANTIATE_TEST_SUITE_P(
    Looks, OptionGlowTest,
    ::testing::Values(GlowCase{"NormalEven", kFalse, -1, 2, kWhite, kCyan, kBlue},
                      GlowCase{"NormalOdd", kFalse, -1, 3, kWhite, kBlue, 0},
                      GlowCase{"AnotherAv", kTrue, -1, 2, 0x04EEF4, 0x547AF4, 0x040284},
                      GlowCase{"Dying", kFalse, 4, 2, kWhite, 0x7FFF7F, 0x00FF00},
                      GlowCase{"DyingAnotherAv", kTrue, 4, 2, kWhite, 0x7FFF7F, 0x00FF00}),
    [](const auto& info) { return std::string(info.param.name); });

// --- weapons by source ---

struct SourceCase {
    const char* name;
    Flag extraOption;
    int16_t optionCount;
    int16_t optionCountAfter;
    int firingSources;  // sources 0 .. firingSources - 1 fire
};

class WeaponSourceTest : public PlayerTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(WeaponSourceTest, ShipAndOptionsFireFromTheirTrailEntries) {
    const SourceCase& c = GetParam();
    g.extraOption = c.extraOption;
    g.optionCount = c.optionCount;
    g.weapon1Type = 2;  // SHOT
    g.weapon1On = kTrue;
    g.gameClock = 1;  // shots leave on odd frames
    // Each entry gets its own height, so a shot's y tells which entry it left from: source k uses
    // entry 3 * k, and source 10 uses entry 30, at 3000.
    for (int i = 0; i <= 30; i++) g.trailY(i) = 100.0f * i;
    UpdatePlayerCharacter();
    EXPECT_EQ(g.optionCount, c.optionCountAfter);
    for (int k = 0; k <= 10; k++) {
        if (k < c.firingSources) {
            EXPECT_NE(g.shotState(k, 0), 0) << k;
            EXPECT_FLOAT_EQ(g.shotY(k, 0), k == 0 ? 3990.0f : 300.0f * k) << k;
        } else {
            EXPECT_EQ(g.shotState(k, 0), 0) << k;
        }
    }
}

// With extraOption on, a count of seven is cut to four, and source 0 is the one that shoots,
// whatever the count.
INSTANTIATE_TEST_SUITE_P(
    Sources, WeaponSourceTest,
    ::testing::Values(SourceCase{"ShipAlone", kFalse, 0, 0, 1}, SourceCase{"ThreeOptions", kFalse, 3, 3, 4},
                      SourceCase{"TenOptions", kFalse, 10, 10, 11}, SourceCase{"ExtraOptionCapsAtFour", kTrue, 7, 4, 1},
                      SourceCase{"ExtraOptionTwo", kTrue, 2, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the dragon wipe ---

struct WipeCase {
    const char* name;
    int16_t playMode, progressCount, endingFrames;
    bool wiped;
};

class DragonWipeTest : public PlayerTest, public ::testing::WithParamInterface<WipeCase> {};

TEST_P(DragonWipeTest, LiveDragonsBurstWhenTheRoundsThirtyAreCounted) {
    const WipeCase& c = GetParam();
    g.playMode = c.playMode;
    g.progressCount = c.progressCount;
    g.endingFrames = c.endingFrames;
    g.gameActive = kTrue;
    // Slots 0 and 1 are in play. Slot 2 gets the same hp to show that the wipe stops at
    // lastDragonSlot.
    g.lastDragonSlot = 1;
    for (int s = 0; s <= 2; s++) {
        g.dragonHp(s) = 96;
        g.dragonBlastTimer(s) = 0;
    }
    UpdatePlayerCharacter();
    for (int s = 0; s <= 1; s++) {
        EXPECT_EQ(g.dragonHp(s), c.wiped ? 0 : 96) << s;
        EXPECT_EQ(g.dragonBlastTimer(s), c.wiped ? 3 : 0) << s;
    }
    EXPECT_EQ(g.dragonHp(2), 96);  // beyond the slots in play
    // No kill is booked for a wiped dragon.
    EXPECT_EQ(g.progressCount, c.progressCount);
    EXPECT_EQ(g.experience, 0);
}

// Modes 0 and 1 wipe from a count of 30 on, mode 4 does not, and an endingFrames above 0 wipes
// whatever the count: MedleyEnding bursts at count 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, DragonWipeTest,
    ::testing::Values(WipeCase{"NoviceAt30", 0, 30, -1, true}, WipeCase{"NoviceAt29", 0, 29, -1, false},
                      WipeCase{"ProminenceAt31", 1, 31, -1, true}, WipeCase{"MedleyAt30", 4, 30, -1, false},
                      WipeCase{"MedleyEnding", 4, 0, 5, true}, WipeCase{"EndingLastFrame", 0, 0, 1, true},
                      WipeCase{"EndingIdle", 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the player hit rule ---

struct HitRuleCase {
    const char* name;
    int16_t deathTimer, respawnTimer;
    Flag gameActive;
    // eyeCycle matters to kind 3 and transform to kind 7; kinds 0 and 1 are exposed whatever the
    // two hold.
    int16_t kind, eyeCycle, transform;
    bool shielded;
    bool killed;
};

class HitRuleTest : public PlayerTest, public ::testing::WithParamInterface<HitRuleCase> {};

TEST_P(HitRuleTest, EnemyHitKillsOnlyAnExposedLivePlayerInAGame) {
    const HitRuleCase& c = GetParam();
    g.playerDeathTimer = c.deathTimer;
    g.respawnTimer = c.respawnTimer;
    g.gameActive = c.gameActive;
    g.playerKind = c.kind;
    g.brummokEyeCycle = c.eyeCycle;
    g.vantroxTransform = c.transform;
    EXPECT_EQ(PlayerCharacterShielded(), c.shielded);
    EXPECT_EQ(PlayerCanBeHit(), c.killed);
    // KillPlayer must apply the same rule by itself: it starts the timer at 0 for an exposed
    // player and leaves a running one alone, as the 5 in AlreadyDying shows. DeathJustStarted
    // expects 0 either way, so there PlayerCanBeHit is what tells.
    KillPlayer();
    EXPECT_EQ(g.playerDeathTimer, c.killed ? 0 : c.deathTimer);
}

// The limits are tested from both sides: eyeCycle 171 shields kind 3 and 172 does not, transform
// 39 shields kind 7 and 40 does not.
INSTANTIATE_TEST_SUITE_P(
    Conditions, HitRuleTest,
    ::testing::Values(HitRuleCase{"AliveShip", -1, 0, kTrue, 0, 0, 0, false, true},
                      HitRuleCase{"AlreadyDying", 5, 0, kTrue, 0, 0, 0, false, false},
                      HitRuleCase{"DeathJustStarted", 0, 0, kTrue, 0, 0, 0, false, false},
                      HitRuleCase{"RespawnProtection", -1, 1, kTrue, 0, 0, 0, false, false},
                      HitRuleCase{"TitleScreen", -1, 0, kFalse, 0, 0, 0, false, false},
                      HitRuleCase{"BrummokEyeOpening", -1, 0, kTrue, 3, 171, 40, true, false},
                      HitRuleCase{"BrummokEyeOpen", -1, 0, kTrue, 3, 172, 0, false, true},
                      HitRuleCase{"VantroxTransforming", -1, 0, kTrue, 7, 172, 39, true, false},
                      HitRuleCase{"VantroxTransformed", -1, 0, kTrue, 7, 0, 40, false, true},
                      HitRuleCase{"OtherKindIgnoresEyeAndTransform", -1, 0, kTrue, 1, 0, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
