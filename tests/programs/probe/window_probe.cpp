// A small program on the SDL host for the program tests: it presents a known
// picture (red left half, blue right half, a band of mixed colours along the
// bottom, a green overlay at the top left), says which present path it got,
// and prints every event the message pump delivers and every pointer
// position it reads, one line each, until the window is closed.
#include <cstdio>
#include <stdexcept>

#include "platform/host.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {

struct Closed {};

void Say(const char* fmt, int a = 0, int b = 0) {
    std::printf(fmt, a, b);
    std::printf("\n");
    std::fflush(stdout);
}

void KeyDown(int16_t k, int16_t s) { Say("down %d %d", k, s); }
void KeyUp(int16_t k, int16_t s) { Say("up %d %d", k, s); }
void Mouse(int16_t b, int16_t s, float, float) { Say("mouse %d %d", b, s); }
void Resize() { Say("resize %d %d", plat::WindowWidth() / 15, plat::WindowHeight() / 15); }
// The game ends from inside its close handler by throwing; so does this.
void Close() { throw Closed{}; }

}  // namespace

int main() {
    plat::PlatformInit(plat::Host::Sdl);
    if (!plat::WindowCreate(320, 240)) return 2;
    plat::WindowHandlers h;
    h.keyDown = KeyDown;
    h.keyUp = KeyUp;
    h.mouseDown = Mouse;
    h.resize = Resize;
    h.close = Close;
    plat::WindowSetHandlers(h);
    plat::WindowSetCaption("window probe");
    plat::WindowHidePointer(true);
    plat::WindowShow();
    plat::Surface& back = plat::BackBuffer();
    plat::FillBox(back, 0, 0, 159, 239, 1, 0x0000FF);
    plat::FillBox(back, 160, 0, 319, 239, 1, 0xFF0000);
    for (int y = 210; y < 240; y++)
        for (int x = 0; x < 320; x++)
            back.Row(y)[x] = static_cast<plat::Color>((x * 13 + y * 7) & 0xFF) |
                             static_cast<plat::Color>((x * 5) & 0xFF) << 8 |
                             static_cast<plat::Color>((y * 29 + x) & 0xFF) << 16;
    Say(plat::WindowPresentPath() == plat::PresentPath::Surface ? "path surface" : "path accelerated");
    plat::Surface overlay;
    overlay.Resize(40, 30);
    overlay.Clear(0x00FF00);
    int code = 0;
    int32_t lastX = -1, lastY = -1;
    try {
        const uint32_t end = plat::TimeGetTime() + 60000;
        while (!plat::TimeReached(plat::TimeGetTime(), end)) {
            plat::PumpMessages();
            plat::WindowPresent(&overlay);
            int32_t x, y;
            plat::GetCursorPos(x, y);
            if (x != lastX || y != lastY) Say("cursor %d %d", x, y);
            lastX = x;
            lastY = y;
            plat::Sleep(10);
        }
        code = 3;  // never closed
    } catch (const Closed&) {
        Say("closed");
    }
    plat::PlatformQuit();
    return code;
}
