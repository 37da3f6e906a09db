// The game's arithmetic: rounding to the nearest with halves to the even
// one, Mod and integer division on rounded operands, and the one seedable
// random generator.
#pragma once
#include <cmath>
#include <cstdint>

// Nearest integer, halves to the even one (the default rounding mode).
inline double RoundEven(double x) { return std::nearbyint(x); }
inline int32_t RoundI(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// a Mod b: both operands rounded first; the result keeps the sign of a.
inline int32_t VbMod(double a, double b) {
    int32_t ia = RoundI(a), ib = RoundI(b);
    return ib == 0 ? 0 : ia % ib;
}
// a \ b: both operands rounded, quotient truncated toward zero.
inline int32_t VbIntDiv(double a, double b) {
    int32_t ia = RoundI(a), ib = RoundI(b);
    return ib == 0 ? 0 : ia / ib;
}
// Truncation toward zero.
inline int32_t Trunc(double x) { return static_cast<int32_t>(x); }

// Uniform random value in [0, 1) from the game's generator.
float Rnd();
void SeedRandom(uint64_t seed);
