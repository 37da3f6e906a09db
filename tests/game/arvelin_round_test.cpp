// A new player's first game: ARVELIN, the ship a fresh settings file
// starts with, clears a whole NOVICE round with its string laser and
// missiles against dragons at full strength.
#include <algorithm>

#include "harness.h"
#include "core/vbmath.h"

namespace {

class ArvelinRoundTest : public GameHarness {
protected:
    // The pointer keeps the ship level with the leftmost live dragon head,
    // well to its left, so that the beam runs along the head's row.
    void AimAtADragon() {
        int best = -1;
        for (int s = 0; s <= g.lastDragonSlot; s++) {
            if (g.dragonHp(s) <= 0) continue;
            const float x = g.dragonX(0, s), y = g.dragonY(0, s);
            if (x < 0 || x > g.fieldWidth || y < 0 || y > g.fieldHeight) continue;
            if (best < 0 || x < g.dragonX(0, best)) best = s;
        }
        if (best < 0) return;
        PointAt(std::max(300.0f, g.dragonX(0, best) - 3000), g.dragonY(0, best));
    }
};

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
        AimAtADragon();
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
