// Stage switching: the slide of the stage offset, the copy at a game's
// start, the ship's limits on each stage, the SIREN and the MEDLEY steps.
#include <vector>

#include "audio/sound_effects.h"
#include "harness.h"
#include "platform/host.h"
#include "platform/timer.h"
#include "core/vbmath.h"

namespace {

class StageSwitchTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        ResetRound();
        g.fireSeaActive = g.fireSeaPending = kFalse;
        g.shutterActive = g.shutterPending = kFalse;
        g.blueBallActive = g.blueBallPending = kFalse;
        g.crabActive = g.crabPending = kFalse;
        g.stageShift = 0;
    }
};

// --- the slide ---

TEST_F(StageSwitchTest, FireSeaToFortressGrowsSwitchesAtTwentyAndDecaysToZero) {
    g.fireSeaActive = kTrue;
    g.blueBallPending = kTrue;  // the fire sea is no longer wanted, the fortress is
    for (int f = 1; f <= 19; f++) {
        UpdateStageTransition();
        EXPECT_FLOAT_EQ(g.stageShift, 100.0f * f);
        EXPECT_EQ(g.fireSeaActive, kTrue) << f;
        EXPECT_EQ(g.blueBallActive, kFalse) << f;
    }
    UpdateStageTransition();  // frame 20: both flags at once
    EXPECT_FLOAT_EQ(g.stageShift, 2000);
    EXPECT_EQ(g.fireSeaActive, kFalse);
    EXPECT_EQ(g.blueBallActive, kTrue);

    UpdateStageTransition();
    EXPECT_FLOAT_EQ(g.stageShift, 1800);
    UpdateStageTransition();
    EXPECT_FLOAT_EQ(g.stageShift, 1620);
    int frames = 2;
    while (g.stageShift >= 1) {
        const float before = g.stageShift;
        UpdateStageTransition();
        EXPECT_FLOAT_EQ(g.stageShift, before / 10 * 9);
        frames++;
        ASSERT_LT(frames, 200);
    }
    EXPECT_GT(g.stageShift, 0);  // below 1 but not yet 0
    UpdateStageTransition();
    EXPECT_EQ(g.stageShift, 0);
}

TEST_F(StageSwitchTest, AWishTakenBackBeforeTheSwitchDecaysWithoutSwitching) {
    g.shutterPending = kTrue;
    for (int f = 0; f < 12; f++) UpdateStageTransition();
    EXPECT_FLOAT_EQ(g.stageShift, 1200);
    g.shutterPending = kFalse;
    UpdateStageTransition();
    EXPECT_FLOAT_EQ(g.stageShift, 1080);
    EXPECT_EQ(g.shutterActive, kFalse);
}

TEST_F(StageSwitchTest, StartingAGameCopiesTheWishesAtOnce) {
    g.playMode = 1;
    ResetRound();  // the title round of PROMINENCE: the fire sea is wanted
    g.blueBallActive = kTrue;  // left over from the last round
    ASSERT_EQ(g.gameActive, kFalse);
    Form1_KeyDown(32, 0);  // Space
    EXPECT_EQ(g.gameActive, kTrue);
    EXPECT_EQ(g.fireSeaActive, kTrue);
    EXPECT_EQ(g.blueBallActive, kFalse);
    EXPECT_EQ(g.shutterActive, kFalse);
    EXPECT_EQ(g.crabActive, kFalse);
    ResetRound();  // the game's round: nothing left to slide
    RunFrame();
    EXPECT_EQ(g.stageShift, 0);
    EXPECT_EQ(g.fireSeaActive, kTrue);
}

TEST_F(StageSwitchTest, OnTheTitleTheNewStageSlidesIn) {
    g.shutterActive = kTrue;  // from the last round
    g.playMode = 1;
    ResetRound();
    ASSERT_EQ(g.gameActive, kFalse);
    Frames(19);
    EXPECT_EQ(g.fireSeaActive, kFalse);
    Frames(1);
    EXPECT_EQ(g.fireSeaActive, kTrue);
    EXPECT_EQ(g.shutterActive, kFalse);
}

// --- the ship's limits ---

struct LimitCase {
    const char* name;
    Flag fireSea, shutter, crab;
    float shift;
    float y;          // the ship's height from the pointer
    Flag bgHit;
    int16_t respawn;  // respawn protection left
    float wantY;      // where the ship ends
    int16_t wantDeath;
};

class ShipLimitTest : public StageSwitchTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ShipLimitTest, ClampsOrKills) {
    const LimitCase& c = GetParam();
    g.gameActive = kTrue;
    g.fireSeaActive = c.fireSea;
    g.shutterActive = c.shutter;
    g.crabActive = c.crab;
    g.corridorMargin = 1500;
    g.stageShift = c.shift;
    g.bgHitMode = c.bgHit;
    g.respawnTimer = c.respawn;
    g.playerDeathTimer = -1;
    g.playerX = 5000;
    g.playerY = c.y;
    ApplyStageLimits();
    EXPECT_FLOAT_EQ(g.playerY, c.wantY);
    EXPECT_EQ(g.playerDeathTimer, c.wantDeath);
}

constexpr float kH = 8610;  // the playfield's height in the normal window

INSTANTIATE_TEST_SUITE_P(
    Stages, ShipLimitTest,
    ::testing::Values(
        LimitCase{"FireSeaTopClamps", kTrue, kFalse, kFalse, 0, 100, kFalse, 0, 720, -1},
        LimitCase{"FireSeaTopEdgeIsFree", kTrue, kFalse, kFalse, 0, 720, kFalse, 0, 720, -1},
        LimitCase{"FireSeaBottomClamps", kTrue, kFalse, kFalse, 0, 8500, kFalse, 0, kH - 720, -1},
        LimitCase{"FireSeaLimitsMoveOutWithTheShift", kTrue, kFalse, kFalse, 500, 100, kFalse, 0, 220, -1},
        LimitCase{"FireSeaBgHitKillsAt719", kTrue, kFalse, kFalse, 0, 719, kTrue, 0, 719, 0},
        LimitCase{"FireSeaBgHitSparesTheRespawningShip", kTrue, kFalse, kFalse, 0, 300, kTrue, 5, 300, -1},
        LimitCase{"ShutterTopClamps", kFalse, kTrue, kFalse, 0, 100, kFalse, 0, 480, -1},
        LimitCase{"ShutterBottomKills", kFalse, kTrue, kFalse, 0, kH - 479, kTrue, 0, kH - 479, 0},
        LimitCase{"FireSeaBeforeShutters", kTrue, kTrue, kFalse, 0, 600, kFalse, 0, 720, -1},
        LimitCase{"CrabTopClamps", kTrue, kFalse, kTrue, 100, 0, kFalse, 0, 1415, -1},
        LimitCase{"CrabBottomClamps", kFalse, kFalse, kTrue, 0, kH, kFalse, 0, kH - 1507, -1},
        LimitCase{"CrabBottomKills", kFalse, kFalse, kTrue, 0, kH - 1506, kTrue, 0, kH - 1506, 0},
        LimitCase{"NoStageNoLimit", kFalse, kFalse, kFalse, 0, 10, kTrue, 0, 10, -1}),
    [](const ::testing::TestParamInfo<LimitCase>& i) { return std::string(i.param.name); });

TEST_F(StageSwitchTest, CrabStageHoldsTheShipLeftOfTheFieldsEdge) {
    g.crabActive = kTrue;
    g.corridorMargin = 0;
    g.playerX = g.fieldWidth + 400;
    g.playerY = 4000;
    ApplyStageLimits();
    EXPECT_FLOAT_EQ(g.playerX, g.fieldWidth);
}

// --- the SIREN ---

class SirenTest : public StageSwitchTest {
protected:
    // Milliseconds between the sirens heard over `frames` frames of `wait` ms.
    std::vector<uint32_t> SirenTimes(int32_t wait, int frames) {
        g.frameWaitMs = wait;
        g.lastSirenTime = static_cast<int32_t>(plat::TimeGetTime());
        std::vector<uint32_t> times;
        for (int f = 0; f < frames; f++) {
            plat::HeadlessAdvanceClock(static_cast<uint32_t>(wait));
            plat::ClearSoundPlayLog();
            SoundSiren();
            for (int32_t h : plat::SoundPlayLog())
                if (h == sndSiren) times.push_back(plat::TimeGetTime());
        }
        return times;
    }
    void SetUp() override {
        StageSwitchTest::SetUp();
        soundEnabled = kTrue;
        ASSERT_NE(sndSiren, 0);
        g.gameActive = kTrue;
        g.playMode = 2;
        g.shutterPending = kTrue;
    }
};

TEST_F(SirenTest, RepeatsEveryThirtyTwoFrameWaits) {
    for (int32_t wait : {60, 30}) {
        const uint32_t start = plat::TimeGetTime();
        const std::vector<uint32_t> t = SirenTimes(wait, 100);
        ASSERT_EQ(t.size(), 3u) << wait;
        EXPECT_EQ(t[0] - start, 32u * static_cast<uint32_t>(wait)) << wait;  // one period after the setting
        EXPECT_EQ(t[1] - t[0], 32u * static_cast<uint32_t>(wait)) << wait;
        EXPECT_EQ(t[2] - t[1], 32u * static_cast<uint32_t>(wait)) << wait;
    }
}

TEST_F(SirenTest, SoundsOnlyWhileTheShuttersAreWantedForAReason) {
    g.playMode = 1;
    EXPECT_TRUE(SirenTimes(60, 40).empty());  // shutters wanted, but no reason
    g.playerKind = 8;
    g.weapon1On = kTrue;
    EXPECT_EQ(SirenTimes(60, 40).size(), 1u);  // HEXAVOND with weapon 1 on
    g.playerKind = 0;
    g.blueBallLevel = 4;
    g.blueBallActive = kFalse;
    EXPECT_EQ(SirenTimes(60, 40).size(), 1u);  // after the fortress stage
    g.shutterPending = kFalse;
    EXPECT_TRUE(SirenTimes(60, 40).empty());
    g.shutterPending = kTrue;
    g.gameActive = kFalse;  // the title's texts sound no siren
    g.playMode = 2;
    g.titleHidden = kFalse;
    g.lastSirenTime = static_cast<int32_t>(plat::TimeGetTime()) - 5000;
    plat::ClearSoundPlayLog();
    RunFrame();
    for (int32_t h : plat::SoundPlayLog()) EXPECT_NE(h, sndSiren);
}

// --- MEDLEY ---

TEST_F(StageSwitchTest, MedleyRunsItsStagesUpToTheEnding) {
    soundEnabled = kTrue;
    g.playMode = 4;
    g.gameActive = kTrue;
    ResetRound();
    PointAt(6000, 4300);
    g.extraOption = kTrue;  // nothing kills the ship meanwhile
    auto clearStage = [&] {
        g.progressCount = 30;
        // The fortress counts its own progress: the stage is done when its cores are.
        if (g.blueBallActive)
            for (int k = 0; k < g.fortressCoreCount; k++) g.fortressCoreHp(k) = 0;
        RunFrame();
    };

    Frames(3);
    EXPECT_EQ(g.fireSeaPending, kFalse);
    clearStage();  // the dragons of the first part are done
    EXPECT_EQ(g.fireSeaPending, kTrue);
    EXPECT_EQ(g.progressCount, 20);
    EXPECT_EQ(g.wantedMusicTrack, 1);
    EXPECT_EQ(g.roundOver, kFalse);  // the clear test does not end a MEDLEY round
    Frames(20);
    ASSERT_EQ(g.fireSeaActive, kTrue);

    clearStage();  // the fire sea is done
    EXPECT_EQ(g.fireSeaPending, kFalse);
    EXPECT_EQ(g.blueBallPending, kTrue);
    EXPECT_EQ(g.blueBallLevel, 4);
    EXPECT_EQ(g.wantedMusicTrack, 3);
    EXPECT_EQ(g.startVoiceFrames, 80);
    plat::ClearSoundPlayLog();
    RunFrame();  // the start voice comes again
    bool voice = false;
    for (int32_t h : plat::SoundPlayLog()) voice = voice || h == sndVoBossStart;
    EXPECT_TRUE(voice);
    Frames(19);
    ASSERT_EQ(g.blueBallActive, kTrue);
    ASSERT_EQ(g.fireSeaActive, kFalse);

    const uint32_t before = plat::TimeGetTime();
    clearStage();  // the fortress is done
    EXPECT_EQ(g.blueBallPending, kFalse);
    EXPECT_EQ(g.shutterPending, kTrue);
    EXPECT_EQ(g.shutterLevel, 4);
    EXPECT_EQ(g.progressCount, 20);
    EXPECT_GE(static_cast<uint32_t>(g.lastSirenTime), before);
    Frames(20);
    ASSERT_EQ(g.shutterActive, kTrue);
    ASSERT_EQ(g.blueBallActive, kFalse);

    g.weapon1On = g.weapon2On = kTrue;
    clearStage();  // the shutters are done: the ending takes over
    EXPECT_EQ(g.endingFrames, 240);  // its first picture comes with the next frame
    EXPECT_EQ(g.shutterPending, kFalse);
    EXPECT_EQ(g.revengeShots, kFalse);
    EXPECT_EQ(g.weapon1On, kFalse);
    EXPECT_EQ(g.weapon2On, kFalse);
    const int16_t clock = g.gameClock;
    Frames(10);
    EXPECT_EQ(g.gameClock, clock);  // the round clock stands while the ending plays
    g.progressCount = 30;
    Frames(1);
    EXPECT_EQ(g.endingFrames, 229);  // no further step while the ending runs
    while (g.endingFrames > 0) RunFrame();
    EXPECT_EQ(g.roundOver, kTrue);
}

TEST_F(StageSwitchTest, MedleyStepsWaitForThirtyKills) {
    g.playMode = 4;
    g.gameActive = kTrue;
    g.endingFrames = -1;
    g.progressCount = 29;
    RunMedleyStageSteps();
    EXPECT_EQ(g.fireSeaPending, kFalse);
    g.progressCount = 30;
    g.gameActive = kFalse;
    RunMedleyStageSteps();
    EXPECT_EQ(g.fireSeaPending, kFalse);
    g.gameActive = kTrue;
    g.playMode = 1;
    RunMedleyStageSteps();
    EXPECT_EQ(g.fireSeaPending, kFalse);
}

}  // namespace
