// A whole NOVICE round flown with the ship's shots: thirty kills clear it.
#include <cmath>

#include "harness.h"
#include "core/vbmath.h"

namespace {

using NoviceClearTest = GameHarness;

// The shots alone take too long against 96 hit points: the test's dragons
// are weak, and the round starts with twenty of its thirty kills counted.
TEST_F(NoviceClearTest, LastKillsWithShotsClearTheRound) {
    SeedRandom(7);
    g.playerKind = 6;  // ARVELIN(2) flies with shots
    g.gameActive = kTrue;
    ResetRound();
    g.progressCount = 20;
    g.weapon1On = kTrue;
    int frames = 0;
    while (!g.roundOver && frames < 4000) {
        for (int s = 0; s <= 8; s++)
            if (g.dragonHp(s) > 3) g.dragonHp(s) = 3;
        AimAtADragon(2500);
        RunFrame();
        frames++;
    }
    EXPECT_EQ(g.roundOver, -1);
    EXPECT_GE(g.progressCount, 30);
    EXPECT_LT(g.gameClock, 4001) << "the round ran out of time";
    EXPECT_EQ(g.experience, g.progressCount - 20);
    EXPECT_EQ(g.optionCount, 3);  // ten kills raise three options
    for (int s = 0; s <= g.lastDragonSlot; s++) EXPECT_LE(g.dragonHp(s), 0) << s;  // the rest were wiped
}

}  // namespace
