// SDL key codes to Windows virtual-key codes.
#include "platform/keys.h"

#include <SDL.h>

namespace plat {

namespace {

// One key of the table below, which holds the keys that VirtualKeyFromSdl cannot work out by
// arithmetic.
struct KeyPair {
    SDL_Keycode sdl;
    int16_t vk;
};

// Left and right Shift, Ctrl and Alt share one code each, and keypad Enter shares 13 with Return,
// so a key handler cannot tell them apart. Keypad digits do differ from the top row: 5 is 101 here
// but 53 there.
const KeyPair kKeys[] = {
    {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},          {SDLK_CLEAR, 12},        {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},     {SDLK_LSHIFT, 16},      {SDLK_RSHIFT, 16},       {SDLK_LCTRL, 17},
    {SDLK_RCTRL, 17},        {SDLK_LALT, 18},        {SDLK_RALT, 18},         {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},     {SDLK_ESCAPE, 27},      {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},     {SDLK_END, 35},         {SDLK_HOME, 36},         {SDLK_LEFT, 37},
    {SDLK_UP, 38},           {SDLK_RIGHT, 39},       {SDLK_DOWN, 40},         {SDLK_SELECT, 41},
    {SDLK_EXECUTE, 43},      {SDLK_PRINTSCREEN, 44}, {SDLK_INSERT, 45},       {SDLK_DELETE, 46},
    {SDLK_HELP, 47},         {SDLK_LGUI, 91},        {SDLK_RGUI, 92},         {SDLK_APPLICATION, 93},
    {SDLK_SLEEP, 95},        {SDLK_KP_0, 96},        {SDLK_KP_1, 97},         {SDLK_KP_2, 98},
    {SDLK_KP_3, 99},         {SDLK_KP_4, 100},       {SDLK_KP_5, 101},        {SDLK_KP_6, 102},
    {SDLK_KP_7, 103},        {SDLK_KP_8, 104},       {SDLK_KP_9, 105},        {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},     {SDLK_KP_MINUS, 109},   {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},
    {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145}, {SDLK_SEMICOLON, 186},  {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},       {SDLK_MINUS, 189},      {SDLK_PERIOD, 190},      {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},   {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},  {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

}  // namespace

int16_t VirtualKeyFromSdl(int32_t key) {
    // SDL names letter keys by their lower-case character, Windows by the capital: SDLK_d gives 65
    // + 3 = 68, with or without Shift.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<int16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<int16_t>('0' + (key - SDLK_0));
    // Two ranges, because SDL's codes for F13 to F24 do not follow on from F12, while the Windows
    // codes run unbroken from 112 to 135. F5 gives 112 + 4 = 116.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<int16_t>(112 + (key - SDLK_F1));
    if (key >= SDLK_F13 && key <= SDLK_F24) return static_cast<int16_t>(124 + (key - SDLK_F13));
    for (const KeyPair& k : kKeys)
        if (k.sdl == key) return k.vk;
    return 0;
}

// Each KMOD mask covers the left and the right key, so either one sets the bit; left Shift with
// right Alt gives 1 + 4 = 5. Caps Lock and Num Lock leave the result unchanged.
int16_t ShiftFromSdl(uint16_t mod) {
    int16_t s = 0;
    if (mod & KMOD_SHIFT) s |= 1;
    if (mod & KMOD_CTRL) s |= 2;
    if (mod & KMOD_ALT) s |= 4;
    return s;
}

}  // namespace plat
