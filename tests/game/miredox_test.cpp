// MIREDOX: the cover's turn and holds, its rays and what they grind and
// block, and the bombs: bursts, flight, blasts and parking.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "core/pictures.h"
#include "harness.h"
#include "character_round.h"
#include "platform/host.h"
#include "platform/window.h"
#include "test_pictures.h"

namespace {

// Both centre coordinates are multiples of 15, the divisor that turns a position into a pixel, so
// the centre falls exactly on pixel 267 (4005 / 15) and the pixel checks need no rounding.
constexpr float kX = 4005, kY = 4005;
constexpr double kRad = 3.14159 / 180;

class MiredoxTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        StartCharacterRound(4);
        g.playerX = kX;
        g.playerY = kY;
        // Even indexes take a black picture and the odd index after each a white one. The
        // mirroring test replaces pair 2 and 3 with a coloured picture and a black one, because it
        // has to read the cover's colours from the back buffer.
        for (int i = 2; i <= 9; i += 2) {
            SetPic(kImgmx, i, Solid(8, 8, 0));
            SetPic(kImgmx, i + 1, Solid(8, 8, 0xFFFFFF));
        }
    }
    // Puts a living opponent at (9000, 4000) in the rush. It overwrites the mode, the player's
    // kind and the opponent's hit points, so a test that wants other values must set them after
    // this call, as the dead opponent's test does.
    static void Opponent() {
        g.bossRushActive = kTrue;
        g.playMode = 5;
        g.playerKind = 0;
        g.bossRushIndex = 0;
        g.bossRushOrder(0) = 4;
        g.rivalHp = 16;
        g.rivalX = 9000;
        g.rivalY = 4000;
    }
    // The point of ray i, k from the centre at phase 0.
    static void RayPoint(int i, int k, float reach, float& x, float& y) {
        // Rays stand 8 degrees apart and the four points of a ray are evenly spaced: with reach
        // 200 they lie 500, 1000, 1500 and 2000 from the centre for k = 0 to 3, and with reach 160
        // the last lies at 1600. The result only fits a cover at phase 0, so callers hold the
        // phase there first.
        const double a = 8.0 * i * kRad;
        x = static_cast<float>(kX + 10 * std::cos(a) * (reach / 4) * (k + 1));
        y = static_cast<float>(kY + 10 * std::sin(a) * (reach / 4) * (k + 1));
    }
    // The two sets leave the field at opposite ends: a slot of set 0 is free once it is at or
    // below the field's bottom, one of set 1 once it is at or above the top. A bomb parked
    // sideways after a hit therefore still counts as busy.
    static int BusyBombs(int set) {
        int n = 0;
        for (int j = 0; j <= 100; j++)
            if (set == 0 ? g.miredoxBombY(j, 0) < g.fieldHeight : g.miredoxBombY(j, 1) > 0) n++;
        return n;
    }
    // One frame in the player's order: the bombs in the weapon step, then the cover.
    static void PlayerFrame(Flag weapon1, Flag weapon2) {
        // The bombs run first, so they see the phase and timer as the cover left them in the frame
        // before. Swapping the two calls would shift the launches against the hold.
        UpdateMiredoxBombs(kX, kY, weapon2);
        UpdateMiredoxCover(kX, kY, weapon1, weapon2);
    }
};

// --- the cover's turn ---

struct PhaseCase {
    const char* name;
    int16_t level;
    Flag weapon2;
    int framesPerPhase;
};

class CoverPhaseTest : public MiredoxTest, public ::testing::WithParamInterface<PhaseCase> {};

// Measures from the first change of phase to the second, because the stay in phase 0 may be a
// hold. In the hold case phase 0 ends on frame 10 and the measured phase is the next one, which
// lasts the usual 2 frames.
TEST_P(CoverPhaseTest, APhaseLastsByLevelAndHoldsForTheBombs) {
    const PhaseCase& c = GetParam();
    g.miredoxLevel = c.level;
    std::vector<int> changes;
    int16_t last = g.miredoxPhase;
    for (int frame = 1; frame <= 40; frame++) {
        UpdateMiredoxCover(kX, kY, kTrue, c.weapon2);
        if (g.miredoxPhase != last) changes.push_back(frame);
        last = g.miredoxPhase;
    }
    // Must stop the test here, since the next check indexes the first two changes.
    ASSERT_GE(changes.size(), 2u);
    // The first step leaves phase 0; with weapon 2 on that is a hold.
    EXPECT_EQ(changes[1] - changes[0], c.framesPerPhase);
}

// The cases without a hold fit 4 - level / 2 frames: 2 at level 4, 3 at level 2 and 4 at level 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, CoverPhaseTest,
    ::testing::Values(PhaseCase{"LevelFour", 4, kFalse, 2}, PhaseCase{"LevelTwo", 2, kFalse, 3},
                      PhaseCase{"LevelZero", 0, kFalse, 4}, PhaseCase{"HoldAtLevelFour", 4, kTrue, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiredoxTest, WeaponTwoHoldsTenFramesAtTheLaunchPhases) {
    g.miredoxLevel = 4;
    int held = 0;
    // The limit of 50 makes a phase that never ends fail the count below instead of hanging the
    // test.
    while (g.miredoxPhase == 0 && held < 50) {
        UpdateMiredoxCover(kX, kY, kTrue, kTrue);
        held++;
    }
    EXPECT_EQ(held, 10);
    // Phases 1 to 3 take 2 frames each at this level, so 20 calls are ample. The call that arrives
    // at phase 4 is not counted in the hold.
    for (int i = 0; i < 20 && g.miredoxPhase != 4; i++) UpdateMiredoxCover(kX, kY, kTrue, kTrue);
    ASSERT_EQ(g.miredoxPhase, 4);
    held = 0;
    while (g.miredoxPhase == 4 && held < 50) {
        UpdateMiredoxCover(kX, kY, kTrue, kTrue);
        held++;
    }
    EXPECT_EQ(held, 10);
}

TEST_F(MiredoxTest, WeaponOneOffTurnsBackwardAndTheDeadPlayersCoverStands) {
    g.miredoxLevel = 4;
    std::vector<int> seen;
    for (int frame = 0; frame < 10; frame++) {
        UpdateMiredoxCover(kX, kY, kFalse, kFalse);
        if (seen.empty() || seen.back() != g.miredoxPhase) seen.push_back(g.miredoxPhase);
    }
    // Going backward, phase 0 wraps to 7. At 2 frames a phase, ten frames give five changes, the
    // last of them on the tenth frame.
    EXPECT_EQ(seen, (std::vector<int>{0, 7, 6, 5, 4, 3}));
    EXPECT_FLOAT_EQ(g.miredoxRayAngle, -45);
    g.playerDeathTimer = 5;
    // Six frames would be three more phases for a living player, so an unchanged phase means the
    // cover really stands.
    for (int frame = 0; frame < 6; frame++) UpdateMiredoxCover(kX, kY, kFalse, kFalse);
    EXPECT_EQ(g.miredoxPhase, 3);
}

TEST_F(MiredoxTest, ThePhaseChoosesTheCoverPictureAndItsMirroring) {
    // Picture 2 bright in its top-left corner only; 4 and 6 in other colours.
    plat::Surface two = Solid(8, 8, 0x000040);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) two.Row(y)[x] = 0x0000F0;
    SetPic(kImgmx, 2, two);
    SetPic(kImgmx, 3, Solid(8, 8, 0));
    const int cx = static_cast<int>(kX / 15), cy = static_cast<int>(kY / 15);
    g.miredoxPhase = 4;  // picture 2 mirrored top to bottom
    g.miredoxPhaseTimer = 0;
    plat::BackBuffer().Clear(0);
    UpdateMiredoxCover(kX, kY, kTrue, kTrue);  // held: stays at 4
    ASSERT_EQ(g.miredoxPhase, 4);
    // The bright corner has moved from top left to bottom left, so the flip is vertical only; a
    // sideways mirror would have put it on the right. Both samples lie 64 pixels from the centre
    // on each axis, so the 8 by 8 picture is drawn stretched.
    EXPECT_EQ(plat::BackBuffer().Get(cx - 64, cy + 64), 0x0000F0u);
    EXPECT_EQ(plat::BackBuffer().Get(cx - 64, cy - 64), 0x000040u);
}

// --- rays ---

TEST_F(MiredoxTest, RaysReachTwoThousandTwipsOrSixteenHundredInTheRush) {
    UpdateMiredoxCover(kX, kY, kTrue, kTrue);  // held at phase 0
    ASSERT_EQ(g.miredoxPhase, 0);
    for (int i : {0, 5, 44})
        for (int k = 0; k < 4; k++) {
            float x, y;
            RayPoint(i, k, 200, x, y);
            EXPECT_NEAR(g.miredoxRays(i * 4 + k).endX, x, 0.05) << i << "/" << k;
            EXPECT_NEAR(g.miredoxRays(i * 4 + k).endY, y, 0.05) << i << "/" << k;
            EXPECT_EQ(g.miredoxRays(i * 4 + k).startX, kX);
        }
    g.playMode = 5;
    UpdateMiredoxCover(kX, kY, kTrue, kTrue);
    // Entry 3 is the farthest point of ray 0, so its distance from the centre is the full reach.
    EXPECT_NEAR(std::hypot(g.miredoxRays(3).endX - kX, g.miredoxRays(3).endY - kY), 1600, 0.5);
}

TEST_F(MiredoxTest, TheCoverBlocksNearItsPointsWithASparkAtEach) {
    UpdateMiredoxCover(kX, kY, kTrue, kTrue);
    ASSERT_EQ(g.miredoxPhase, 0);
    // Midway between the first points of rays 1 and 2: both within 180.
    float ax, ay, bx, by;
    RayPoint(1, 1, 200, ax, ay);
    RayPoint(2, 1, 200, bx, by);
    plat::BackBuffer().Clear(0);
    g.frameTick = 1;
    EXPECT_TRUE(HitTestMiredoxCover((ax + bx) / 2, (ay + by) / 2, 0, 0));
    const plat::Color yellow = 0x00FFFF;
    EXPECT_EQ(plat::BackBuffer().Get(static_cast<int>(ax / 15), static_cast<int>(ay / 15)), yellow);
    EXPECT_EQ(plat::BackBuffer().Get(static_cast<int>(bx / 15), static_cast<int>(by / 15)), yellow);
    // Exactly 180 away on one axis is outside.
    RayPoint(3, 3, 200, ax, ay);
    // The range is tested on each axis by itself and is strict: 180 on one axis misses, while 179
    // on both hits although the straight distance is about 253.
    EXPECT_FALSE(HitTestMiredoxCover(ax + 180, ay, 0, 0));
    EXPECT_TRUE(HitTestMiredoxCover(ax + 179, ay + 179, 0, 0));
    // Point 0 of a cover ray and every point of the rays between the shields never block.
    RayPoint(3, 0, 200, ax, ay);
    EXPECT_FALSE(HitTestMiredoxCover(ax, ay, 0, 0));
    // These rays leave six runs between them: 1 to 6, 8 to 14, 16 to 21, 23 to 29, 31 to 36 and 38
    // to 43. The far point is used because neighbouring rays are about 279 apart there, which puts
    // a neighbour's point beyond 180 on at least one axis.
    for (int i : {0, 7, 15, 22, 30, 37, 44}) {
        RayPoint(i, 3, 200, ax, ay);
        EXPECT_FALSE(HitTestMiredoxCover(ax, ay, 0, 0)) << "ray " << i;
    }
}

TEST_F(MiredoxTest, ADragonHeadAtTheCoverIsDamagedPushedAndTurnedByEachPoint) {
    // Near the far points of rays 5 and 6 only: two hits, pushes and turns.
    float p5x, p5y, p6x, p6y;
    RayPoint(5, 3, 200, p5x, p5y);
    RayPoint(6, 3, 200, p6x, p6y);
    // From here ray 6's far point is 200 and 250 away on the two axes and ray 5's about 6 and 451.
    // Ray 7's far point is also near, but it lies in a gap between the shields and must add
    // nothing.
    const float hx = p6x + 200, hy = p6y + 250;
    PlaceDragonHead(0, hx, hy, 10);
    UpdateMiredoxCover(kX, kY, kTrue, kTrue);
    // One hit point for each of the two cover points in reach.
    EXPECT_EQ(g.dragonHp(0), 8);
    // Each point pushes the head outward by a twentieth of its own offset from the centre. Ray 5
    // gives about (76.6, 64.3) and ray 6 about (66.9, 74.3), so the head moves about (143.5,
    // 138.6).
    EXPECT_NEAR(g.dragonX(0, 0), hx + (p5x - kX) / 20 + (p6x - kX) / 20, 0.1);
    EXPECT_NEAR(g.dragonY(0, 0), hy + (p5y - kY) / 20 + (p6y - kY) / 20, 0.1);
    EXPECT_NEAR(g.dragonHeading(0, 0), 2 * g.deflectAngle, 1e-5);
    // Weapon 2 off turns the other way.
    PlaceDragonHead(0, hx, hy, 10);
    UpdateMiredoxCover(kX, kY, kTrue, kFalse);
    EXPECT_LT(g.dragonHeading(0, 0), 0);
}

TEST_F(MiredoxTest, ADeadDragonsFireballIsStillPushedAndTurned) {
    float px, py;
    RayPoint(16, 2, 200, px, py);
    // The head has no hit points and is far off, so only entry 98 is within reach of the cover.
    PlaceDragonHead(0, -9000, -9000, 0);
    g.dragonX(98, 0) = px + 100;
    g.dragonY(98, 0) = py;
    UpdateMiredoxCover(kX, kY, kTrue, kTrue);
    EXPECT_GT(g.dragonHeading(98, 0), 0);
    EXPECT_LT(g.dragonX(98, 0), px + 100);  // ray 16 points left and down: pushed outward
}

// --- bombs ---

struct BurstCase {
    const char* name;
    int16_t level;
    int bombs;
};

class BurstTest : public MiredoxTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstTest, AHoldAtPhaseZeroThrowsItsBurstsUpward) {
    const BurstCase& c = GetParam();
    g.miredoxLevel = c.level;
    soundEnabled = kTrue;
    plat::ClearSoundPlayLog();
    for (int frame = 0; frame < 10; frame++) PlayerFrame(kTrue, kTrue);
    EXPECT_EQ(BusyBombs(0), c.bombs);
    EXPECT_EQ(BusyBombs(1), 0);
    // A burst throws level + 1 bombs and plays one sound, so the quotient is the number of bursts
    // in the hold: 3 at levels 0 and 1, 4 at level 2, and 5 at levels 3 and 4.
    EXPECT_EQ(static_cast<int>(plat::SoundPlayLog().size()), c.bombs / (c.level + 1));
}

INSTANTIATE_TEST_SUITE_P(Levels, BurstTest,
                         ::testing::Values(BurstCase{"LevelZero", 0, 3}, BurstCase{"LevelOne", 1, 6},
                                           BurstCase{"LevelTwo", 2, 12}, BurstCase{"LevelThree", 3, 20},
                                           BurstCase{"LevelFour", 4, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiredoxTest, ABombStartsFromItsSlotsColumnAndSpeed) {
    g.miredoxLevel = 2;
    // Any height above the field's bottom marks a slot of set 0 as busy, so the burst has to take
    // slots 7, 8 and 9.
    for (int j = 0; j <= 6; j++) g.miredoxBombY(j, 0) = 100;  // busy
    UpdateMiredoxBombs(kX, kY, kTrue);
    // Launched in slot 7, then flown one frame: rising, speeding forward.
    EXPECT_FLOAT_EQ(g.miredoxBombAX(7, 0), 5.5f);
    // A bomb is thrown at -120 and gains 4 a frame. The speed changes before the position does, so
    // the first frame already moves it by -116 from its start 2000 above the centre.
    EXPECT_FLOAT_EQ(g.miredoxBombVY(7, 0), -116);
    EXPECT_FLOAT_EQ(g.miredoxBombVX(7, 0), 5.5f);
    // Start columns repeat every five slots, from -200 to +200 in steps of 100. Slot 7 is the
    // third of its five and starts on the centre line, slot 8 one column further forward.
    EXPECT_FLOAT_EQ(g.miredoxBombX(7, 0), kX + 5.5f);
    EXPECT_FLOAT_EQ(g.miredoxBombY(7, 0), kY - 2000 - 116);
    EXPECT_FLOAT_EQ(g.miredoxBombX(8, 0), kX + 100 + 20 + 2 * 2 + 3.5f);  // slot 8: column +100, speed 20
    EXPECT_GE(g.miredoxBombY(10, 0), g.fieldHeight);  // a burst of three at level 2
}

TEST_F(MiredoxTest, ABombRisesSpeedingForwardThenFallsBrakingTo200) {
    g.miredoxBombX(0, 0) = 3000;
    g.miredoxBombY(0, 0) = 6000;
    g.miredoxBombVX(0, 0) = 0;
    g.miredoxBombVY(0, 0) = -120;
    g.miredoxBombAX(0, 0) = 3.5f;
    int rising = 0;
    float peakVx = 0;
    for (int frame = 0; frame < 120; frame++) {
        UpdateMiredoxBombs(kX, kY, kFalse);
        if (g.miredoxBombVY(0, 0) < 0) rising++;
        peakVx = std::max(peakVx, g.miredoxBombVX(0, 0));
    }
    // From -120 at 4 a frame, the speed is -4 after 29 frames and 0 after the 30th, which no
    // longer counts as rising.
    EXPECT_EQ(rising, 29);
    EXPECT_FLOAT_EQ(peakVx, 29 * 3.5f);
    EXPECT_FLOAT_EQ(g.miredoxBombVY(0, 0), 200);
    EXPECT_LE(g.miredoxBombVX(0, 0), 0);
    EXPECT_GT(g.miredoxBombVX(0, 0), -3.5f);  // overshot by less than one step
}

TEST_F(MiredoxTest, ABombBurstsOnADragonHeadAndIsParkedUntilItLeavesTheField) {
    g.miredoxLevel = 1;
    g.miredoxBombX(0, 0) = 6000;
    g.miredoxBombY(0, 0) = 3000;
    g.miredoxBombVX(0, 0) = 0;
    g.miredoxBombVY(0, 0) = 100;
    g.miredoxBombAX(0, 0) = 3;
    // The bomb flies before it is tested: its speed becomes 104 and its height 3104. The head at
    // 2405 is then 699 above it, and 700 to the right of where it started.
    PlaceDragonHead(0, 6000 + 700, 3000 + 100 + 4 - 700 + 1, 100);
    UpdateMiredoxBombs(kX, kY, kFalse);
    EXPECT_EQ(g.dragonHp(0), 60);
    // Parking changes only the column. The height stays in the field, so the slot remains busy and
    // cannot be launched again until the bomb has fallen out.
    const float park = 2.0f * static_cast<float>(plat::ScreenWidth());
    EXPECT_FLOAT_EQ(g.miredoxBombX(0, 0), park);
    EXPECT_EQ(BusyBombs(0), 1);
    // Parked, it hits nothing more, though it still falls through the field.
    PlaceDragonHead(1, park, g.miredoxBombY(0, 0) + 200, 100);
    // Both heads now stand in the parked bomb's own column, so distance alone cannot explain why
    // neither is damaged.
    g.dragonX(0, 0) = park;
    UpdateMiredoxBombs(kX, kY, kFalse);
    EXPECT_EQ(g.dragonHp(0), 60);
    EXPECT_EQ(g.dragonHp(1), 100);
    for (int frame = 0; frame < 100; frame++) UpdateMiredoxBombs(kX, kY, kFalse);
    EXPECT_EQ(BusyBombs(0), 0);
}

// Mended: a bomb that has left the field (a free slot below it, or one
// parked after a hit) no longer hits dragons or the player.
TEST_F(MiredoxTest, BombsOutsideTheFieldHitNothing) {
    g.miredoxBombX(3, 0) = 6000;
    g.miredoxBombY(3, 0) = g.fieldHeight + 100;  // free, just below the field
    g.miredoxBombVY(3, 0) = 200;
    // The head is only 300 above the slot's bomb, well within the reach seen in the test before,
    // so only the bomb's place outside the field keeps it from hitting.
    PlaceDragonHead(0, 6000, g.fieldHeight - 200, 100);
    UpdateMiredoxBombs(kX, kY, kFalse);
    EXPECT_EQ(g.dragonHp(0), 100);
    Opponent();
    g.playerX = 6000;
    g.playerY = g.fieldHeight - 20;
    g.miredoxBombY(3, 0) = g.fieldHeight + 10;
    UpdateMiredoxBombs(g.rivalX, g.rivalY, kFalse);
    EXPECT_EQ(g.playerDeathTimer, -1);
}

TEST_F(MiredoxTest, TheOpponentsBombsStartMirroredAndKillThePlayer) {
    Opponent();
    g.miredoxLevel = 4;
    UpdateMiredoxBombs(g.rivalX, g.rivalY, kTrue);
    // Slots 0 to 4: start columns +200, +100, 0, -100, -200 from the centre, flying left.
    for (int j = 0; j <= 4; j++) {
        // Subtracting the speed undoes the one frame flown in the launching call and gives back
        // the start column. The order is the player's reversed: slot 0 starts at +200 and slot 4
        // at -200.
        const float start = g.rivalX - static_cast<float>(j * 100 - 200);
        EXPECT_FLOAT_EQ(g.miredoxBombX(j, 0) - g.miredoxBombVX(j, 0), start) << j;
        EXPECT_LT(g.miredoxBombAX(j, 0), 0) << j;
    }
    // A bomb on the player: killed in a game, parked either way.
    g.miredoxBombX(50, 1) = g.playerX - 50;
    g.miredoxBombY(50, 1) = g.playerY;
    g.miredoxBombVX(50, 1) = 0;
    g.miredoxBombVY(50, 1) = 100;
    // Outside a game the hit still uses up the bomb, but the death timer stays at -1, its value
    // for a living player. The second bomb, with the game active, starts the timer at 0.
    g.gameActive = kFalse;
    UpdateMiredoxBombs(g.rivalX, g.rivalY, kFalse);
    EXPECT_EQ(g.playerDeathTimer, -1);
    EXPECT_FLOAT_EQ(g.miredoxBombX(50, 1), 2.0f * static_cast<float>(plat::ScreenWidth()));
    g.gameActive = kTrue;
    g.miredoxBombX(51, 1) = g.playerX - 50;
    g.miredoxBombY(51, 1) = g.playerY;
    g.miredoxBombVY(51, 1) = 100;
    UpdateMiredoxBombs(g.rivalX, g.rivalY, kFalse);
    EXPECT_EQ(g.playerDeathTimer, 0);
}

// The opponent's bombs are drawn in the same four layers as the player's.
TEST_F(MiredoxTest, TheOpponentsBombsLookLikeThePlayers) {
    auto drawn = [] {
        g.miredoxBombX(7, 0) = 6000;
        g.miredoxBombY(7, 0) = 3000;
        g.miredoxBombVX(7, 0) = 0;
        g.miredoxBombVY(7, 0) = 200;  // falling at full speed: no more pull either way
        g.miredoxBombAX(7, 0) = 0;
        plat::BackBuffer().Clear(0);
        UpdateMiredoxBombs(g.rivalX, g.rivalY, kFalse);
        return plat::BackBuffer();
    };
    g.playerX = 1000;  // clear of the opponent's bomb
    g.playerY = 8000;
    for (int16_t clock : {1, 2}) {  // both widths of the pulse
        g.gameClock = clock;
        g.bossRushActive = kFalse;
        const plat::Surface player = drawn();
        Opponent();
        const plat::Surface opponent = drawn();
        EXPECT_NE(std::count(player.pixels.begin(), player.pixels.end(), 0u), std::ssize(player.pixels)) << clock;
        EXPECT_TRUE(player.pixels == opponent.pixels) << clock;
    }
}

TEST_F(MiredoxTest, ADeadOpponentThrowsNoBombs) {
    Opponent();
    // Has to follow Opponent(), which sets 16 hit points. Weapon 2 is on, so the opponent's death
    // is what stops the launch.
    g.rivalHp = 0;
    UpdateMiredoxBombs(g.rivalX, g.rivalY, kTrue);
    EXPECT_EQ(BusyBombs(0), 0);
}

TEST_F(MiredoxTest, APlayedRoundGrindsAndBombsADragon) {
    PointAt(3000, 5000);
    g.miredoxLevel = 4;
    g.weapon2On = kTrue;
    PlaceDragonHead(0, 4500, 5000, 200);
    // The body is stacked on the head, 1500 to the right of the point aimed at and so inside the
    // rays' reach of 2000, and the zero speed below is there to keep the dragon from flying off.
    for (int n = 1; n <= 96; n++) {
        g.dragonX(n, 0) = 4500;
        g.dragonY(n, 0) = 5000;
    }
    g.dragonSpeed(0) = 0;
    Frames(80);
    EXPECT_LT(g.dragonHp(0), 200);
}

}  // namespace
