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
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetGlobalMouseState(&gx, &gy);
    x = gx;
    y = gy;
}

}  // namespace plat
