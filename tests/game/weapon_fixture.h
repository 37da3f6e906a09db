// A game round with every dragon slot empty, for the tests of the ship
// weapons against placed targets.
#pragma once
#include "harness.h"

class WeaponTest : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        g.gameActive = kTrue;
        ResetRound();
        for (int s = 0; s <= 8; s++) {
            g.dragonHp(s) = 0;
            g.dragonSpeed(s) = 3000;
        }
    }
    // A live dragon in slot s with its head at (x, y) and its body far away.
    void PlaceDragon(int s, float x, float y, int16_t hp = 96) {
        g.dragonHp(s) = hp;
        g.dragonSpeed(s) = 128;
        for (int e = 0; e <= 101; e++) {
            g.dragonX(e, s) = -50000;
            g.dragonY(e, s) = -50000;
        }
        g.dragonX(0, s) = x;
        g.dragonY(0, s) = y;
        if (s > g.lastDragonSlot) g.lastDragonSlot = static_cast<int16_t>(s);
    }
    // The boss rush with an armour-free SPINDRAK opponent at (x, y).
    void PlaceRival(float x, float y, int16_t hp = 50) {
        g.bossRushActive = kTrue;
        g.bossRushIndex = 0;
        g.bossRushOrder(0) = 2;
        g.hatchState = -1;
        g.rivalHp = hp;
        g.rivalCoreLevel = 15;
        g.rivalX = x;
        g.rivalY = y;
    }
};
