#include "platform/mixdown.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace plat::mix {

void LimiterReset(Limiter& l, int rate, float makeup) {
    l = Limiter{};
    l.makeup = makeup;
    // Reaches the lower gain within the look-ahead (to e^-8), so a peak is
    // already turned down when it leaves; eases back over about 80 ms.
    l.attack = 1.0f - std::exp(-8.0f / Limiter::kLookAhead);
    l.release = 1.0f - std::exp(-1.0f / (0.08f * static_cast<float>(std::max(rate, 1))));
    for (float& n : l.needed) n = 1.0f;
}

void LimiterRun(Limiter& l, float* s, size_t frames) {
    for (size_t i = 0; i < frames; i++) {
        float* f = s + 2 * i;
        const float left = f[0] * l.makeup, right = f[1] * l.makeup;
        const float peak = std::max(std::fabs(left), std::fabs(right));
        // The oldest held frame goes out now; the new one takes its place.
        const float outL = l.held[l.pos][0], outR = l.held[l.pos][1];
        l.held[l.pos][0] = left;
        l.held[l.pos][1] = right;
        l.needed[l.pos] = peak > kCeiling ? kCeiling / peak : 1.0f;
        l.pos = (l.pos + 1) % Limiter::kLookAhead;
        float target = 1.0f;
        for (float n : l.needed) target = std::min(target, n);
        l.gain += (target - l.gain) * (target < l.gain ? l.attack : l.release);
        // What the attack has not caught yet is clipped at the ceiling
        // (at most a fraction of a percent over it).
        f[0] = std::clamp(outL * l.gain, -kCeiling, kCeiling);
        f[1] = std::clamp(outR * l.gain, -kCeiling, kCeiling);
    }
}

int32_t FadeOut(float* s, size_t frames, int32_t done, int32_t length) {
    for (size_t i = 0; i < frames; i++) {
        const float g = done < length ? 1.0f - static_cast<float>(done) / static_cast<float>(length) : 0.0f;
        s[2 * i] *= g;
        s[2 * i + 1] *= g;
        if (done < length) done++;
    }
    return done;
}

}  // namespace plat::mix
