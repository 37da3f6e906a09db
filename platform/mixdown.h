// The last stage of the sound: everything the mixer sums (the tune and the
// effects) passes a look-ahead peak limiter, so the output never reaches
// full scale however many effects sound at once. Plain functions over
// interleaved stereo float frames, so tests can feed them any mix.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat::mix {

// Samples never leave -kCeiling..kCeiling (about -0.5 dB of full scale).
constexpr float kCeiling = 0.944f;

struct Limiter {
    static constexpr int kLookAhead = 128;  // frames the output is held back (3 ms)
    float attack = 0;   // per-frame steps toward a lower gain
    float release = 0;  // and back up
    float gain = 1;
    float makeup = 1;   // applied before limiting
    float held[kLookAhead][2] = {};
    float needed[kLookAhead] = {};  // the gain each held frame asks for
    int pos = 0;
};

// A limiter at rest, for `rate` frames a second, raising its input by `makeup`.
void LimiterReset(Limiter& l, int rate, float makeup);
// Limits `frames` interleaved stereo frames in place.
void LimiterRun(Limiter& l, float* samples, size_t frames);

// Fades out a sound over `length` frames from `done` frames into the fade:
// scales the stereo frames in place and returns the frames of fade done
// afterwards; past the fade, frames are silenced.
int32_t FadeOut(float* samples, size_t frames, int32_t done, int32_t length);

}  // namespace plat::mix
