// The star table's particles as the backdrops and the ending draw them:
// dots of a pen width, the white-and-colours rule, random re-seeding.
#pragma once
#include <cstdint>

#include "core/draw.h"
#include "core/game_state.h"
#include "core/vbmath.h"

// A uniform random value over [0, span) twips, rounded, Mod the span rounded.
inline float RandomUpTo(float span) { return static_cast<float>(VbMod(RoundEven(Rnd() * span), RoundEven(span))); }

inline void Dot(float x, float y, int width, int32_t color) {
    g.drawWidth = static_cast<int16_t>(width);
    LineTw(x, y, x, y, color);
}

// Dot k of a particle: white when k is even, else red, green or blue by
// k Mod 5, else black.
inline int32_t ParticleColor(int k) {
    if (k % 2 == 0) return 0xFFFFFF;
    switch (k % 5) {
        case 0: return 0x0000FF;
        case 1: return 0x00FF00;
        case 2: return 0xFF0000;
        default: return 0x000000;
    }
}
