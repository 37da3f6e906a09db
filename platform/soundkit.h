// The sound kit: short effects played from memory, one channel per handle.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

// Opens the sound device. A second call while it is open is allowed.
// No device: every later call quietly does nothing (one line on stderr).
void dsInit(void* window);
// Creates a buffer from the whole bytes of a RIFF WAVE file; 0 on failure.
int32_t dsCreateRes(const uint8_t* bytes, size_t size, int32_t voices);
// Plays the effect once from its start; replaying a sounding handle
// restarts it; different handles overlap; handle 0 does nothing.
void dsPlay(int32_t& handle);
// Releases the buffer and sets the handle to 0.
void dsFree(int32_t& handle);
// Releases the device.
void dsQuit();

}  // namespace plat
