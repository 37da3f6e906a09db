// The millisecond clock of frame pacing.
#pragma once
#include <cstdint>

namespace plat {

// 32-bit milliseconds since an uptime-like origin; wraps after ~49.7 days.
uint32_t TimeGetTime();

// True when `now` has reached or passed `deadline`, correct across the
// 32-bit wrap as long as the two lie within 2^31 ms of each other.
inline bool TimeReached(uint32_t now, uint32_t deadline) {
    return static_cast<int32_t>(now - deadline) >= 0;
}

// Suspends the caller; on the headless host it advances the virtual clock.
void Sleep(uint32_t ms);

// Wall-clock seconds (date and time, one-second resolution); on the
// headless host it follows the virtual clock.
int64_t ClockSecond();

}  // namespace plat
