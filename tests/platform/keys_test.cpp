// SDL key codes and modifier states as the Windows codes the game expects.
#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include "platform/keys.h"

// Checks the two translations from SDL input to Windows-style codes: one key at a time to a
// virtual key code, and a set of modifier flags to a shift state. Left and right variants of a key
// share one code, as do Return and keypad Enter, and a key without a counterpart gives 0.
TEST(KeysTest, SdlKeysMapToVirtualKeyCodes) {
    const struct {
        SDL_Keycode sdl;
        int16_t vk;
    } cases[] = {
        {SDLK_a, 65},      {SDLK_m, 77},         {SDLK_z, 90},        {SDLK_0, 48},        {SDLK_9, 57},
        {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},  {SDLK_ESCAPE, 27},   {SDLK_SPACE, 32},    {SDLK_PAGEUP, 33},
        {SDLK_PAGEDOWN, 34}, {SDLK_END, 35},     {SDLK_HOME, 36},     {SDLK_LEFT, 37},     {SDLK_UP, 38},
        {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},      {SDLK_F1, 112},      {SDLK_F12, 123},     {SDLK_LSHIFT, 16},
        {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17},     {SDLK_RCTRL, 17},    {SDLK_LALT, 18},     {SDLK_RALT, 18},
        {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},      {SDLK_INSERT, 45},   {SDLK_DELETE, 46},   {SDLK_KP_0, 96},
        {SDLK_KP_9, 105},  {SDLK_KP_PLUS, 107},  {SDLK_KP_MINUS, 109}, {SDLK_COMMA, 188},  {SDLK_PERIOD, 190},
        {SDLK_MINUS, 189}, {SDLK_PAUSE, 19},     {SDLK_UNKNOWN, 0},   {SDLK_AUDIOPLAY, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.vk, plat::VirtualKeyFromSdl(c.sdl)) << SDL_GetKeyName(c.sdl);
}

// The state is a sum of 1 for Shift, 2 for Ctrl and 4 for Alt, whichever side is held, so all
// three give 7. Num Lock and Caps Lock add nothing.
TEST(KeysTest, ModifiersBecomeTheShiftState) {
    const struct {
        uint16_t mod;
        int16_t shift;
    } cases[] = {
        {KMOD_NONE, 0}, {KMOD_LSHIFT, 1}, {KMOD_RSHIFT, 1}, {KMOD_LCTRL, 2}, {KMOD_RALT, 4},
        {KMOD_LSHIFT | KMOD_RCTRL | KMOD_LALT, 7}, {KMOD_NUM | KMOD_CAPS, 0}, {KMOD_CAPS | KMOD_LALT, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shift, plat::ShiftFromSdl(c.mod)) << c.mod;
}
