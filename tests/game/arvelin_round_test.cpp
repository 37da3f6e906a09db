// A new player's first game: ARVELIN, the ship a fresh settings file
// starts with, clears a whole NOVICE round with its string laser and
// missiles against dragons at full strength.
#include "harness.h"
#include "core/vbmath.h"

namespace {

// The ship keeps level with the leftmost dragon head, well to its left, so
// that the beam runs along the head's row.
using ArvelinRoundTest = GameHarness;

TEST_F(ArvelinRoundTest, StringLaserAndMissilesClearANoviceRound) {
    SeedRandom(11);
    EXPECT_EQ(g.playerKind, 0) << "a fresh settings file starts with ARVELIN";
    g.playMode = 0;
    g.gameActive = kTrue;
    ResetRound();
    EXPECT_EQ(g.weapon1Type, 0) << "ARVELIN's weapon 1 is the string laser";
    g.weapon1On = kTrue;
    g.weapon2On = kTrue;
    int frames = 0, laserFrames = 0, missileFrames = 0;
    while (!g.roundOver && frames < 5000) {
        AimAtADragon(3000);
        RunFrame();
        frames++;
        if (g.laserState(0) != 0) laserFrames++;
        if (g.missileSpeed(0) > 0) missileFrames++;
    }
    EXPECT_EQ(g.roundOver, kTrue);
    EXPECT_GE(g.progressCount, 30);
    EXPECT_LT(g.gameClock, 4000) << "the round ran out of time";
    EXPECT_GT(laserFrames, frames / 2);
    EXPECT_GT(missileFrames, frames / 2);
    EXPECT_EQ(g.optionCount, 4);  // experience brought every option
}

}  // namespace
