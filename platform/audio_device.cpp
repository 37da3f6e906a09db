// The one SDL_mixer device, shared by the sound kit and the music commands.
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/internal.h"

namespace plat::detail {

namespace {
unsigned g_users = 0;
bool g_open = false;
}  // namespace

bool AudioAcquire(AudioUser user) {
    if (Headless()) return false;
    if (!g_open) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            WarnOnce("audio", std::string("no sound device (") + SDL_GetError() + "): playing silently");
            return false;
        }
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            WarnOnce("audio", std::string("no sound device (") + Mix_GetError() + "): playing silently");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        g_open = true;
    }
    g_users |= user;
    return true;
}

void AudioRelease(AudioUser user) {
    g_users &= ~static_cast<unsigned>(user);
    if (g_users != 0 || !g_open) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

}  // namespace plat::detail
