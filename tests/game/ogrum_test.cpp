// The stone heads: their entry, hop and aim, the rings' flight and what
// they hit, and the ring that kills the ship only in the boss rush.
#include <cmath>
#include <string>

#include "characters/characters.h"
#include "harness.h"
#include "platform/window.h"
#include "stages/stages.h"

namespace {

// Checks the stone heads and their rings in two separate steps: UpdateOgrumHeads moves the heads
// and launches rings, UpdateOgrumRings flies the rings and applies their hits. SetUp switches off
// the stage effects and leaves no live dragon, so ground height and targets are known. Even heads
// stand on the ground and odd ones hang from the ceiling, stored at ground height and mirrored
// when they fire. A ring's state counts up from 0 in flight and down from -1 while it bursts,
// after which it is parked beyond the right edge.
class OgrumTest : public GameHarness {
protected:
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
        g.gameClock = 100;
        g.ogrumHeadsOn = kTrue;
        g.ogrumLevel = 1;
        g.stageShift = 0;
        g.fireSeaActive = kFalse;
        g.shutterActive = kFalse;
        g.blueBallActive = kFalse;
        g.crabActive = kFalse;
        for (int k = 0; k <= 8; k++) g.dragonHp(k) = 0;
    }
    // Only position 0, the head, is on the field. The rest is put far outside so that a ring can
    // hit nothing but the head, unless a test moves another position back.
    static void PlaceHead(int k, float x, float y, int16_t hp) {
        g.dragonHp(k) = hp;
        for (int n = 0; n <= 101; n++) {
            g.dragonX(n, k) = n == 0 ? x : -50000.0f;
            g.dragonY(n, k) = n == 0 ? y : -50000.0f;
        }
        if (g.lastDragonSlot < k) g.lastDragonSlot = static_cast<int16_t>(k);
    }
    // With no stage the heads stand 48 game pixels above the bottom.
    static float Ground() { return g.fieldHeight - 30 * 48; }
    // Leaves a head on the ground with its hop due at once: timer 0, run 50 to the left and rise
    // 100.
    static void StandHead(int h, float x) {
        g.ogrumX(h) = x;
        g.ogrumY(h) = Ground();
        g.ogrumVX(h) = -50;
        g.ogrumVY(h) = -100;
        g.ogrumHopTimer(h) = 0;
        g.ogrumFireTimer(h) = 5;  // no shot in the first frames
    }
    // Puts a ring in flight directly, without a head to fire it, so that its hits can be tested
    // alone.
    static void Ring(int r, int h, float x, float y, float vx, float vy) {
        g.ringState(r, h) = 0;
        g.ringX(r, h) = x;
        g.ringY(r, h) = y;
        g.ringVX(r, h) = vx;
        g.ringVY(r, h) = vy;
    }
};

TEST_F(OgrumTest, HeadsEnterFromTheRightOnTheirFirstFrame) {
    g.ogrumLevel = 2;
    UpdateOgrumHeads(kTrue);
    // Level 2 brings four heads, two for each level. The even ones arrive ready to hop and the odd
    // ones with no rise, so the two kinds move in turn.
    for (int h = 0; h < 4; h++) {
        EXPECT_EQ(g.ogrumX(h), g.fieldWidth + 960) << h;
        EXPECT_EQ(g.ogrumY(h), Ground()) << h;
        EXPECT_EQ(g.ogrumVX(h), -50) << h;
        EXPECT_EQ(g.ogrumVY(h), h % 2 == 0 ? -100 : 0) << h;
        EXPECT_EQ(g.ogrumHopTimer(h), 48) << h;
        EXPECT_EQ(g.ogrumFireTimer(h), -48) << h;
    }
    EXPECT_LT(g.ogrumX(4), 0);  // above the level's count: untouched
}

TEST_F(OgrumTest, AHopTurnsTowardTheTargetRisesAndLands) {
    StandHead(0, 8000);
    PlaceHead(0, 2000, 3000, 100);
    UpdateOgrumHeads(kTrue);
    EXPECT_EQ(g.ogrumVX(0), -50);
    // The first frame lifts the head by four times its rise of 100. The rise shrinks by 10 a
    // frame, so the lifts are 400, 360 and so on down to 40, which add up to 2200 after ten
    // frames.
    EXPECT_FLOAT_EQ(g.ogrumY(0), Ground() - 400);
    EXPECT_FLOAT_EQ(g.ogrumX(0), 7950);
    for (int f = 1; f < 10; f++) UpdateOgrumHeads(kTrue);
    EXPECT_FLOAT_EQ(g.ogrumY(0), Ground() - 2200);  // the top of the hop
    // The eleventh frame adds nothing and the next ten undo the climb, so the head is down after
    // 21 frames, having run 21 * 50 = 1050.
    for (int f = 10; f < 21; f++) UpdateOgrumHeads(kTrue);
    EXPECT_FLOAT_EQ(g.ogrumY(0), Ground());
    EXPECT_FLOAT_EQ(g.ogrumX(0), 8000 - 1050);
    UpdateOgrumHeads(kTrue);  // the landing rearms the hop
    EXPECT_EQ(g.ogrumVY(0), -100);
    EXPECT_EQ(g.ogrumHopTimer(0), 16);
    // A target behind the head turns it round for the next hop.
    PlaceHead(0, 11000, 3000, 100);
    // Seventeen updates: sixteen to run the timer down and one to start the hop, where the
    // direction is chosen.
    for (int f = 0; f <= 16; f++) UpdateOgrumHeads(kTrue);
    EXPECT_EQ(g.ogrumVX(0), 50);
}

TEST_F(OgrumTest, WithoutTheFireFlagTheHopIsCalledOff) {
    StandHead(0, 8000);
    PlaceHead(0, 2000, 3000, 100);
    // The fire timer is ready, so a ring would leave if the flag did not forbid it.
    g.ogrumFireTimer(0) = 0;
    UpdateOgrumHeads(kFalse);
    EXPECT_EQ(g.ogrumVY(0), 0);
    EXPECT_EQ(g.ogrumHopTimer(0), 64);
    EXPECT_FLOAT_EQ(g.ogrumX(0), 8000);
    EXPECT_GT(g.ringX(0, 0), g.fieldWidth);  // no ring either
}

TEST_F(OgrumTest, ARingFliesStraightAtTheNearestDragonAtThreeHundred) {
    StandHead(0, 8000);
    g.ogrumFireTimer(0) = 2;
    PlaceHead(0, 2000, 3000, 100);
    // Both dragons are at the same height, and the one at 400 is 1600 farther away, so the ring
    // must go for dragon 0.
    PlaceHead(1, 400, 3000, 100);
    UpdateOgrumHeads(kTrue);
    const float rx = 8000 - 540, ry = Ground() + 360;
    EXPECT_FLOAT_EQ(g.ringX(0, 0), rx);
    EXPECT_FLOAT_EQ(g.ringY(0, 0), ry);
    EXPECT_EQ(g.ogrumFireTimer(0), 5);  // 7 - L, then one step down
    // The speed of 300 is divided by the sum of the two distances, so the horizontal and vertical
    // parts add up to 300, not the length of the path.
    const float a = std::fabs(2000 - rx) + std::fabs(3000 - ry);
    EXPECT_FLOAT_EQ(g.ringVX(0, 0), (2000 - rx) * 300 / a);
    EXPECT_FLOAT_EQ(g.ringVY(0, 0), (3000 - ry) * 300 / a);
    // Launching sets place and speed but does not move the ring; the first flight step belongs to
    // this call.
    UpdateOgrumRings();
    EXPECT_FLOAT_EQ(g.ringX(0, 0), rx + g.ringVX(0, 0));
    EXPECT_EQ(g.ringState(0, 0), 1);
}

TEST_F(OgrumTest, ACeilingHeadFiresFromItsMirroredPlace) {
    StandHead(1, 8000);
    g.ogrumFireTimer(1) = 0;
    PlaceHead(0, 2000, 3000, 100);
    UpdateOgrumHeads(kTrue);
    // With the ground 1440 above the bottom, the ring starts 1440 - 360 = 1080 below the top.
    EXPECT_FLOAT_EQ(g.ringY(0, 1), g.fieldHeight - Ground() - 360);
}

TEST_F(OgrumTest, WithNoTargetTheSlotIsParkedAndTheHeadTriesAgain) {
    StandHead(0, 8000);
    g.ogrumFireTimer(0) = 1;
    UpdateOgrumHeads(kTrue);
    // The timer goes from 1 to 0 and is not reloaded, so the head can fire as soon as a target
    // appears.
    EXPECT_EQ(g.ogrumFireTimer(0), 0);
    EXPECT_GT(g.ringX(0, 0), g.fieldWidth);
    EXPECT_EQ(g.ringVX(0, 0), 0);
}

TEST_F(OgrumTest, ARingOnADragonsHeadCostsTwoAndBursts) {
    PlaceHead(0, 5000, 3000, 100);
    // The ring moves before it is tested: after 300 it is 470 short of the head, still within
    // reach.
    Ring(0, 0, 5000 - 300 - 470, 3000, 300, 0);
    UpdateOgrumRings();
    EXPECT_EQ(g.dragonHp(0), 98);
    EXPECT_EQ(g.ringState(0, 0), -1);
    EXPECT_EQ(g.ringVX(0, 0), 0);
    // The burst counts from -1 to -5 and the ring is parked one frame later.
    for (int f = 0; f < 4; f++) UpdateOgrumRings();
    EXPECT_EQ(g.ringState(0, 0), -5);
    UpdateOgrumRings();
    EXPECT_GT(g.ringX(0, 0), g.fieldWidth);  // parked, free for the next shot
}

TEST_F(OgrumTest, ARingDestroysAFireball) {
    PlaceHead(0, 5000, 1000, 100);
    // Position 99 carries a fireball. The dragon's head is placed 3000 higher, so the ring can
    // meet nothing else.
    g.dragonX(99, 0) = 6000;
    g.dragonY(99, 0) = 4000;
    Ring(0, 0, 6000 - 300, 4000 + 100, 300, 0);
    UpdateOgrumRings();
    EXPECT_EQ(g.dragonX(99, 0), 2.5f * g.fieldWidth);
    EXPECT_EQ(g.ringState(0, 0), -1);
}

struct KillCase {
    // Stopped means that the ring bursts on the ship, killed that the death timer starts. They
    // differ on the title, where the ring bursts but the ship lives.
    const char* name;
    bool rush;
    Flag gameActive;
    bool stopped, killed;
};

class RingKillTest : public OgrumTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(RingKillTest, ARingKillsTheShipOnlyInTheRush) {
    const KillCase& c = GetParam();
    if (c.rush) {
        g.bossRushActive = kTrue;
        g.playerKind = 0;
        g.bossRushIndex = 0;
        g.bossRushOrder(0) = 8;
    }
    g.gameActive = c.gameActive;
    // The ring starts 350 to the right and moves 150, so it is tested 200 right of the ship and
    // 100 below.
    Ring(0, 0, g.playerX + 200 + 150, g.playerY + 100, -150, 0);
    UpdateOgrumRings();
    EXPECT_EQ(g.ringState(0, 0) == -1, c.stopped);
    EXPECT_EQ(g.playerDeathTimer == 0, c.killed);
}

INSTANTIATE_TEST_SUITE_P(Cases, RingKillTest,
                         ::testing::Values(KillCase{"RushGame", true, kTrue, true, true},
                                           KillCase{"RushTitle", true, kFalse, true, false},
                                           KillCase{"PlayersOwnRing", false, kTrue, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OgrumTest, ARushRingFliesAtTheShipAtHalfSpeed) {
    g.bossRushActive = kTrue;
    g.playerKind = 0;
    StandHead(0, 8000);
    g.ogrumFireTimer(0) = 0;
    UpdateOgrumHeads(kTrue);
    // The rush halves the usual 300, again as the sum of both parts.
    EXPECT_FLOAT_EQ(std::fabs(g.ringVX(0, 0)) + std::fabs(g.ringVY(0, 0)), 150);
    EXPECT_LT(g.ringVX(0, 0), 0);
    // The rush's hop: half the rise and a quarter of the run.
    EXPECT_FLOAT_EQ(g.ogrumY(0), Ground() - 200);
    EXPECT_FLOAT_EQ(g.ogrumX(0), 8000 - 12.5f);
}

TEST_F(OgrumTest, AHeadExplodesOverFourEvenFramesAndStaysGone) {
    StandHead(0, 8000);
    g.ogrumHp(0) = 0;
    for (int f = 0; f < 8; f++) {
        // The explosion advances on even clock values. From 100 to 107 these are 100, 102, 104 and
        // 106, which bring the hit points from 0 to -4.
        g.gameClock = static_cast<int16_t>(100 + f);
        UpdateOgrumHeads(kTrue);
    }
    EXPECT_EQ(g.ogrumHp(0), -4);
    // Off the left side a head without the destroyed mark could enter again from the right;
    // unchanged hit points of -4 keep this one out.
    g.ogrumX(0) = -5000;
    UpdateOgrumHeads(kTrue);
    EXPECT_EQ(g.ogrumX(0), -5000);  // not brought back
}

TEST_F(OgrumTest, TheHeadsScrollWithTheShutters) {
    g.shutterActive = kTrue;
    g.lastDragonSlot = 2;
    StandHead(0, 8000);
    // With ten frames left before a hop and the flag off, the head does not run by itself, so the
    // whole shift of 120 comes from the scrolling.
    g.ogrumHopTimer(0) = 10;
    UpdateOgrumHeads(kFalse);
    EXPECT_FLOAT_EQ(g.ogrumX(0), 8000 - 30 * 4);  // (2 / 2 + 1) x 2 game pixels
}

}  // namespace
