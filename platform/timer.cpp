// The millisecond clock: CLOCK_MONOTONIC on the SDL host (uptime-like, so it
// starts large and wraps like the system's), the virtual clock headless.
#include "platform/timer.h"

#include <ctime>

#include "platform/internal.h"

namespace plat {

namespace {
// The headless wall clock: a fixed date plus the virtual clock.
constexpr int64_t kHeadlessEpoch = 1700000000;
}  // namespace

uint32_t TimeGetTime() {
    if (detail::Headless()) return static_cast<uint32_t>(detail::HeadlessClock());
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void Sleep(uint32_t ms) {
    if (detail::Headless()) {
        detail::HeadlessSleep(ms);
        return;
    }
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0) {
    }
}

int64_t ClockSecond() {
    if (detail::Headless()) return kHeadlessEpoch + static_cast<int64_t>(detail::HeadlessClock() / 1000);
    return static_cast<int64_t>(std::time(nullptr));
}

}  // namespace plat
