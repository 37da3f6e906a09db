// Shared by the platform's own files: the headless host's fed input, the
// audio device that the sound kit and the music commands share, and the
// resets that PlatformInit and PlatformQuit run.
#pragma once
#include <cstdint>
#include <string>

#include "platform/host.h"

namespace plat::detail {

Host ActiveHost();
bool Headless();

// --- headless host ---
uint64_t HeadlessClock();  // virtual milliseconds, 64-bit
void HeadlessSleep(uint32_t ms);
void HeadlessCursor(int32_t& x, int32_t& y);
int32_t HeadlessScreenWidthPx();
int32_t HeadlessScreenHeightPx();

enum class EventKind { KeyDown, KeyUp, MouseDown, Close };
struct FedEvent {
    EventKind kind;
    int16_t code;
    int16_t shift;
};
// Takes the oldest fed event; false when none is left.
bool NextFedEvent(FedEvent& e);

// --- the audio device (SDL host) ---
// The sound kit and the music commands each hold the device while they need
// it; it closes when neither does. False when no device can be opened (one
// line on stderr, once).
enum AudioUser : unsigned { kAudioKit = 1, kAudioMusic = 2 };
bool AudioAcquire(AudioUser user);
void AudioRelease(AudioUser user);

// Levels in the mixer. Sounds are summed in float, at kMixHeadroom of their
// level, and the limiter after the sum (platform/mixdown.h) raises the sum
// back; the tune sits under the effects.
constexpr float kMixHeadroom = 0.5f;
constexpr float kMusicLevel = 0.5f;
constexpr float kEffectLevel = 0.7f;
// Frames mixed since the device opened (read from any thread), and their rate.
uint64_t MixedFrames();
int MixRate();

// Prints the line once per process for each distinct key.
void WarnOnce(const std::string& key, const std::string& line);

// Hands a lost display connection to the handler set by
// SetDisplayLostHandler (SDL host, X11 only).
void WatchDisplay();

// --- resets ---
void ResetWindow();
void ResetSoundKit();
void ResetMusic();
void RecordPlay(int32_t handle);

}  // namespace plat::detail
