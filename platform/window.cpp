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
#include <sys/stat.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    PresentPath path = PresentPath::Surface;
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

// Without a render node there is no GPU to reach, and starting OpenGL would
// only start a software rasteriser: dozens of megabytes and threads for one
// quad a frame.
bool HasRenderNode() {
    struct stat st;
    for (int i = 128; i < 136; i++) {
        const std::string node = "/dev/dri/renderD" + std::to_string(i);
        if (stat(node.c_str(), &st) == 0) return true;
    }
    return false;
}

// OpenGL names its rasteriser; these run on the CPU.
bool SoftwareGl(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0) return true;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned kGlRenderer = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return true;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
        if (strcasestr(name, soft)) return true;
    return false;
}

// ZEPHRANE_PRESENT=surface or =accelerated forces a path; otherwise the
// accelerated renderer is kept only where it runs on a real GPU.
bool OpenPresentPath() {
    const char* forced = std::getenv("ZEPHRANE_PRESENT");
    bool tryGpu = HasRenderNode();
    if (forced && *forced) {
        if (strcasecmp(forced, "surface") == 0) {
            tryGpu = false;
        } else if (strcasecmp(forced, "accelerated") == 0) {
            tryGpu = true;
        } else {
            detail::WarnOnce("present", std::string("ZEPHRANE_PRESENT=") + forced +
                                            " is neither surface nor accelerated: choosing the path as usual");
            forced = nullptr;
        }
    }
    const bool force = forced && *forced;
    if (tryGpu) {
        w_.renderer = SDL_CreateRenderer(w_.window, -1, SDL_RENDERER_ACCELERATED);
        if (w_.renderer && (force || !SoftwareGl(w_.renderer))) {
            w_.path = PresentPath::Accelerated;
            return true;
        }
        if (w_.renderer) SDL_DestroyRenderer(w_.renderer);
        w_.renderer = nullptr;
    }
    // The window surface, kept in memory by the video driver (shared memory
    // with X): SDL must not put a renderer of its own behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(w_.window)) {
        w_.path = PresentPath::Surface;
        return true;
    }
    std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
    return false;
}

uint32_t SwapRedBlue(uint32_t p) { return (p & 0x00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu); }

// One row of our 0x00BBGGRR pixels into a 0x00RRGGBB surface. The surface
// is shared with the X server, which has just read it: streaming stores
// write it without first fetching every line back from the server's cache.
void SwapRedBlue(uint32_t* __restrict d, const Color* __restrict s, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i < n && reinterpret_cast<uintptr_t>(d + i) % 16 != 0; i++) d[i] = SwapRedBlue(s[i]);
    const __m128i green = _mm_set1_epi32(0x00FF00), low = _mm_set1_epi32(0xFF);
    for (; i + 4 <= n; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i r = _mm_slli_epi32(_mm_and_si128(p, low), 16);
        const __m128i b = _mm_and_si128(_mm_srli_epi32(p, 16), low);
        _mm_stream_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_and_si128(p, green), _mm_or_si128(r, b)));
    }
#endif
    for (; i < n; i++) d[i] = SwapRedBlue(s[i]);
}

enum class RowCopy { Same, Swap, Convert };

void CopyRow(RowCopy how, uint32_t format, void* d, const Color* s, int n) {
    switch (how) {
        case RowCopy::Same: std::memcpy(d, s, static_cast<size_t>(n) * sizeof(Color)); break;
        case RowCopy::Swap: SwapRedBlue(static_cast<uint32_t*>(d), s, n); break;
        case RowCopy::Convert:
            SDL_ConvertPixels(n, 1, SDL_PIXELFORMAT_XBGR8888, s, n * 4, format, d, n * SDL_BYTESPERPIXEL(format));
            break;
    }
}

// Composes the back buffer and the overlay into `dst` (pitch in bytes),
// which is at most as large as the back buffer.
void Compose(void* dst, int pitch, int width, int height, uint32_t format, const Surface* overlay) {
    const Surface& b = w_.back;
    RowCopy how = RowCopy::Convert;
    if (format == SDL_PIXELFORMAT_XBGR8888 || format == SDL_PIXELFORMAT_ABGR8888) how = RowCopy::Same;
    if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) how = RowCopy::Swap;
    const int bpp = SDL_BYTESPERPIXEL(format);
    const int ow = overlay ? std::min(overlay->width, width) : 0;
    const int oh = overlay ? std::min(overlay->height, height) : 0;
    for (int y = 0; y < height; y++) {
        auto* d = static_cast<uint8_t*>(dst) + static_cast<size_t>(y) * pitch;
        const Color* row = b.Row(y);
        if (y < oh) {
            CopyRow(how, format, d, overlay->Row(y), ow);
            CopyRow(how, format, d + static_cast<size_t>(ow) * bpp, row + ow, width - ow);
        } else {
            CopyRow(how, format, d, row, width);
        }
    }
}

void PresentAccelerated(const Surface* overlay) {
    const Surface& b = w_.back;
    if (!w_.texture || w_.textureW != b.width || w_.textureH != b.height) {
        DestroyTexture();
        // The texture holds our pixels as they are: no conversion anywhere.
        w_.texture = SDL_CreateTexture(w_.renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, b.width,
                                       b.height);
        if (!w_.texture) return;
        w_.textureW = b.width;
        w_.textureH = b.height;
    }
    void* raw = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(w_.texture, nullptr, &raw, &pitch) != 0) return;
    Compose(raw, pitch, b.width, b.height, SDL_PIXELFORMAT_XBGR8888, overlay);
    SDL_UnlockTexture(w_.texture);
    // The copy covers the whole target, so nothing is cleared first.
    SDL_RenderCopy(w_.renderer, w_.texture, nullptr, nullptr);
    SDL_RenderPresent(w_.renderer);
}

void PresentSurface(const Surface* overlay) {
    SDL_Surface* s = SDL_GetWindowSurface(w_.window);  // made anew after a resize
    if (!s) return;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    // Until the window has taken the size of the back buffer (a moment after
    // maximising), the part they share is shown and the rest is black.
    const int width = std::min(s->w, w_.back.width), height = std::min(s->h, w_.back.height);
    Compose(s->pixels, s->pitch, width, height, s->format->format, overlay);
#if defined(__SSE2__)
    _mm_sfence();  // the streamed rows are in memory before X reads them
#endif
    const int bpp = s->format->BytesPerPixel;
    for (int y = 0; y < s->h; y++) {
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        const int from = y < height ? width : 0;
        if (from < s->w) std::memset(row + static_cast<size_t>(from) * bpp, 0, static_cast<size_t>(s->w - from) * bpp);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    SDL_UpdateWindowSurface(w_.window);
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
        if (!OpenPresentPath()) {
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
    if (w_.back.width <= 0 || w_.back.height <= 0) return;
    if (w_.path == PresentPath::Accelerated)
        PresentAccelerated(overlay);
    else
        PresentSurface(overlay);
}

PresentPath WindowPresentPath() { return w_.path; }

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
