// The game window on both hosts. The window's size and state are kept here
// and changed synchronously, so the resize handler sees the new size before
// the call that changed it returns; the SDL host then follows with its real
// window. Handlers run only from PumpMessages, WindowShow, WindowMove and
// WindowSetMaximized, never from inside an SDL callback, so they may throw.
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/input.h"
#include "platform/internal.h"
#include "platform/keys.h"
#include "platform/system.h"

namespace plat {

namespace {

struct WindowState {
    bool created = false, visible = false, maximized = false, pointerHidden = false;
    int left = 0, top = 0, width = 0, height = 0;  // the normal (restored) client rectangle, pixels
    std::string caption;
    WindowHandlers handlers;
    Surface back;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureW = 0, textureH = 0;
};

WindowState w_;

bool OnSdl() { return !detail::Headless() && w_.window; }

int PxFromTwips(int32_t tw) { return static_cast<int>(std::lround(tw / static_cast<double>(kTwipsPerPixel))); }

void ScreenPx(int& sw, int& sh) {
    if (detail::Headless()) {
        sw = detail::HeadlessScreenWidthPx();
        sh = detail::HeadlessScreenHeightPx();
        return;
    }
    sw = sh = 0;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_DisplayMode mode;
    const int display = w_.window ? std::max(SDL_GetWindowDisplayIndex(w_.window), 0) : 0;
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        sw = mode.w;
        sh = mode.h;
    }
}

void ClientSize(int& cw, int& ch) {
    if (w_.maximized) {
        ScreenPx(cw, ch);
    } else {
        cw = w_.width;
        ch = w_.height;
    }
}

// Brings the back buffer to the client size and tells the game.
void SizeChanged() {
    int cw, ch;
    ClientSize(cw, ch);
    if (w_.back.width != cw || w_.back.height != ch) w_.back.Resize(cw, ch);
    if (w_.handlers.resize) w_.handlers.resize();
}

// Without a display SDL falls back to drivers that show nothing; those count
// only when asked for by name.
bool RealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && strcasecmp(asked, driver) == 0;
}

void DestroyTexture() {
    if (w_.texture) SDL_DestroyTexture(w_.texture);
    w_.texture = nullptr;
    w_.textureW = w_.textureH = 0;
}

}  // namespace

bool WindowCreate(int widthPx, int heightPx) {
    WindowDestroy();
    widthPx = std::clamp(widthPx, 1, 16384);
    heightPx = std::clamp(heightPx, 1, 16384);
    if (detail::Headless()) {
        w_.left = (detail::HeadlessScreenWidthPx() - widthPx) / 2;
        w_.top = (detail::HeadlessScreenHeightPx() - heightPx) / 2;
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "cannot open the display: %s\n", SDL_GetError());
            return false;
        }
        if (!RealDisplay()) {
            const char* x = std::getenv("DISPLAY");
            std::fprintf(stderr, "no display to open the window on (DISPLAY %s%s, and no Wayland display)\n",
                         x ? x : "not set", x ? " cannot be opened" : "");
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        w_.window = SDL_CreateWindow(w_.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx,
                                     heightPx, SDL_WINDOW_HIDDEN);
        if (!w_.window) {
            std::fprintf(stderr, "cannot create the window: %s\n", SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        w_.renderer = SDL_CreateRenderer(w_.window, -1, 0);
        if (!w_.renderer) w_.renderer = SDL_CreateRenderer(w_.window, -1, SDL_RENDERER_SOFTWARE);
        if (!w_.renderer) {
            std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
            SDL_DestroyWindow(w_.window);
            w_.window = nullptr;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        SDL_StopTextInput();
        detail::WatchDisplay();
        SDL_GetWindowPosition(w_.window, &w_.left, &w_.top);
        if (w_.pointerHidden) SDL_ShowCursor(SDL_DISABLE);
    }
    w_.created = true;
    w_.visible = false;
    w_.maximized = false;
    w_.width = widthPx;
    w_.height = heightPx;
    w_.back.Resize(widthPx, heightPx);
    return true;
}

void WindowDestroy() {
    DestroyTexture();
    if (w_.renderer) SDL_DestroyRenderer(w_.renderer);
    if (w_.window) SDL_DestroyWindow(w_.window);
    const bool hadSdl = w_.window != nullptr;
    w_.renderer = nullptr;
    w_.window = nullptr;
    if (hadSdl) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    w_.created = w_.visible = w_.maximized = false;
    w_.back.Resize(0, 0);
}

void detail::ResetWindow() {
    WindowDestroy();
    w_ = WindowState{};
}

void WindowSetHandlers(const WindowHandlers& h) { w_.handlers = h; }

void WindowSetCaption(const std::string& caption) {
    w_.caption = caption;
    if (OnSdl()) SDL_SetWindowTitle(w_.window, caption.c_str());
}

const std::string& WindowCaption() { return w_.caption; }

void WindowShow() {
    if (!w_.created) return;
    w_.visible = true;
    if (OnSdl()) {
        SDL_ShowWindow(w_.window);
        SDL_RaiseWindow(w_.window);
    }
    SizeChanged();
}

bool WindowVisible() { return w_.visible; }

int32_t WindowLeft() {
    if (w_.maximized) return 0;
    if (OnSdl()) SDL_GetWindowPosition(w_.window, &w_.left, &w_.top);
    return w_.left * kTwipsPerPixel;
}

int32_t WindowTop() {
    if (w_.maximized) return 0;
    if (OnSdl()) SDL_GetWindowPosition(w_.window, &w_.left, &w_.top);
    return w_.top * kTwipsPerPixel;
}

int32_t WindowWidth() {
    int cw, ch;
    ClientSize(cw, ch);
    return cw * kTwipsPerPixel;
}

int32_t WindowHeight() {
    int cw, ch;
    ClientSize(cw, ch);
    return ch * kTwipsPerPixel;
}

void WindowMove(int32_t leftTw, int32_t topTw, int32_t widthTw, int32_t heightTw) {
    if (!w_.created) return;
    const int nw = std::clamp(PxFromTwips(widthTw), 1, 16384), nh = std::clamp(PxFromTwips(heightTw), 1, 16384);
    const bool sized = nw != w_.width || nh != w_.height;
    w_.left = PxFromTwips(leftTw);
    w_.top = PxFromTwips(topTw);
    w_.width = nw;
    w_.height = nh;
    // A maximised window keeps its size; the rectangle is where it restores to.
    if (OnSdl() && !w_.maximized) {
        SDL_SetWindowSize(w_.window, nw, nh);
        SDL_SetWindowPosition(w_.window, w_.left, w_.top);
    }
    if (sized && !w_.maximized) SizeChanged();
}

int32_t ScreenWidth() {
    int sw, sh;
    ScreenPx(sw, sh);
    return sw * kTwipsPerPixel;
}

int32_t ScreenHeight() {
    int sw, sh;
    ScreenPx(sw, sh);
    return sh * kTwipsPerPixel;
}

bool WindowMaximized() { return w_.maximized; }

void WindowSetMaximized(bool on) {
    if (!w_.created || on == w_.maximized) return;
    w_.maximized = on;
    if (OnSdl()) {
        SDL_SetWindowFullscreen(w_.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!on) {
            SDL_SetWindowSize(w_.window, w_.width, w_.height);
            SDL_SetWindowPosition(w_.window, w_.left, w_.top);
        }
    }
    SizeChanged();
}

void WindowHidePointer(bool hidden) {
    w_.pointerHidden = hidden;
    if (!detail::Headless() && SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
}

bool WindowPointerHidden() { return w_.pointerHidden; }

Surface& BackBuffer() { return w_.back; }

void WindowPresent(const Surface* overlay) {
    if (!OnSdl()) return;
    const Surface& b = w_.back;
    if (b.width <= 0 || b.height <= 0) return;
    if (!w_.texture || w_.textureW != b.width || w_.textureH != b.height) {
        DestroyTexture();
        w_.texture = SDL_CreateTexture(w_.renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, b.width,
                                       b.height);
        if (!w_.texture) return;
        w_.textureW = b.width;
        w_.textureH = b.height;
    }
    void* raw = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(w_.texture, nullptr, &raw, &pitch) != 0) return;
    const int ow = overlay ? std::min(overlay->width, b.width) : 0;
    const int oh = overlay ? std::min(overlay->height, b.height) : 0;
    for (int y = 0; y < b.height; y++) {
        auto* d = reinterpret_cast<Color*>(static_cast<uint8_t*>(raw) + static_cast<size_t>(y) * pitch);
        const Color* row = b.Row(y);
        if (y < oh) {
            std::memcpy(d, overlay->Row(y), static_cast<size_t>(ow) * sizeof(Color));
            std::memcpy(d + ow, row + ow, static_cast<size_t>(b.width - ow) * sizeof(Color));
        } else {
            std::memcpy(d, row, static_cast<size_t>(b.width) * sizeof(Color));
        }
    }
    SDL_UnlockTexture(w_.texture);
    SDL_RenderClear(w_.renderer);
    SDL_RenderCopy(w_.renderer, w_.texture, nullptr, nullptr);
    SDL_RenderPresent(w_.renderer);
}

namespace {

void Deliver(const detail::FedEvent& e, float x, float y) {
    const WindowHandlers& h = w_.handlers;
    switch (e.kind) {
        case detail::EventKind::KeyDown:
            if (h.keyDown) h.keyDown(e.code, e.shift);
            break;
        case detail::EventKind::KeyUp:
            if (h.keyUp) h.keyUp(e.code, e.shift);
            break;
        case detail::EventKind::MouseDown:
            if (h.mouseDown) h.mouseDown(e.code, e.shift, x, y);
            break;
        case detail::EventKind::Close:
            if (h.close) h.close();
            break;
    }
}

int16_t ButtonFromSdl(uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

void PumpSdl() {
    SDL_Event ev;
    // One event is taken and handled at a time: a handler that throws leaves
    // the rest queued in SDL.
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const int16_t vk = VirtualKeyFromSdl(ev.key.keysym.sym);
                if (vk == 0) break;
                const detail::EventKind kind =
                    ev.type == SDL_KEYDOWN ? detail::EventKind::KeyDown : detail::EventKind::KeyUp;
                Deliver({kind, vk, ShiftFromSdl(ev.key.keysym.mod)}, 0, 0);
                break;
            }
            case SDL_MOUSEBUTTONDOWN: {
                const int16_t b = ButtonFromSdl(ev.button.button);
                if (b == 0) break;
                Deliver({detail::EventKind::MouseDown, b, ShiftFromSdl(static_cast<uint16_t>(SDL_GetModState()))},
                        static_cast<float>(ev.button.x * kTwipsPerPixel),
                        static_cast<float>(ev.button.y * kTwipsPerPixel));
                break;
            }
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED && w_.handlers.paint) w_.handlers.paint();
                break;
            case SDL_QUIT:
                Deliver({detail::EventKind::Close, 0, 0}, 0, 0);
                break;
            default:
                break;
        }
    }
}

}  // namespace

void PumpMessages() {
    // An end signal closes the window as the user would.
    if (TakeEndSignal()) Deliver({detail::EventKind::Close, 0, 0}, 0, 0);
    if (!detail::Headless()) {
        if (SDL_WasInit(SDL_INIT_VIDEO)) PumpSdl();
        return;
    }
    detail::FedEvent e;
    while (detail::NextFedEvent(e)) {
        int32_t cx, cy;
        GetCursorPos(cx, cy);
        Deliver(e, static_cast<float>((cx - w_.left) * kTwipsPerPixel), static_cast<float>((cy - w_.top) * kTwipsPerPixel));
    }
}

}  // namespace plat
