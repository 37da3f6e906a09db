// The choice of host, and the headless host's fed input and virtual clock.
#include "platform/host.h"

#include <SDL.h>

#include <cstdio>
#include <deque>
#include <set>

#include "platform/internal.h"
#include "platform/mci.h"
#include "platform/soundkit.h"
#include "platform/text.h"
#include "platform/window.h"

namespace plat {

namespace {

// Starts past 2^31 and wraps after about five virtual minutes, so that any
// clock comparison that is not wrap-safe shows up in tests.
constexpr uint64_t kHeadlessClockStart = 4000000000u;

// PlatformInit puts a fresh one in place of the old, so a clock, cursor, screen size or event set
// before that call is lost.
struct HeadlessState {
    // The count itself is 64 bits wide and runs on; only a 32-bit reading of it wraps, 294,967,296
    // ms after the start (4,000,000,000 + 294,967,296 = 2^32).
    uint64_t clock = kHeadlessClockStart;
    int32_t cursorX = 0, cursorY = 0;
    int32_t screenW = 1280, screenH = 1024;
    std::deque<detail::FedEvent> events;
};

// Headless until PlatformInit says otherwise, so the PlatformQuit inside the first PlatformInit
// does not call SDL_Quit.
Host g_host = Host::Headless;
HeadlessState g_headless;
std::vector<int32_t> g_playLog;

}  // namespace

namespace detail {

Host ActiveHost() { return g_host; }
bool Headless() { return g_host == Host::Headless; }

uint64_t HeadlessClock() { return g_headless.clock; }
// Returns at once: sleeping only moves the virtual time on, so a waiting loop costs a test no real
// time.
void HeadlessSleep(uint32_t ms) { g_headless.clock += ms; }
void HeadlessCursor(int32_t& x, int32_t& y) {
    x = g_headless.cursorX;
    y = g_headless.cursorY;
}
int32_t HeadlessScreenWidthPx() { return g_headless.screenW; }
int32_t HeadlessScreenHeightPx() { return g_headless.screenH; }

bool NextFedEvent(FedEvent& e) {
    if (g_headless.events.empty()) return false;
    e = g_headless.events.front();
    g_headless.events.pop_front();
    return true;
}

// The keys seen outlive PlatformQuit, and a later line under a known key is dropped even when its
// text differs.
void WarnOnce(const std::string& key, const std::string& line) {
    static std::set<std::string> said;
    if (!said.insert(key).second) return;
    std::fprintf(stderr, "%s\n", line.c_str());
}

void RecordPlay(int32_t handle) {
    // The programs play for hours; keep the log from growing without end.
    constexpr size_t kKeep = 1u << 20;
    // At 2,097,152 entries the older half goes in one step, so the costly shift comes once per
    // 1,048,576 plays. Positions in the log change when it does.
    if (g_playLog.size() >= 2 * kKeep) g_playLog.erase(g_playLog.begin(), g_playLog.begin() + kKeep);
    g_playLog.push_back(handle);
}

}  // namespace detail

void PlatformInit(Host host) {
    // Must come before g_host changes: the teardown asks g_host which host was running, and would
    // otherwise skip SDL_Quit or call it for the wrong one.
    PlatformQuit();
    g_host = host;
    g_headless = HeadlessState{};
    g_playLog.clear();
    if (host == Host::Sdl) SDL_Init(0);
}

// SDL_Quit comes last, after the steps that release what was built on SDL. g_host keeps its value,
// so CurrentHost still names the host that was just shut down.
void PlatformQuit() {
    WindowDestroy();
    MciCloseAll();
    detail::ResetMusic();
    detail::ResetSoundKit();
    TextQuit();
    detail::ResetWindow();
    if (g_host == Host::Sdl) SDL_Quit();
}

Host CurrentHost() { return g_host; }

void HeadlessSetClock(uint32_t ms) { g_headless.clock = ms; }
void HeadlessAdvanceClock(uint32_t ms) { g_headless.clock += ms; }
void HeadlessSetCursor(int32_t x, int32_t y) {
    g_headless.cursorX = x;
    g_headless.cursorY = y;
}
void HeadlessKeyDown(int16_t keyCode, int16_t shift) {
    g_headless.events.push_back({detail::EventKind::KeyDown, keyCode, shift});
}
void HeadlessKeyUp(int16_t keyCode, int16_t shift) {
    g_headless.events.push_back({detail::EventKind::KeyUp, keyCode, shift});
}
void HeadlessMouseDown(int16_t button, int16_t shift) {
    g_headless.events.push_back({detail::EventKind::MouseDown, button, shift});
}
void HeadlessClose() { g_headless.events.push_back({detail::EventKind::Close, 0, 0}); }
void HeadlessSetScreenSize(int32_t widthPx, int32_t heightPx) {
    g_headless.screenW = widthPx;
    g_headless.screenH = heightPx;
}

// A reference to the live log: later plays, a clear or PlatformInit change what the caller sees.
const std::vector<int32_t>& SoundPlayLog() { return g_playLog; }
void ClearSoundPlayLog() { g_playLog.clear(); }

}  // namespace plat
