// Mouse buttons, key release, painting, closing and the view's sizes.
#include "platform/window.h"
#include "core/pictures.h"
#include "shell/shell.h"
#include "core/game_state.h"

void Form1_MouseDown(int16_t button, int16_t shift, float, float) {
    if (button == 2) Form1_KeyDown(65, shift);  // A: weapon 2
    if (button == 1) Form1_KeyDown(90, shift);  // Z: weapon 1
}

void Form1_KeyUp(int16_t keyCode, int16_t) {
    // Either key of the pair stops its whole axis and leaves the other axis alone, so a diagonal
    // move becomes a straight one.
    if (keyCode == 37 || keyCode == 39) g.arrowSpeedX = 0;
    if (keyCode == 38 || keyCode == 40) g.arrowSpeedY = 0;
}

void Form1_Resize() {
    const float w = static_cast<float>(plat::WindowWidth());
    const float h = static_cast<float>(plat::WindowHeight());
    // Set first, because the zoom picture's size and the view offset are both worked out from it.
    g.clientHeight = h - 390;
    zoompic.Resize(static_cast<int>(w / 15), static_cast<int>(g.clientHeight / 15));
    // Centres a 4:3 picture across the window, in pixels of 15 twips: w 15000 and clientHeight
    // 9000 give (7500 - 6000) / 15 = 100.
    g.viewOffsetPx = (w / 2 - g.clientHeight / 3 * 4 / 2) / 15;
    if (ZoomedView()) {
        g.drawTarget = &zoompic;
        zoompicVisible = true;
    } else {
        g.drawTarget = &plat::BackBuffer();
        zoompicVisible = false;
    }
    g.centerXPx = w / 30;
    g.centerYPx = h / 30;
    g.menuLeftPx = w / 360;
    g.corridorMargin = 0;
}

void Form1_Paint() { PresentWindow(); }

void Form1_Close() { Form1_Unload(); }
