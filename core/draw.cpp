// Drawing in twips with the window's pen, on the back buffer.
#include "platform/window.h"
#include "core/draw.h"
#include "core/draw.h"
#include "core/game_state.h"

namespace {
// Converts twips to pixels at 15 to 1 and passes shapes to the platform layer with the pen held in
// g. Width and mode are read at each call, so a caller must set them before drawing. LineTw is
// LineTwOn aimed at the back buffer.
plat::PenMode Mode() { return g.drawMode == 5 ? plat::PenMode::MaskPenNotDst : plat::PenMode::Copy; }
// A pen width of 0, as after a reset, still draws one pixel wide.
int Width() { return g.drawWidth < 1 ? 1 : g.drawWidth; }
constexpr float kTw = 15.0f;
}  // namespace

void LineTwOn(plat::Surface& s, float x1, float y1, float x2, float y2, int32_t color) {
    plat::DrawLine(s, x1 / kTw, y1 / kTw, x2 / kTw, y2 / kTw, Width(), static_cast<plat::Color>(color), Mode());
}

void LineTw(float x1, float y1, float x2, float y2, int32_t color) {
    LineTwOn(plat::BackBuffer(), x1, y1, x2, y2, color);
}

void BoxTw(float x1, float y1, float x2, float y2, int32_t color) {
    plat::FillBox(plat::BackBuffer(), x1 / kTw, y1 / kTw, x2 / kTw, y2 / kTw, Width(),
                  static_cast<plat::Color>(color), Mode());
}

void CircleTw(float cx, float cy, float r, int32_t color) {
    plat::DrawCircle(plat::BackBuffer(), cx / kTw, cy / kTw, r / kTw, Width(), static_cast<plat::Color>(color),
                     Mode());
}

void PointTw(float x, float y, int32_t color) {
    // The cast cuts the fraction off, so 44 twips land on pixel 2. Points ignore both pen width
    // and mode.
    plat::SetPixel(plat::BackBuffer(), static_cast<int>(x / kTw), static_cast<int>(y / kTw),
                   static_cast<plat::Color>(color));
}
