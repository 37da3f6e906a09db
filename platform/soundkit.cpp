// The sound kit over SDL_mixer: each handle owns one buffer and one mixer
// channel (handle n plays on channel n - 1), so replaying a handle restarts
// it and different handles overlap. The headless host hands out handles
// without a device, so tests can see what plays.
#include "platform/soundkit.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <vector>

#include "platform/internal.h"

namespace plat {

namespace {

struct Kit {
    bool started = false;  // dsInit was called
    bool device = false;   // SDL host: the mixer is open
    std::vector<Mix_Chunk*> chunks;
    std::vector<bool> used;
};

Kit k_;

bool IsWave(const uint8_t* b, size_t n) {
    return b && n >= 12 && std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WAVE", 4) == 0;
}

// The converter leaves a chunk in a buffer many times the converted size
// (room for its widest intermediate step); keep only what is played.
void FitToData(Mix_Chunk* c) {
    if (!c->allocated || !c->abuf || c->alen == 0) return;
    if (void* fitted = SDL_realloc(c->abuf, c->alen)) c->abuf = static_cast<Uint8*>(fitted);
}

bool Valid(int32_t h) { return h > 0 && static_cast<size_t>(h) <= k_.used.size() && k_.used[h - 1]; }

}  // namespace

void dsInit(void*) {
    if (k_.started) return;
    k_.started = true;
    if (!detail::Headless()) k_.device = detail::AudioAcquire(detail::kAudioKit);
}

int32_t dsCreateRes(const uint8_t* bytes, size_t size, int32_t) {
    if (!k_.started || !IsWave(bytes, size) || size > 0x7FFFFFFF) return 0;
    if (!detail::Headless() && !k_.device) return 0;
    Mix_Chunk* chunk = nullptr;
    if (k_.device) {
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes, static_cast<int>(size)), 1);
        if (!chunk) return 0;
        FitToData(chunk);
    }
    size_t slot = 0;
    while (slot < k_.used.size() && k_.used[slot]) slot++;
    if (slot == k_.used.size()) {
        k_.used.push_back(false);
        k_.chunks.push_back(nullptr);
    }
    k_.used[slot] = true;
    k_.chunks[slot] = chunk;
    if (k_.device && Mix_AllocateChannels(-1) < static_cast<int>(k_.used.size()))
        Mix_AllocateChannels(static_cast<int>(k_.used.size()));
    return static_cast<int32_t>(slot + 1);
}

void dsPlay(int32_t& handle) {
    if (!Valid(handle)) return;
    detail::RecordPlay(handle);
    if (Mix_Chunk* c = k_.chunks[handle - 1]) Mix_PlayChannel(handle - 1, c, 0);
}

void dsFree(int32_t& handle) {
    if (Valid(handle)) {
        if (Mix_Chunk* c = k_.chunks[handle - 1]) {
            Mix_HaltChannel(handle - 1);
            Mix_FreeChunk(c);
        }
        k_.chunks[handle - 1] = nullptr;
        k_.used[handle - 1] = false;
    }
    handle = 0;
}

void dsQuit() {
    for (size_t i = 0; i < k_.used.size(); i++) {
        int32_t h = static_cast<int32_t>(i + 1);
        dsFree(h);
    }
    if (k_.device) detail::AudioRelease(detail::kAudioKit);
    k_ = Kit{};
}

void detail::ResetSoundKit() { dsQuit(); }

}  // namespace plat
