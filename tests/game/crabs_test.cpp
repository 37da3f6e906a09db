// The crabs and their corridor: spawning, the first crab of a CRAB RUSH round,
// the legs' step cycle, the corridor's height from the planted floor feet, the
// hit test (only the core takes damage), kills opening slots, the clear, and
// the rush finale from the wreck to the ending.
#include <algorithm>
#include <vector>

#include "audio/sound_effects.h"
#include "characters/characters.h"
#include "harness.h"
#include "platform/host.h"
#include "stages/stages.h"
#include "test_pictures.h"

namespace {

class CrabTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        g.titleHidden = kTrue;
        g.hatchState = -1;  // no hatch: hits count
    }
    // A CRAB RUSH game as Space starts it: the corridor at once.
    void StartCrabRush() {
        g.playMode = 6;
        g.gameActive = kTrue;
        ResetRound();
        g.crabActive = g.crabPending;
    }
    // Crab 0 standing still at (x, mid-height), every foot planted at its rest point.
    void StandingCrab(float x, int16_t hp) {
        g.crabHp(0) = -12;
        g.crabSlotMax = 0;
        SpawnCrab(0);
        g.crabX(0) = x;
        g.crabSpeed(0) = 0;
        g.crabBob(0) = 0;
        g.crabHp(0) = hp;
        const float rest[3] = {x + 1140, x, x - 1140};
        for (int s = 0; s <= 1; s++)
            for (int l = 0; l <= 2; l++) {
                g.crabFootX(l, s, 0) = rest[l];
                g.crabClawX(l, s, 0) = rest[l];
                g.crabFootState(l, s, 0) = 0;
            }
    }
    static bool Heard(int32_t handle) {
        const auto& log = plat::SoundPlayLog();
        return std::find(log.begin(), log.end(), handle) != log.end();
    }
};

// --- spawning and the first crab ---

struct SpawnCase {
    int16_t index, kills, mode;
    bool fromRight;
    int16_t speed, hp;
};

class SpawnTest : public CrabTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnTest, SideSpeedAndHitPointsBySlotAndKills) {
    const SpawnCase& c = GetParam();
    g.playMode = c.mode;
    g.crabKills = c.kills;
    g.crabSlotMax = 3;
    g.crabFootState(1, 1, c.index) = 5;
    SpawnCrab(c.index);
    EXPECT_FLOAT_EQ(g.crabX(c.index), c.fromRight ? g.fieldWidth * 1.25f : -0.25f * g.fieldWidth);
    EXPECT_EQ(g.crabSpeed(c.index), c.speed);
    EXPECT_EQ(g.crabHp(c.index), c.hp);
    EXPECT_FLOAT_EQ(g.crabY(c.index), g.fieldHeight / 2);
    EXPECT_EQ(g.crabFootState(1, 1, c.index), 0);
    EXPECT_FLOAT_EQ(g.crabFootX(2, 0, c.index), g.crabX(c.index));
    EXPECT_FLOAT_EQ(g.crabClawX(0, 1, c.index), g.crabX(c.index));
}

INSTANTIATE_TEST_SUITE_P(Slots, SpawnTest,
                         ::testing::Values(SpawnCase{0, 0, 6, false, 48, 288}, SpawnCase{0, 1, 6, true, -16, 288},
                                           SpawnCase{1, 0, 6, true, -8, 144}, SpawnCase{2, 0, 6, false, 32, 96},
                                           SpawnCase{3, 0, 6, true, 8, 72}, SpawnCase{0, 0, 5, false, 48, 576}));

TEST_F(CrabTest, SpawnDoesNothingWhileEverySlotInPlayHoldsALiveCrab) {
    g.crabSlotMax = 0;
    g.crabHp(2) = 50;  // any live crab fills the one slot in play
    g.crabX(0) = 1234;
    SpawnCrab(0);
    EXPECT_EQ(g.crabHp(0), 0);
    EXPECT_FLOAT_EQ(g.crabX(0), 1234);
}

TEST_F(CrabTest, TheFirstCrabOfACrabRushComesInAndLives) {
    StartCrabRush();
    for (int i = 0; i <= 3; i++) ASSERT_EQ(g.crabHp(i), -12);  // the round state's clean slate
    PointAt(g.fieldWidth - 600, 600);
    RunFrame();  // the comeback rule brings crab 0 on the first frame
    EXPECT_EQ(g.crabHp(0), 288);
    EXPECT_FLOAT_EQ(g.crabX(0), -0.25f * g.fieldWidth);
    EXPECT_EQ(g.crabSpeed(0), 48);
    Frames(120);
    EXPECT_GT(g.crabHp(0), 0);
    EXPECT_GT(g.crabX(0), 0);  // walked in from the left
    EXPECT_EQ(g.roundOver, kFalse);
    for (int i = 1; i <= 3; i++) EXPECT_EQ(g.crabHp(i), -12);
}

TEST_F(CrabTest, OnTheTitleTheFirstCrabComesTooAndKillsAreNotCounted) {
    g.playMode = 6;
    g.gameActive = kFalse;
    ResetRound();
    RunFrame();
    EXPECT_EQ(g.crabHp(0), 288);
    g.crabHp(0) = 0;
    g.gameClock = 1;
    UpdateCrab(0, 0, 0, 0, 0);
    EXPECT_EQ(g.crabKills, 0);
    EXPECT_EQ(g.progressCount, 20);
    for (int k = 0; k < 11; k++) {
        g.gameClock = 1;
        UpdateCrab(0, 0, 0, 0, 0);
    }
    EXPECT_EQ(g.crabHp(0), 288);  // gone, and refilled at once
}

// --- the legs ---

TEST_F(CrabTest, ALegStepsThroughItsCycleAndLandsWithAThud) {
    soundEnabled = kTrue;
    StandingCrab(6000, 100);
    g.crabSpeed(0) = 10;
    // The lower rear foot lags its rest point (crabX - 1140 + 4v) by 600.
    const float rest = 6000 - 1140 + 40;
    g.crabFootX(2, 1, 0) = rest - 600;
    g.crabClawX(2, 1, 0) = rest - 600;
    std::vector<int16_t> seen;
    plat::ClearSoundPlayLog();
    for (int n = 0; n < 80 && (seen.empty() || seen.back() != 0); n++) {
        g.frameTick = static_cast<int16_t>(n % 128);
        UpdateCrab(0, 0, 0, 0, 0);
        const int16_t st = g.crabFootState(2, 1, 0);
        if (seen.empty() || seen.back() != st) seen.push_back(st);
    }
    EXPECT_EQ(seen, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_GE(g.crabFootX(2, 1, 0), rest);  // swung past its rest point
    EXPECT_TRUE(Heard(sndOgrumStep));
    // The other legs kept standing.
    EXPECT_EQ(g.crabFootState(0, 1, 0), 0);
    EXPECT_EQ(g.crabFootState(1, 1, 0), 0);
}

struct LiftCase {
    const char* name;
    int leg;
    float behind;        // foot behind its rest point, twips
    int16_t neighbour0;  // states of the other legs 0 and 1 of its side
    int16_t neighbour1;
    int16_t expected;    // state after one frame on the side's still frame
};

class LiftTest : public CrabTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(LiftTest, AFootLiftsOnlyFarEnoughAndWhileAFrontOrMiddleNeighbourStands) {
    const LiftCase& c = GetParam();
    StandingCrab(6000, 100);
    g.crabSpeed(0) = 0;
    const float rest[3] = {6000 + 1140, 6000, 6000 - 1140};
    g.crabFootX(c.leg, 1, 0) = rest[c.leg] - c.behind;
    g.crabClawX(c.leg, 1, 0) = rest[c.leg] - c.behind;
    if (c.leg != 0) g.crabFootState(0, 1, 0) = c.neighbour0;
    if (c.leg != 1) g.crabFootState(1, 1, 0) = c.neighbour1;
    g.frameTick = 0;  // the lower side's states stand still on even frames
    UpdateCrab(0, 0, 0, 0, 0);
    EXPECT_EQ(g.crabFootState(c.leg, 1, 0), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Lifts, LiftTest,
    ::testing::Values(LiftCase{"rear_at_600_lifts", 2, 600, 0, 0, 1}, LiftCase{"rear_at_599_stays", 2, 599, 0, 0, 0},
                      LiftCase{"rear_ahead_steps_back", 2, -600, 0, 0, 7},
                      LiftCase{"rear_with_only_middle_lifts", 2, 600, 1, 0, 1},
                      LiftCase{"rear_alone_stays", 2, 900, 1, 1, 0},
                      LiftCase{"front_needs_the_middle", 0, 600, 0, 1, 0},
                      LiftCase{"middle_needs_the_front", 1, 600, 1, 0, 0},
                      LiftCase{"middle_with_front_lifts", 1, 600, 0, 0, 1}),
    [](const ::testing::TestParamInfo<LiftCase>& i) { return std::string(i.param.name); });

TEST_F(CrabTest, AForwardSwingTurnsRoundWhenTheCrabReversesWithoutMovingTheFoot) {
    StandingCrab(6000, 100);
    g.crabFootState(1, 1, 0) = 3;
    g.crabFootX(1, 1, 0) = 5800;
    g.crabSpeed(0) = -10;
    g.frameTick = 0;
    UpdateCrab(0, 0, 0, 0, 0);
    EXPECT_EQ(g.crabFootState(1, 1, 0), 9);
    EXPECT_FLOAT_EQ(g.crabFootX(1, 1, 0), 5800);
    g.crabSpeed(0) = 10;
    UpdateCrab(0, 0, 0, 0, 0);
    EXPECT_EQ(g.crabFootState(1, 1, 0), 3);
    EXPECT_FLOAT_EQ(g.crabFootX(1, 1, 0), 5800);
}

TEST_F(CrabTest, TheCorridorMarginFollowsThePlantedFloorFeet) {
    StandingCrab(6000, 100);
    g.corridorMargin = 0;
    UpdateCrab(0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(g.corridorMargin, g.fieldHeight / 2 - 3065);
    EXPECT_FLOAT_EQ(g.corridorMargin, 1240);
    // Feet standing lower make a lower floor.
    g.crabY(0) = g.fieldHeight / 2 + 300;
    UpdateCrab(0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(g.corridorMargin, 1240 - 300);
    // With every floor foot lifted the margin stays where it was.
    for (int l = 0; l <= 2; l++) g.crabFootState(l, 1, 0) = 4;
    g.crabY(0) = g.fieldHeight / 2;
    UpdateCrab(0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(g.corridorMargin, 1240 - 300);
}

TEST_F(CrabTest, LegsExplodeAfterTheBodyAndTheClawsLast) {
    StandingCrab(6000, -4);
    g.progressCount = 30;  // no comeback
    g.gameClock = 1;
    for (int k = 0; k < 8; k++) UpdateCrab(0, 0, 0, 0, 0);
    EXPECT_EQ(g.crabHp(0), -12);
}

// --- the hit test ---

struct HitCase {
    const char* name;
    float dx, dy;  // from the body's centre
    int16_t damage;
    bool hit;
    int16_t hpAfter;
};

class CrabHitTest : public CrabTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CrabHitTest, OnlyTheCoreTakesDamage) {
    const HitCase& c = GetParam();
    g.crabActive = kTrue;
    StandingCrab(6000, 100);
    g.crabSpeed(0) = 20;  // the body stands one step ahead
    g.crabBob(0) = 30;
    const float bodyX = 6020, cy = g.fieldHeight / 2 + 30;
    EXPECT_EQ(UpdateCrab(0, bodyX + c.dx, cy + c.dy, -1, c.damage), c.hit ? kTrue : kFalse) << c.name;
    EXPECT_EQ(g.crabHp(0), c.hpAfter) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Points, CrabHitTest,
    ::testing::Values(HitCase{"core_damaged", 0, 0, 4, true, 96}, HitCase{"core_probed", 0, 0, 0, true, 100},
                      HitCase{"upper_plate_blocks", -500, -200, 4, true, 100},
                      HitCase{"lower_plate_blocks", 500, 600, 4, true, 100},
                      HitCase{"plate_and_core_band", 200, 160, 4, true, 96},
                      HitCase{"beside_the_core_passes", 400, 0, 4, false, 100},
                      HitCase{"core_edge_is_outside", 240, 0, 4, false, 100},
                      HitCase{"far_away", 5000, 0, 4, false, 100}),
    [](const ::testing::TestParamInfo<HitCase>& i) { return std::string(i.param.name); });

TEST_F(CrabTest, AClawStopsShotsWithoutDamage) {
    g.crabActive = kTrue;
    StandingCrab(6000, 100);
    UpdateCrab(0, 0, 0, 0, 0);  // places the claws
    // Somewhere along the lower middle claw's shaft there is a box.
    bool blocked = false;
    for (float dx = -900; dx <= 900 && !blocked; dx += 30)
        blocked = UpdateCrab(0, 6000 + dx, g.fieldHeight / 2 + 1350 + 800, -1, 4) != 0;
    EXPECT_TRUE(blocked);
    EXPECT_EQ(g.crabHp(0), 100);
}

TEST_F(CrabTest, ADeadCrabIsNoTarget) {
    g.crabActive = kTrue;
    StandingCrab(6000, 0);
    EXPECT_EQ(UpdateCrab(0, 6000, g.fieldHeight / 2, -1, 4), kFalse);
    EXPECT_EQ(g.crabHp(0), 0);
}

TEST_F(CrabTest, TouchingALiveCrabKillsTheShip) {
    StartCrabRush();
    RunFrame();
    g.crabX(0) = 6000;
    g.crabSpeed(0) = 0;
    PointAt(6000, g.fieldHeight / 2);
    RunFrame();
    EXPECT_EQ(g.playerDeathTimer >= 0, true);
}

// --- kills, slots and the clear ---

TEST_F(CrabTest, KillsOneThreeAndFiveOpenTheNextSlots) {
    StartCrabRush();
    const int16_t expected[6] = {1, 1, 2, 2, 3, 3};
    for (int n = 0; n < 6; n++) {
        g.crabHp(0) = 0;  // the crab just killed
        g.gameClock = 1;
        UpdateCrab(0, 0, 0, 0, 0);
        EXPECT_EQ(g.crabKills, n + 1);
        EXPECT_EQ(g.progressCount, 21 + n);
        EXPECT_EQ(g.crabSlotMax, expected[n]) << "after kill " << n + 1;
        EXPECT_GT(g.crabHp(g.crabSlotMax), 0);
    }
}

TEST_F(CrabTest, AGoneCrabComesBackOnlyAfterEnoughKills) {
    StartCrabRush();
    g.crabSlotMax = 1;
    g.crabKills = 1;
    UpdateCrab(1, 0, 0, 0, 0);
    EXPECT_EQ(g.crabHp(1), -12);
    g.crabKills = 2;
    UpdateCrab(1, 0, 0, 0, 0);
    EXPECT_EQ(g.crabHp(1), 144);
}

TEST_F(CrabTest, TheTenthKillBlowsUpTheRestAndTheRoundEndsWhenAllAreGone) {
    StartCrabRush();
    g.progressCount = 29;
    g.crabSlotMax = 1;
    g.crabHp(0) = 0;
    g.crabHp(1) = 50;
    g.gameClock = 1;
    UpdateCrab(0, 0, 0, 0, 0);
    EXPECT_EQ(g.progressCount, 30);
    EXPECT_EQ(g.crabHp(1), -1);  // uncounted
    for (int k = 0; k < 12; k++) {
        UpdateCrab(0, 0, 0, 0, 0);
        UpdateCrab(1, 0, 0, 0, 0);
    }
    EXPECT_EQ(g.progressCount, 30);
    EXPECT_EQ(g.roundOver, kTrue);
}

// Every frame a gunner hits each live crab's core: the round runs to its clear.
TEST_F(CrabTest, ACrabRushPlayedToItsClear) {
    StartCrabRush();
    PointAt(600, 600);
    int frames = 0;
    while (!g.roundOver && frames < 3000) {
        RunFrame();
        frames++;
        g.playerDeathTimer = -1;  // the gunner never dies
        for (int16_t c = 0; c <= g.crabSlotMax; c++)
            if (g.crabHp(c) > 0)
                UpdateCrab(c, g.crabX(c) + g.crabSpeed(c), g.crabY(c) + g.crabBob(c), -1, 16);
    }
    EXPECT_EQ(g.roundOver, kTrue);
    EXPECT_EQ(g.progressCount, 30);
    EXPECT_LE(g.gameClock, 4000);  // cleared, not timed out
    for (int c = 0; c <= 3; c++) EXPECT_EQ(g.crabHp(c), -12);
}

// --- the corridor ---

TEST_F(CrabTest, TheCorridorScrollsThePanelsAndWhatStandsInIt) {
    StandingCrab(6000, 100);
    g.corridorScroll = 119;
    g.gameClock = 1;
    UpdateCrabCorridor();
    EXPECT_EQ(g.corridorScroll, 0);
    EXPECT_FLOAT_EQ(g.crabX(0), 6000);
    g.gameClock = 2;
    UpdateCrabCorridor();
    EXPECT_FLOAT_EQ(g.crabX(0), 5970);
    EXPECT_FLOAT_EQ(g.crabFootX(1, 0, 0), 5970);
    EXPECT_FLOAT_EQ(g.crabClawX(2, 1, 0), 6000 - 1140 - 30);
}

TEST_F(CrabTest, TheBlankingBeyondTheWallsCoversOnlyWhatLiesInTheWindow) {
    // Invisible panels: only the blanking shows.
    SetPic(kImgcrw, 0, Solid(120, 80, 0));
    SetPic(kImgcrw, 1, Solid(120, 80, 0xFFFFFF));
    plat::Surface& back = plat::BackBuffer();
    const int floorRow = static_cast<int>((g.fieldHeight - 1240 + 8) / 15);
    // The usual margin: the ceiling's band lies wholly above the window.
    g.corridorMargin = 1240;
    back.Clear(0x123456);
    UpdateCrabCorridor();
    EXPECT_EQ(back.Get(10, 0), 0x123456u);
    EXPECT_EQ(back.Get(10, floorRow - 2), 0x123456u);
    EXPECT_EQ(back.Get(10, floorRow + 2), 0u);
    // A narrow corridor blanks above the ceiling too.
    g.corridorMargin = 3000;
    back.Clear(0x123456);
    UpdateCrabCorridor();
    EXPECT_EQ(back.Get(10, 0), 0u);
    EXPECT_EQ(back.Get(10, 35), 0u);
    EXPECT_EQ(back.Get(10, 45), 0x123456u);
}

// --- the rush finale ---

TEST_F(CrabTest, TheFinaleCrabBreaksOutOfTheWreckWalksAndItsEndStartsTheEnding) {
    g.playMode = 5;
    g.gameActive = kTrue;
    ResetRound();
    g.hatchState = -1;  // the last entry's hatch has gone
    g.rivalX = g.fieldWidth * 0.7f;
    StartCrabFinale();
    EXPECT_EQ(g.bossRushActive, kFalse);
    EXPECT_EQ(g.crabPending, kTrue);
    EXPECT_EQ(g.progressCount, 29);
    EXPECT_EQ(g.wantedMusicTrack, 8);
    EXPECT_FLOAT_EQ(g.crabX(0), g.fieldWidth * 0.7f + 930);
    EXPECT_FLOAT_EQ(g.crabEmergeGap, g.fieldHeight / 2);
    EXPECT_EQ(g.crabHp(0), 576);
    g.crabActive = kTrue;
    PointAt(600, 600);
    int frames = 0;
    while (g.crabEmergeGap > 0 && frames < 40) {
        RunFrame();
        frames++;
    }
    EXPECT_EQ(frames, 12);  // right of two thirds the wreck bursts at once
    EXPECT_EQ(g.crabSpeed(0), 160);
    RunFrame();
    EXPECT_EQ(g.crabSpeed(0), 40 - 1);  // braked to a quarter, then steered toward the ship
    // Killed and gone: the ending starts and the weapons fall silent.
    g.weapon1On = g.weapon2On = kTrue;
    g.crabHp(0) = 0;
    for (int k = 0; k < 60 && g.crabPending; k++) RunFrame();
    EXPECT_EQ(g.crabPending, kFalse);
    EXPECT_EQ(g.progressCount, 30);
    EXPECT_GT(g.endingFrames, 200);
    EXPECT_EQ(g.weapon1On, kFalse);
    EXPECT_EQ(g.weapon2On, kFalse);
}

TEST_F(CrabTest, TheWreckHoldsTheWallsOutWhileTheCrabIsInTheLeftHalf) {
    g.playMode = 5;
    g.gameActive = kTrue;
    ResetRound();
    g.hatchState = -1;
    g.rivalX = 1000;
    StartCrabFinale();
    g.shutterPending = kTrue;
    RunCrabStep();
    EXPECT_FLOAT_EQ(g.stageShift, 2000);
    EXPECT_EQ(g.shutterPending, kFalse);
    EXPECT_FLOAT_EQ(g.crabEmergeGap, g.fieldHeight / 2);  // left of a third: shut
    EXPECT_EQ(g.crabFootX(1, 1, 0), g.crabX(0));          // feet reset to the body
}

}  // namespace
