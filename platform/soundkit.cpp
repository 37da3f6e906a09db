// The sound kit over SDL_mixer: each handle owns one buffer and two mixer
// channels (handle n plays on channels 2n - 2 and 2n - 1), so replaying a
// handle restarts it and different handles overlap. A restart starts the
// effect on the handle's other channel and fades the old sound out over a
// few milliseconds there: cutting it off mid-wave would click. The headless
// host hands out handles without a device, so tests can see what plays.
#include "platform/soundkit.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/internal.h"
#include "platform/mixdown.h"

namespace plat {

namespace {

constexpr double kFadeSeconds = 0.005;
constexpr int kFadedChannels = 128;  // two for each of the first 64 handles

struct Kit {
    bool started = false;  // dsInit was called
    bool device = false;   // SDL host: the mixer is open
    std::vector<Mix_Chunk*> chunks;
    std::vector<bool> used;
    std::vector<uint8_t> voice;  // per handle: which of its two channels plays
    int32_t fadeFrames[kFadedChannels] = {};  // per channel: frames of its fade done
};

Kit k_;

int Channels() { return static_cast<int>(2 * k_.used.size()); }

// Registered on the channel of a sound that was restarted; SDL_mixer drops
// it when that channel plays anew, halts or ends.
void FadeEffect(int, void* stream, int len, void* fade) {
    const auto frames = static_cast<size_t>(len) / (2 * sizeof(float));
    auto* done = static_cast<int32_t*>(fade);
    const auto length = static_cast<int32_t>(std::lround(kFadeSeconds * detail::MixRate()));
    *done = mix::FadeOut(static_cast<float*>(stream), frames, *done, length);
}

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
    if (k_.voice.size() < k_.used.size()) k_.voice.resize(k_.used.size(), 0);
    if (k_.device) {
        if (Mix_AllocateChannels(-1) < Channels()) Mix_AllocateChannels(Channels());
        const int volume = static_cast<int>(std::lround(MIX_MAX_VOLUME * detail::kMixHeadroom * detail::kEffectLevel));
        Mix_Volume(static_cast<int>(2 * slot), volume);
        Mix_Volume(static_cast<int>(2 * slot + 1), volume);
    }
    return static_cast<int32_t>(slot + 1);
}

void dsPlay(int32_t& handle) {
    if (!Valid(handle)) return;
    detail::RecordPlay(handle);
    Mix_Chunk* c = k_.chunks[handle - 1];
    if (!c) return;
    uint8_t& voice = k_.voice[handle - 1];
    const int old = 2 * (handle - 1) + voice;
    if (Mix_Playing(old) && old < static_cast<int>(std::size(k_.fadeFrames))) {
        k_.fadeFrames[old] = 0;
        Mix_RegisterEffect(old, FadeEffect, nullptr, &k_.fadeFrames[old]);
        voice ^= 1;
    }
    Mix_PlayChannel(2 * (handle - 1) + voice, c, 0);
}

void dsFree(int32_t& handle) {
    if (Valid(handle)) {
        if (Mix_Chunk* c = k_.chunks[handle - 1]) {
            Mix_HaltChannel(2 * (handle - 1));
            Mix_HaltChannel(2 * (handle - 1) + 1);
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
