// Translation of SDL's key codes and modifier state to the Windows
// virtual-key codes and shift state (1 Shift, 2 Ctrl, 4 Alt) that the game's
// key handlers take. Plain integers, so the table can be tested without SDL.
#pragma once
#include <cstdint>

namespace plat {

// 0 for keys that have no virtual-key code.
int16_t VirtualKeyFromSdl(int32_t sdlKeycode);
int16_t ShiftFromSdl(uint16_t sdlKeymod);

}  // namespace plat
