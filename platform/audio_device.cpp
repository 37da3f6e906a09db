// The one SDL_mixer device, shared by the sound kit and the music commands.
// It mixes in float, where summing never clamps, and limits the sum.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "platform/internal.h"
#include "platform/mixdown.h"

namespace plat::detail {

namespace {
unsigned g_users = 0;
bool g_open = false;
int g_rate = MIX_DEFAULT_FREQUENCY;
std::atomic<uint64_t> g_frames{0};
mix::Limiter g_limiter;

// After every sound of a buffer has been summed.
void Mixdown(void*, Uint8* stream, int len) {
    const size_t frames = static_cast<size_t>(len) / (2 * sizeof(float));
    mix::LimiterRun(g_limiter, reinterpret_cast<float*>(stream), frames);
    g_frames.fetch_add(frames, std::memory_order_release);
}
}  // namespace

bool AudioAcquire(AudioUser user) {
    if (Headless()) return false;
    if (!g_open) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            WarnOnce("audio", std::string("no sound device (") + SDL_GetError() + "): playing silently");
            return false;
        }
        // Float stereo is asked for exactly (SDL converts for the hardware),
        // so the mixdown below always gets the frames it expects.
        if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024, nullptr,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
            WarnOnce("audio", std::string("no sound device (") + Mix_GetError() + "): playing silently");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        g_rate = rate > 0 ? rate : MIX_DEFAULT_FREQUENCY;
        mix::LimiterReset(g_limiter, g_rate, 1.0f / kMixHeadroom);
        g_frames.store(0);
        Mix_SetPostMix(Mixdown, nullptr);
        g_open = true;
    }
    g_users |= user;
    return true;
}

void AudioRelease(AudioUser user) {
    g_users &= ~static_cast<unsigned>(user);
    if (g_users != 0 || !g_open) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

uint64_t MixedFrames() { return g_frames.load(std::memory_order_acquire); }

int MixRate() { return g_rate; }

}  // namespace plat::detail
