// Chooses the host behind the window, input, timer and audio facilities:
// the SDL host for the programs, the headless host for tests.
#pragma once
#include <cstdint>
#include <vector>

namespace plat {

enum class Host { Sdl, Headless };

// Starts the facilities on the chosen host. The SDL host's display is
// opened by WindowCreate; audio is opened by dsInit and the music
// commands, and is silent (one line on stderr) where it cannot open.
void PlatformInit(Host host);
void PlatformQuit();
Host CurrentHost();

// --- Headless host: the test feeds what a user would do. ---
// Virtual clock (milliseconds); Sleep advances it.
void HeadlessSetClock(uint32_t ms);
void HeadlessAdvanceClock(uint32_t ms);
// Pointer position in screen pixels.
void HeadlessSetCursor(int32_t x, int32_t y);
// Events queued for the next PumpMessages.
void HeadlessKeyDown(int16_t keyCode, int16_t shift);
void HeadlessKeyUp(int16_t keyCode, int16_t shift);
void HeadlessMouseDown(int16_t button, int16_t shift);
void HeadlessClose();
// Desktop size in pixels (default 1280 x 1024).
void HeadlessSetScreenSize(int32_t widthPx, int32_t heightPx);
// The tune that is sounding plays to its end (its status becomes "stopped").
void HeadlessFinishMusic();

// Effects played through the sound kit since the last clear: each entry is
// the handle played. Kept on both hosts, for tests.
const std::vector<int32_t>& SoundPlayLog();
void ClearSoundPlayLog();

}  // namespace plat
