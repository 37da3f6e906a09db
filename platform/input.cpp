// The pointer in desktop pixels.
#include "platform/input.h"

#include <SDL.h>

#include "platform/internal.h"

namespace plat {

void GetCursorPos(int32_t& x, int32_t& y) {
    if (detail::Headless()) {
        detail::HeadlessCursor(x, y);
        return;
    }
    int gx = 0, gy = 0;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        x = y = 0;
        return;
    }
    // Over our window the pointer's place comes from the window's own motion
    // events, which every X server sends; SDL's global state is refreshed
    // only by raw input events, which warped or synthetic pointers lack.
    if (SDL_Window* w = SDL_GetMouseFocus()) {
        int wx = 0, wy = 0;
        SDL_GetMouseState(&gx, &gy);
        SDL_GetWindowPosition(w, &wx, &wy);
        x = wx + gx;
        y = wy + gy;
        return;
    }
    SDL_GetGlobalMouseState(&gx, &gy);
    x = gx;
    y = gy;
}

}  // namespace plat
