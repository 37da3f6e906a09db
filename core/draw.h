// Drawing in twips with the window's pen (g.drawWidth, g.drawMode) on the
// back buffer, or on any surface.
#pragma once
#include <cstdint>

#include "platform/surface.h"

void LineTw(float x1, float y1, float x2, float y2, int32_t color);
void BoxTw(float x1, float y1, float x2, float y2, int32_t color);
void CircleTw(float cx, float cy, float r, int32_t color);
void PointTw(float x, float y, int32_t color);
void LineTwOn(plat::Surface& s, float x1, float y1, float x2, float y2, int32_t color);
