// The limiter after the mixer's sum and the fade of a restarted effect,
// fed synthetic mixes far louder than full scale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/mixdown.h"

namespace {

constexpr int kRate = 44100;

// A stereo mix of `seconds`: four detuned tones summed at `loudness` each
// (4 x 0.8 reaches 3.2, ten dB over full scale), with a short burst on top.
std::vector<float> LoudMix(float seconds, float loudness) {
    const size_t frames = static_cast<size_t>(seconds * kRate);
    std::vector<float> s(2 * frames);
    for (size_t i = 0; i < frames; i++) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (double hz : {110.0, 220.5, 331.0, 443.0}) v += loudness * std::sin(2 * M_PI * hz * t);
        if (i % 9000 < 40) v += (i % 2 ? 1.5 : -1.5);  // clicks of a blast
        s[2 * i] = static_cast<float>(v);
        s[2 * i + 1] = static_cast<float>(-0.7 * v);
    }
    return s;
}

float Peak(const std::vector<float>& s, size_t from = 0) {
    float p = 0;
    for (size_t i = from; i < s.size(); i++) p = std::max(p, std::fabs(s[i]));
    return p;
}

}  // namespace

TEST(LimiterTest, ALoudMixNeverLeavesTheCeilingAndDoesNotCrackle) {
    std::vector<float> s = LoudMix(2.0f, 0.8f);
    const std::vector<float> in = s;
    plat::mix::Limiter l;
    plat::mix::LimiterReset(l, kRate, 1.0f);
    plat::mix::LimiterRun(l, s.data(), s.size() / 2);
    EXPECT_LE(Peak(s), plat::mix::kCeiling);
    // Only a gain, the same on both sides and gliding: nothing was cut off
    // at the ceiling (that would bend one side's wave) and the gain never
    // jumped (a click).
    const size_t delay = 2 * plat::mix::Limiter::kLookAhead;
    float lastGain = -1, worstBend = 0, worstGlide = 0;
    for (size_t i = delay; i < s.size(); i += 2) {
        const float l = in[i - delay], r = in[i + 1 - delay];
        if (std::fabs(l) < 0.05f || std::fabs(r) < 0.05f) {
            lastGain = -1;  // a gain read off a wave near zero says little
            continue;
        }
        const float gl = s[i] / l, gr = s[i + 1] / r;
        worstBend = std::max(worstBend, std::fabs(gl - gr));
        if (lastGain >= 0) worstGlide = std::max(worstGlide, std::fabs(gl - lastGain));
        lastGain = gl;
    }
    EXPECT_LT(worstBend, 0.002f);
    EXPECT_LT(worstGlide, 0.05f);
    // Still loud: the limiter turns peaks down, not the whole mix.
    EXPECT_GT(Peak(s, s.size() / 2), 0.8f * plat::mix::kCeiling);
    // No step larger than the input's own steps (a gain that jumped would
    // add one: a click).
    float inStep = 0, outStep = 0;
    for (size_t i = 2; i < s.size(); i += 2) {
        inStep = std::max(inStep, std::fabs(in[i] - in[i - 2]));
        outStep = std::max(outStep, std::fabs(s[i] - s[i - 2]));
    }
    EXPECT_LE(outStep, inStep);
}

TEST(LimiterTest, QuietSoundPassesUnchangedApartFromTheLookAheadAndTheMakeUp) {
    std::vector<float> s = LoudMix(0.5f, 0.05f);  // peaks at 0.2 + a burst at 1.5
    for (size_t i = 0; i < s.size(); i++)
        if ((i / 2) % 9000 < 40) s[i] = 0;  // without the burst
    const std::vector<float> in = s;
    plat::mix::Limiter l;
    plat::mix::LimiterReset(l, kRate, 2.0f);
    plat::mix::LimiterRun(l, s.data(), s.size() / 2);
    const size_t delay = 2 * plat::mix::Limiter::kLookAhead;
    for (size_t i = 0; i + delay < s.size(); i++) ASSERT_FLOAT_EQ(2.0f * in[i], s[i + delay]) << i;
    for (size_t i = 0; i < delay; i++) ASSERT_EQ(0.0f, s[i]);
}

TEST(LimiterTest, BuffersOfAnySizeGiveTheSameSound) {
    const std::vector<float> mix = LoudMix(0.6f, 0.9f);
    std::vector<float> whole = mix, pieces = mix;
    plat::mix::Limiter a, b;
    plat::mix::LimiterReset(a, kRate, 2.0f);
    plat::mix::LimiterReset(b, kRate, 2.0f);
    plat::mix::LimiterRun(a, whole.data(), whole.size() / 2);
    const size_t sizes[] = {1, 7, 1024, 333, 4096};
    size_t at = 0;
    for (int k = 0; at < pieces.size() / 2; k++) {
        const size_t n = std::min(sizes[k % 5], pieces.size() / 2 - at);
        plat::mix::LimiterRun(b, pieces.data() + 2 * at, n);
        at += n;
    }
    EXPECT_EQ(whole, pieces);
}

TEST(FadeOutTest, RampsToSilenceAcrossBuffersAndStaysSilent) {
    std::vector<float> s(2 * 300, 0.5f);
    // 220 frames of fade (5 ms), fed as 100 frames and then 200.
    int32_t done = plat::mix::FadeOut(s.data(), 100, 0, 220);
    EXPECT_EQ(100, done);
    done = plat::mix::FadeOut(s.data() + 200, 200, done, 220);
    EXPECT_EQ(220, done);
    EXPECT_FLOAT_EQ(0.5f, s[0]);
    for (size_t f = 1; f < 300; f++) {
        EXPECT_LE(s[2 * f], s[2 * f - 2]) << f;
        EXPECT_LT(s[2 * f - 2] - s[2 * f], 0.5f / 200) << f;  // no step: no click
        EXPECT_EQ(s[2 * f], s[2 * f + 1]);
    }
    for (size_t f = 220; f < 300; f++) EXPECT_EQ(0.0f, s[2 * f]) << f;
}
