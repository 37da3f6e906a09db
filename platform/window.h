// The game window. Its client area plays the part of the whole outer window
// of the game: position and size are those of the client area, in twips
// (15 twips to a pixel).
#pragma once
#include <cstdint>
#include <string>
#include "platform/surface.h"

namespace plat {

constexpr int kTwipsPerPixel = 15;

// Handlers that the message pump calls. Key codes are Windows virtual-key
// codes; shift is 1 Shift + 2 Ctrl + 4 Alt. Mouse buttons: 1 left,
// 2 right, 4 middle. Any handler may be null.
struct WindowHandlers {
    void (*keyDown)(int16_t keyCode, int16_t shift) = nullptr;
    void (*keyUp)(int16_t keyCode, int16_t shift) = nullptr;
    void (*mouseDown)(int16_t button, int16_t shift, float x, float y) = nullptr;
    void (*resize)() = nullptr;  // size or state changed; runs at once
    void (*paint)() = nullptr;   // the window needs presenting again
    void (*close)() = nullptr;   // the user closed the window
};

// Creates the (hidden) window of the given client size in pixels, not
// resizable by the user. False when there is no display; the reason is
// printed to stderr.
bool WindowCreate(int widthPx, int heightPx);
void WindowDestroy();
void WindowSetHandlers(const WindowHandlers& h);
void WindowSetCaption(const std::string& caption);
const std::string& WindowCaption();

// Shows the window; the resize handler runs at once.
void WindowShow();
bool WindowVisible();

// Position and size in twips. Moving or sizing runs the resize handler
// when the size changes.
int32_t WindowLeft();
int32_t WindowTop();
int32_t WindowWidth();
int32_t WindowHeight();
void WindowMove(int32_t leftTw, int32_t topTw, int32_t widthTw, int32_t heightTw);

// Desktop size in twips.
int32_t ScreenWidth();
int32_t ScreenHeight();

// Maximised (desktop fullscreen) or normal. Changing it runs the resize
// handler at once.
bool WindowMaximized();
void WindowSetMaximized(bool on);

// Hides the pointer while it is over the window.
void WindowHidePointer(bool hidden);
bool WindowPointerHidden();

// The window's persistent image, always the client area's size; the game
// composes every frame here.
Surface& BackBuffer();

// Shows the back buffer, with `overlay` (the zoom picture) over it at the
// top-left corner when it is not null.
void WindowPresent(const Surface* overlay);

// How the SDL host shows the back buffer: through an accelerated renderer
// where a real GPU runs it, else by writing the window's own surface. The
// environment variable ZEPHRANE_PRESENT (surface, accelerated) forces one.
enum class PresentPath { Accelerated, Surface };
PresentPath WindowPresentPath();

// Delivers every pending window event to the handlers and returns.
void PumpMessages();

}  // namespace plat
