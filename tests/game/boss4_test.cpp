// The fourth medley boss: its entry and cycles, its hit boxes, the narrow
// field, its arm beams and pulses, and its death ending the medley.
#include <algorithm>
#include <vector>

#include "harness.h"
#include "audio/sound_effects.h"
#include "core/draw.h"
#include "medley/medley.h"
#include "platform/host.h"
#include "platform/window.h"

namespace {

class Boss4Test : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        g.playMode = 7;
        g.gameActive = kTrue;
        ResetRound();
        g.medleyStage = 7;
        g.experience = 40;
        g.hatchState = 3;
        soundEnabled = kTrue;
        InitVantroxMk4();
    }
    // Steps the boss as the frame does, with the player parked at (px, py).
    void Step(int n, float px, float py) {
        for (int i = 0; i < n; i++) {
            g.playerX = px;
            g.playerY = py;
            g.gameClock++;
            UpdateVantroxMk4();
            DrawVantroxMk4();
            if (g.hatchState == 4) g.hatchState = -1;  // the hatch leaves at once
        }
    }
    bool Heard(int32_t snd) const {
        const auto& log = plat::SoundPlayLog();
        return std::find(log.begin(), log.end(), snd) != log.end();
    }
};

TEST_F(Boss4Test, SetUpSpreadsTheSectionsAndTheEntryClosesThemThenArmsTheLaser) {
    ASSERT_FLOAT_EQ(g.fieldHeight, 8610);
    EXPECT_FLOAT_EQ(g.vantroxMk4SideDy, -5900);  // 25 steps apart
    EXPECT_FLOAT_EQ(g.vantroxMk4SideDx, -2160);
    EXPECT_EQ(g.medleyBossMaxHp, 160);  // 16 x (40 / 10 + 1) x 2
    for (int c = 0; c < 4; c++) EXPECT_EQ(g.vantroxMk4Hp(c), 160);
    EXPECT_FLOAT_EQ(g.vantroxMk4X, g.fieldWidth + 1920);
    EXPECT_FLOAT_EQ(g.vantroxMk4CannonReach(0), -2960);

    const float W = g.fieldWidth;
    int frames = 0;
    while (g.vantroxMk4Phase != 2 && frames < 600) {
        Step(1, W / 2, g.vantroxMk4Y);
        frames++;
        if (g.vantroxMk4Phase == 0) {
            EXPECT_LE(g.medleyBossOpening, 30);
        }
    }
    ASSERT_EQ(g.vantroxMk4Phase, 2) << frames;
    EXPECT_FLOAT_EQ(g.vantroxMk4SideDx, 840);
    EXPECT_FLOAT_EQ(g.vantroxMk4SideDy, -1400);
    EXPECT_FLOAT_EQ(g.vantroxMk4HomeX, W / 4 * 3);
    EXPECT_GT(g.vantroxMk4X, W * 3 / 4 - 120);
    EXPECT_LE(g.vantroxMk4X, W * 3 / 4);
    EXPECT_EQ(g.vantroxMk4LaserArmed, kTrue);
    EXPECT_EQ(g.medleyBossOpening, 35);
    EXPECT_TRUE(Heard(sndOgrumStep));  // the sections land

    // The plain cycle: arm 0 flies out first, then arm 1, then they hold and come back.
    Step(1, W / 2, g.vantroxMk4Y);
    EXPECT_EQ(g.vantroxMk4CannonState, 3);
    Step(1, W / 2, g.vantroxMk4Y);
    EXPECT_FLOAT_EQ(g.vantroxMk4CannonReach(0), -3360);
    EXPECT_FLOAT_EQ(g.vantroxMk4CannonReach(1), -2960);
    EXPECT_TRUE(Heard(sndLaser));
    frames = 0;
    while (g.vantroxMk4Mirrored == 0 && frames < 1000) {
        Step(1, W / 2, g.vantroxMk4Y);
        frames++;
    }
    ASSERT_EQ(g.vantroxMk4Mirrored, 1) << frames;
    EXPECT_EQ(g.vantroxMk4Phase, 3);
    EXPECT_FLOAT_EQ(g.vantroxMk4CannonReach(1), -2960);
    // The mirrored cycle: the sections spread, both arms fly as one.
    frames = 0;
    while (g.vantroxMk4CannonState != 3 && frames < 200) {
        Step(1, W / 2, g.vantroxMk4Y);
        frames++;
    }
    EXPECT_EQ(g.vantroxMk4Phase, 9);
    EXPECT_LT(g.vantroxMk4SideDy, -1400);
    Step(3, W / 2, g.vantroxMk4Y);
    EXPECT_FLOAT_EQ(g.vantroxMk4CannonReach(1), g.vantroxMk4CannonReach(0));
    EXPECT_LT(g.vantroxMk4CannonReach(0), -2960);
}

TEST_F(Boss4Test, APlayerBehindItSendsItToTheLeftQuarterAndRecallsTheCannons) {
    const float W = g.fieldWidth;
    int frames = 0;
    while (!(g.vantroxMk4CannonState == 3 && g.vantroxMk4CannonReach(1) < -2960) && frames < 600) {
        Step(1, W / 2, g.vantroxMk4Y);
        frames++;
    }
    ASSERT_EQ(g.vantroxMk4CannonState, 3);
    Step(1, W - 300, g.vantroxMk4Y);
    EXPECT_EQ(g.vantroxMk4CannonState, 4);
    EXPECT_FLOAT_EQ(g.vantroxMk4HomeX, W / 4);
    // It slides left while the cannons come home.
    const float start = g.vantroxMk4X;
    float least = start;
    frames = 0;
    while (g.vantroxMk4CannonState == 4 && frames < 300) {
        Step(1, W - 300, g.vantroxMk4Y);
        least = std::min(least, g.vantroxMk4X);
        frames++;
    }
    EXPECT_LT(least, start);
    EXPECT_EQ(g.vantroxMk4CannonState, 0);
    EXPECT_FLOAT_EQ(g.vantroxMk4CannonReach(0), -2960);
    EXPECT_FLOAT_EQ(g.vantroxMk4CannonReach(1), -2960);
}

// Once fully open the cores stay open: a return to phase 0 (a retreat
// switch, the end of a mirrored recall) does not close them again.
TEST_F(Boss4Test, TheCoresStayOpenThroughBothCyclesOnceFullyOpen) {
    const float W = g.fieldWidth;
    int frames = 0;
    while (g.medleyBossOpening != 35 && frames < 600) {
        Step(1, W / 2, g.vantroxMk4Y);
        frames++;
    }
    ASSERT_EQ(g.medleyBossOpening, 35) << frames;
    bool sawPhase0[2] = {false, false};
    int cycles = 0;
    int16_t mirrored = g.vantroxMk4Mirrored;
    for (frames = 0; frames < 2500 && cycles < 3; frames++) {
        Step(1, W / 2, g.vantroxMk4Y);
        if (g.vantroxMk4Phase == 0) sawPhase0[g.vantroxMk4Mirrored] = true;
        ASSERT_EQ(g.medleyBossOpening, 35) << "frame " << frames << " phase " << g.vantroxMk4Phase;
        if (g.vantroxMk4Mirrored != mirrored) {
            mirrored = g.vantroxMk4Mirrored;
            cycles++;
        }
    }
    EXPECT_EQ(cycles, 3);
    EXPECT_TRUE(sawPhase0[0]);  // the sections closing after the mirrored cycle
    EXPECT_TRUE(sawPhase0[1]);  // the recall's walk home ending in phase 0
}

// A player who stays behind the boss keeps sending it back to phase 0; its
// cores stay open and the rear volley fires again on every frame its last
// bolts have left the field.
TEST_F(Boss4Test, APlayerStayingBehindMeetsOpenCoresAndTheRearVolleyAtItsRate) {
    const float W = g.fieldWidth;
    auto rowLive = [W] {
        for (int b = 0; b < 10; b++)
            if (g.vantroxMk4BoltX(b, 0) > 0 && g.vantroxMk4BoltX(b, 0) < W) return true;
        return false;
    };
    g.hatchState = -1;
    int frames = 0;
    PointAt(W / 2, 4305);
    while (g.vantroxMk4Phase != 2 && frames < 600) {
        Frames(1);
        frames++;
    }
    ASSERT_EQ(g.vantroxMk4Phase, 2) << frames;
    g.gameActive = kFalse;  // the bolts cannot kill: the ship stays where it is put
    PointAt(W - 300, 4305);
    int open = 0, idleFrames = 0, volleys = 0;
    for (int f = 0; f < 300; f++) {
        const bool idle = !rowLive();
        Frames(1);
        ASSERT_FLOAT_EQ(g.playerX, W - 300);
        open += g.medleyBossOpening == 35;
        idleFrames += idle;
        volleys += idle && rowLive();
    }
    EXPECT_EQ(g.vantroxMk4Phase, 0);
    EXPECT_EQ(open, 300);
    EXPECT_EQ(volleys, idleFrames);  // none missed
    EXPECT_GE(volleys, 55);  // one every five frames from 1200 behind the boss at 9240
}

TEST_F(Boss4Test, HitBoxesSparkBeforeFullOpeningThenTakeTwiceTheDamage) {
    g.vantroxMk4X = 9000;
    g.vantroxMk4Y = 4000;
    g.vantroxMk4SideDx = 840;
    g.vantroxMk4SideDy = -1400;
    // Upper main core, where no hull box covers it: y - 450 .. y - 255.
    const float cx = 9000 - 300, cy = 4000 - 350;
    EXPECT_TRUE(HitTestVantroxMk4(cx, cy, 0));
    g.medleyBossOpening = 30;
    EXPECT_TRUE(HitTestVantroxMk4(cx, cy, 5));
    EXPECT_EQ(g.vantroxMk4Hp(0), 160);
    g.medleyBossOpening = 35;
    EXPECT_TRUE(HitTestVantroxMk4(cx, cy, 5));
    EXPECT_EQ(g.vantroxMk4Hp(0), 150);
    // The lower one mirrors it; the side cores sit in their sections.
    EXPECT_TRUE(HitTestVantroxMk4(cx, 4000 + 350, 5));
    EXPECT_EQ(g.vantroxMk4Hp(1), 150);
    EXPECT_TRUE(HitTestVantroxMk4(9000 + 840 - 1000, 4000 - 1400 - 100, 5));
    EXPECT_EQ(g.vantroxMk4Hp(2), 150);
    EXPECT_TRUE(HitTestVantroxMk4(9000 + 840 - 1000, 4000 + 1400 + 100, 5));
    EXPECT_EQ(g.vantroxMk4Hp(3), 150);
    // The hull only sparks; open space misses; beyond the right edge nothing counts.
    EXPECT_TRUE(HitTestVantroxMk4(9000 + 500, 4000 - 100, 5));
    EXPECT_FALSE(HitTestVantroxMk4(9000 - 2500, 4000, 5));
    EXPECT_FALSE(HitTestVantroxMk4(9000 - 2101, 4000 - 500, 0));  // left edge excluded
    EXPECT_TRUE(HitTestVantroxMk4(9000 - 2099, 4000 - 500, 0));
    g.vantroxMk4X = g.fieldWidth + 1;
    EXPECT_FALSE(HitTestVantroxMk4(g.vantroxMk4X + 500, 4000 - 100, 0));
    for (int c = 0; c < 4; c++) EXPECT_EQ(g.vantroxMk4Hp(c), 150);
}

// On the ARCADE field home + 2720 lies beyond the right edge: the mirrored
// walk takes the hull out there, where nothing of the boss can be hit or
// touched while its beams fight on, and the recall brings it back.
TEST_F(Boss4Test, OnTheArcadeFieldTheMirroredWalkLeavesTheFieldAndComesBack) {
    g.fieldWidth = 7680;  // the ARCADE screen mode
    g.gameActive = kFalse;  // nothing here kills the parked player
    InitVantroxMk4();
    const float W = g.fieldWidth;
    float furthest = 0;
    int beyond = 0, backAfter = 0;
    bool entered = false;
    for (int frames = 0; frames < 2500 && backAfter == 0; frames++) {
        g.playerX = W / 2;
        g.playerY = g.vantroxMk4Y;
        g.gameClock++;
        UpdateVantroxMk4();
        DispatchMedleyBoss();
        if (g.hatchState == 4) g.hatchState = -1;
        const float x = g.vantroxMk4X, y = g.vantroxMk4Y;
        entered = entered || x <= W;
        if (!entered) continue;
        furthest = std::max(furthest, x);
        if (x > W) {
            beyond++;
            // A main core, a side section and a cannon: nothing counts out there.
            EXPECT_FALSE(HitTestVantroxMk4(x - 300, y - 350, 0)) << frames;
            EXPECT_FALSE(HitTestVantroxMk4(x + g.vantroxMk4SideDx - 1000, y + g.vantroxMk4SideDy + 200, 0)) << frames;
            EXPECT_FALSE(HitTestVantroxMk4(x + g.vantroxMk4SideDx + g.vantroxMk4CannonReach(0), y + g.vantroxMk4SideDy - 300, 0))
                << frames;
            EXPECT_LT(g.vantroxMk4BeamX(0, 0), W) << frames;  // the beams still run from the sections
            EXPECT_EQ(g.vantroxMk4Mirrored, 1) << frames;
        } else if (beyond > 0) {
            backAfter = frames;
        }
    }
    EXPECT_GT(furthest, W / 4 * 3 + 2720 - 120);  // all the way to home + 2720
    EXPECT_GT(beyond, 100);
    ASSERT_GT(backAfter, 0);  // and back inside the field
    EXPECT_TRUE(HitTestVantroxMk4(g.vantroxMk4X - 300, g.vantroxMk4Y - 350, 0));
}

TEST_F(Boss4Test, BeamsShowOnlyOnceACannonLeavesItsDockAndPulsesKillOnlyInThePlainCycle) {
    g.vantroxMk4X = 9000;
    g.vantroxMk4Y = 4000;
    g.vantroxMk4SideDx = 840;
    g.vantroxMk4SideDy = -1400;
    g.playerDeathTimer = -1;
    g.respawnTimer = 0;
    g.playerX = 1000;
    g.playerY = 500;
    UpdateVantroxMk4ArmBeams(9000, 4000, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk4BeamX(0, 0), 2.0f * plat::ScreenWidth());  // docked: untouched
    g.vantroxMk4CannonReach(0) = -3360;
    UpdateVantroxMk4ArmBeams(9000, 4000, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk4BeamX(0, 0), 9000 + 840 - 2100);
    EXPECT_FLOAT_EQ(g.vantroxMk4BeamX(0, 1) - g.vantroxMk4BeamX(0, 0), -9);
    EXPECT_FLOAT_EQ(g.vantroxMk4BeamX(1, 0), 2.0f * plat::ScreenWidth());

    // Both cannons far off the left edge: a full pulse on arm 0 at the player.
    g.vantroxMk4CannonReach(0) = g.vantroxMk4CannonReach(1) = -16000;
    g.vantroxMk4CannonState = 3;
    UpdateVantroxMk4ArmBeams(9000, 4000, kFalse, kTrue, kTrue);
    const int k = 20;
    g.vantroxMk4PulsePos(0, 0) = k;
    g.vantroxMk4PulseSize(0, 0) = 14;
    for (int mirrored : {1, 0}) {
        g.vantroxMk4Mirrored = static_cast<int16_t>(mirrored);
        g.playerDeathTimer = -1;
        g.playerX = g.vantroxMk4BeamX(0, k) + 600;  // clear of the chain's own boxes
        g.playerY = g.vantroxMk4BeamY(0, k) + 600;
        g.vantroxMk4Tick = 1;  // odd: the plain pulse holds still
        g.vantroxMk4PulseSize(0, 0) = 14;
        g.vantroxMk4PulsePos(0, 0) = k;
        g.vantroxMk4PulsePos(1, 0) = 40;
        UpdateVantroxMk4ArmBeams(9000, 4000, kFalse, kTrue, kTrue);
        EXPECT_EQ(g.playerDeathTimer, mirrored ? -1 : 0) << mirrored;
    }
    // With every core below 0 nothing moves.
    for (int c = 0; c < 4; c++) g.vantroxMk4Hp(c) = -1;
    const float before = g.vantroxMk4BeamX(0, 5);
    g.vantroxMk4CannonReach(0) = -5000;
    UpdateVantroxMk4ArmBeams(9000, 4000, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk4BeamX(0, 5), before);
}

TEST_F(Boss4Test, APulseDotShowsAtTheSmallestPenWidthWithRoundEnds) {
    plat::Surface& back = plat::BackBuffer();
    // The dots are lines of length zero: every pen width must leave a mark.
    for (int16_t w : {0, 1, 3, 6}) {
        back.Clear(0);
        g.drawWidth = w;
        LineTw(3000, 3000, 3000, 3000, 0xFFFFFF);
        EXPECT_NE(back.Get(200, 200), 0u) << w;
    }
    back.Clear(0);
    g.drawWidth = 9;
    LineTw(3000, 3000, 3000, 3000, 0xFFFFFF);
    EXPECT_NE(back.Get(200, 200), 0u);
    EXPECT_EQ(back.Get(196, 196), 0u);  // a round end, not a square
    EXPECT_NE(back.Get(196, 200), 0u);

    // The smallest pulse the beams make (size 0.5 after shrinking) still draws.
    g.vantroxMk4X = 9000;
    g.vantroxMk4Y = 4000;
    g.vantroxMk4SideDx = 840;
    g.vantroxMk4SideDy = -1400;
    g.vantroxMk4CannonReach(0) = -3360;  // out, still on screen: shrinking sizes
    g.vantroxMk4CannonReach(1) = -2960;
    UpdateVantroxMk4ArmBeams(9000, 4000, kFalse, kTrue, kTrue);
    g.vantroxMk4PulsePos(0, 3) = 0;
    g.vantroxMk4PulseSize(0, 3) = 1.5f;
    back.Clear(0);
    UpdateVantroxMk4ArmBeams(9000, 4000, kFalse, kTrue, kTrue);
    EXPECT_FLOAT_EQ(g.vantroxMk4PulseSize(0, 3), 0.5f);  // shrunk in the first pass, then held
    const int px = static_cast<int>(g.vantroxMk4BeamX(0, 0) / 15), py = static_cast<int>(g.vantroxMk4BeamY(0, 0) / 15);
    EXPECT_EQ(back.Get(px, py), 0xFFFFFFu);
}

TEST_F(Boss4Test, ItsDeathEndsTheMedleyWithTheResultAndTheNewCharacter) {
    ASSERT_EQ(g.lumidraxUnlocked, 0);
    g.progressCount = 29;  // the four entries are behind it
    g.hatchState = -1;
    g.vantroxMk4X = 9000;
    for (int c = 0; c < 4; c++) g.vantroxMk4Hp(c) = 0;
    int frames = 0;
    while (g.medleyStage == 7 && frames < 200) {
        Frames(1);
        frames++;
    }
    ASSERT_EQ(g.medleyStage, 8) << frames;
    EXPECT_LT(g.vantroxMk4Hp(0), -14);
    EXPECT_TRUE(Heard(sndBossCrash));
    Frames(1);  // stage 8 ends the round, as the main loop sees it
    ASSERT_EQ(g.roundOver, kTrue);
    ShowResultScreen();
    EXPECT_EQ(g.lumidraxUnlocked, 1);
    EXPECT_EQ(g.progressCount, 30);
}

TEST_F(Boss4Test, RearVolleyFliesRightAtAPlayerBehindItAndOutlivesTheBoss) {
    auto live = [] {
        int n = 0;
        for (int b = 0; b < 10; b++)
            if (g.vantroxMk4BoltX(b, 0) > 0 && g.vantroxMk4BoltX(b, 0) < g.fieldWidth) n++;
        return n;
    };
    g.medleyBossOpening = 35;
    g.vantroxMk4SideDy = -1400;
    g.playerX = 3000;  // ahead of the boss: nothing behind it to shoot at
    g.playerY = 8000;
    UpdateVantroxMk4RearVolley(6000, 4000, kFalse, kTrue, kTrue);
    EXPECT_EQ(live(), 0);
    g.playerX = 9000;
    g.vantroxMk4SideDy = -1280;  // the sections still moving
    UpdateVantroxMk4RearVolley(6000, 4000, kFalse, kTrue, kTrue);
    EXPECT_EQ(live(), 0);
    g.vantroxMk4SideDy = -1400;
    UpdateVantroxMk4RearVolley(6000, 4000, kFalse, kTrue, kTrue);
    EXPECT_EQ(live(), 10);
    EXPECT_TRUE(Heard(sndBossLaser));
    EXPECT_FLOAT_EQ(g.vantroxMk4BoltX(2, 0), 6000 + 2950);
    EXPECT_FLOAT_EQ(g.vantroxMk4BoltY(2, 0), 4000 - 800);
    EXPECT_FLOAT_EQ(g.vantroxMk4BoltY(9, 0), 4000 + 1800);
    EXPECT_FLOAT_EQ(g.vantroxMk4BoltSpeed(9, 0), -500);

    // Bolt 4 (ahead -1200, up 1800) reaches a player standing in its path.
    g.playerX = 6000 + 1200 + 1000;
    g.playerY = 4000 - 1800 + 100;
    g.playerDeathTimer = -1;
    g.respawnTimer = 0;
    for (int c = 0; c < 4; c++) g.vantroxMk4Hp(c) = 0;  // and the boss is gone
    int frames = 0;
    while (g.playerDeathTimer < 0 && frames < 10) {
        UpdateVantroxMk4RearVolley(6000, 4000, kFalse, kTrue, kTrue);
        frames++;
    }
    EXPECT_EQ(g.playerDeathTimer, 0);
    EXPECT_EQ(frames, 2);  // 1000 behind at 500 a frame, inside the 240 box on the second
    for (int i = 0; i < 30; i++) UpdateVantroxMk4RearVolley(6000, 4000, kFalse, kTrue, kTrue);
    EXPECT_EQ(live(), 0);  // flown off, and no volley follows
}

// Runs the fourth boss's laser once at (x, y).
void Mk4Laser(float x, float y) { UpdateVantroxMk4Laser(11, x, y, 0, kTrue); }

TEST_F(Boss4Test, LaserCyclesItsThreePatternsAndChargesAtAPointThatFollowsTheBoss) {
    const float W = g.fieldWidth, y = 4000;
    g.medleyBossOpening = 35;
    g.vantroxMk4Phase = 2;
    g.playerX = 1500;
    g.playerY = 8000;
    g.playerDeathTimer = -1;
    g.respawnTimer = 0;
    g.vantroxMk4LaserArmed = kTrue;
    Mk4Laser(W / 4 * 3, y);  // settled exactly at 3/4 in the plain cycle: no shot
    EXPECT_EQ(g.laserState(11), 0);
    g.vantroxMk4LaserArmed = kFalse;
    Mk4Laser(W / 2, y);
    EXPECT_EQ(g.laserState(11), 0);
    g.vantroxMk4LaserArmed = kTrue;

    struct Shot {
        float axisOffset, chargeAhead, muzzleAhead;
    };
    const Shot shots[3] = {{520, 2100, 2800}, {960, 1300, 2000}, {0, 1300, 1700}};
    for (int n = 0; n < 3; n++) {
        const Shot& s = shots[n];
        float x = W / 2;
        g.playerDeathTimer = -1;
        g.playerY = 8000;
        Mk4Laser(x, y);
        ASSERT_EQ(g.laserState(11), 5) << n;
        EXPECT_FLOAT_EQ(g.vantroxMk4LaserPattern, static_cast<float>(n));
        int charging = 0;
        while (g.laserState(11) >= 5 && charging < 40) {
            x += 30;  // the charge point rides along
            Mk4Laser(x, y);
            charging++;
            if (g.laserState(11) >= 5) {
                ASSERT_FLOAT_EQ(g.laserFrontX(11), x - s.chargeAhead) << n;
            }
        }
        EXPECT_EQ(charging, 16) << n;
        ASSERT_EQ(g.laserState(11), 1);
        // A player on the lower axis, 3000 ahead of the muzzle, is reached.
        g.playerX = x - s.muzzleAhead - 3000;
        g.playerY = y + s.axisOffset + 100;
        Mk4Laser(x, y);
        EXPECT_FLOAT_EQ(g.laserRearX(11), x - s.muzzleAhead) << n;
        int frames = 0;
        while (g.playerDeathTimer < 0 && frames < 30) {
            Mk4Laser(x, y);
            frames++;
        }
        EXPECT_EQ(g.playerDeathTimer, 0) << n;
        while (g.laserState(11) != 0 && frames < 200) {
            Mk4Laser(x, y);
            frames++;
        }
        ASSERT_EQ(g.laserState(11), 0) << n;
        g.playerX = 1500;
    }
    Mk4Laser(W / 2, y);
    EXPECT_FLOAT_EQ(g.vantroxMk4LaserPattern, 0);  // and round again
}

TEST_F(Boss4Test, LaserFreezesWithAllCoresGoneAndDetachesWithTheMainCoresGone) {
    g.medleyBossOpening = 35;
    g.vantroxMk4Phase = 2;
    g.vantroxMk4LaserArmed = kTrue;
    g.playerX = 1500;
    Mk4Laser(6000, 4000);
    Mk4Laser(6000, 4000);
    ASSERT_EQ(g.laserState(11), 5);
    const int16_t charge = g.vantroxMk4LaserCharge;
    for (int c = 0; c < 4; c++) g.vantroxMk4Hp(c) = 0;
    for (int i = 0; i < 20; i++) Mk4Laser(6000, 4000);
    EXPECT_EQ(g.laserState(11), 5);
    EXPECT_EQ(g.vantroxMk4LaserCharge, charge);

    g.vantroxMk4Hp(2) = 50;  // a side core alive: the charge runs on
    for (int i = 0; i < 16 && g.laserState(11) >= 5; i++) Mk4Laser(6000, 4000);
    ASSERT_EQ(g.laserState(11), 1);
    const float front = g.laserFrontX(11);
    Mk4Laser(6000, 4000);
    EXPECT_EQ(g.laserState(11), 2);  // no main core: it leaves the boss at once
    EXPECT_LT(g.laserFrontX(11), front);
}

TEST_F(Boss4Test, WithoutItsMainCoresItThrowsAimedShotsThatFlyWithoutTheRevengeOption) {
    const float W = g.fieldWidth;
    g.vantroxMk4Hp(0) = g.vantroxMk4Hp(1) = 0;
    g.vantroxMk4Mirrored = 1;
    g.vantroxMk4Phase = 9;
    g.playerX = W / 5 * 3 + 100;
    g.playerY = 1000;
    g.medleyBossTimer = 0;  // (0 - 1) Mod 8 is -1: no slot
    Mk4Laser(6000, 4000);
    for (int i = 0; i < 9; i++) EXPECT_EQ(g.aimedShotVX(0, i), 0) << i;
    g.medleyBossTimer = 11;  // slot 2: from the lower charge point of the first pattern
    Mk4Laser(6000, 4000);
    EXPECT_FLOAT_EQ(g.aimedShotX(0, 2), 6000 - 2100);
    EXPECT_FLOAT_EQ(g.aimedShotY(0, 2), 4000 + 520);
    EXPECT_NE(g.aimedShotVX(0, 2), 0);
    EXPECT_TRUE(Heard(sndShot));
    EXPECT_EQ(g.laserState(11), 0);  // no laser without a main core
    const float vx = g.aimedShotVX(0, 2);
    g.aimedShotVX(0, 2) = 0;  // a shot still on the field is not fired again
    Mk4Laser(6000, 4000);
    EXPECT_EQ(g.aimedShotVX(0, 2), 0);

    // A played frame moves it, though no dragon and no revenge option is about.
    g.aimedShotVX(0, 2) = vx;
    ASSERT_FALSE(g.revengeShots);
    g.hatchState = -1;
    Frames(1);
    EXPECT_NE(g.aimedShotX(0, 2), 6000 - 2100);
}

}  // namespace
