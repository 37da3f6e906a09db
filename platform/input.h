// The pointer position, read by the game every frame.
#pragma once
#include <cstdint>

namespace plat {

// Pointer position in screen (desktop) pixels.
void GetCursorPos(int32_t& x, int32_t& y);

}  // namespace plat
