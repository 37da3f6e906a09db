// Helpers for the character weapon tests: a round with a living character
// and no dragons, and a dragon reduced to its head.
#pragma once
#include <cstdint>

#include "core/game_state.h"
#include "shell/shell.h"

// A game round of the given character, the player alive and unprotected.
inline void StartCharacterRound(int16_t kind) {
    g.playerKind = kind;
    ResetRound();
    g.gameActive = kTrue;
    g.playerDeathTimer = -1;
    g.respawnTimer = 0;
    for (int k = 0; k <= 8; k++) g.dragonHp(k) = 0;
}

// Body points and fireballs far off the field, so a test decides which of
// them a weapon meets.
inline void PlaceDragonHead(int k, float x, float y, int16_t hp) {
    g.dragonHp(k) = hp;
    for (int n = 0; n <= 101; n++) {
        g.dragonX(n, k) = -9000;
        g.dragonY(n, k) = -9000;
        g.dragonHeading(n, k) = 0;
    }
    g.dragonX(0, k) = x;
    g.dragonY(0, k) = y;
    if (g.lastDragonSlot < k) g.lastDragonSlot = static_cast<int16_t>(k);
}
