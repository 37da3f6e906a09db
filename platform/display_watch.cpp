// The connection to the X display. When the server goes away, Xlib calls
// its fatal-error handler, whose default ends the program on the spot; the
// game's own handler runs first so that the game still ends the clean way.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/internal.h"
#include "platform/system.h"

namespace plat {

namespace {

void (*g_lostHandler)() = nullptr;
bool g_lost = false;

// Xlib's handler type, with its display left opaque.
using IoErrorHandler = int (*)(void*);

int OnLostDisplay(void*) {
    // A call to the display made by the handler comes straight back here.
    if (!g_lost) {
        g_lost = true;
        std::fprintf(stderr, "%s: lost the connection to the display\n", ProgramName().c_str());
        if (g_lostHandler) g_lostHandler();
    }
    std::_Exit(1);
}

}  // namespace

void SetDisplayLostHandler(void (*handler)()) { g_lostHandler = handler; }

void detail::WatchDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return;
    if (void* set = dlsym(x11, "XSetIOErrorHandler"))
        reinterpret_cast<IoErrorHandler (*)(IoErrorHandler)>(set)(OnLostDisplay);
    dlclose(x11);  // SDL keeps the library loaded
}

}  // namespace plat
