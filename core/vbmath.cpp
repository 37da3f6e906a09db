#include "core/vbmath.h"

#include <random>

namespace {
std::mt19937_64 generator{1};
}

float Rnd() {
    // 24 random bits give every float in [0, 1) on a 2^-24 grid, never 1.
    return static_cast<float>(generator() >> 40) * (1.0f / 16777216.0f);
}

void SeedRandom(uint64_t seed) { generator.seed(seed); }
