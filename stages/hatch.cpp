// The boss hatch: slides in at the right edge, opens, holds open until the
// boss it let out says so, then closes while it slides away.
#include "core/game_state.h"
#include "core/pictures.h"
#include "core/sprites.h"
#include "stages/stages.h"

namespace {

constexpr float kGamePx = 30;  // twips
constexpr float kWidth = 64, kHeight = 224;  // game pixels

void OpenFully() {
    g.hatchState = 3;
    if (!g.bossRushActive) return;
    const int16_t kind = g.bossRushOrder(g.bossRushIndex);
    if (kind == 0) InitDragon(0);  // the rush's own fire dragon comes out of the hatch
    if (kind != 8) g.progressCount = 29;
}

}  // namespace

void UpdateBossHatch() {
    const float shut = g.fieldWidth - 32 * kGamePx;  // standing in place, its right side on the edge
    switch (g.hatchState) {
        case 0:
            g.hatchX = g.fieldWidth + 64 * kGamePx;
            g.hatchFrame = 0;
            g.hatchState = 1;
            break;
        case 1:
            g.hatchX -= 2 * kGamePx;
            if (g.hatchX <= shut) g.hatchState = 2;
            break;
        case 2:
            if (g.gameClock % 2 == 0) g.hatchFrame = static_cast<int16_t>(g.hatchFrame + 2);
            if (g.hatchFrame == 12) OpenFully();
            break;
        case 3:
            g.hatchX = shut;
            break;
        case 4:
            if (g.gameClock % 2 == 0 && g.hatchFrame > 0) g.hatchFrame = static_cast<int16_t>(g.hatchFrame - 2);
            g.hatchX += 2 * kGamePx;
            if (g.hatchX >= g.fieldWidth + 32 * kGamePx) g.hatchState = -1;
            break;
        default:
            break;
    }
    LoadSpriteBuffers(kWidth, kHeight, Pic(kImgyo, g.hatchFrame + 1), Pic(kImgyo, g.hatchFrame), kFalse, kFalse,
                      kFalse);
    DrawMaskedSprite(g.hatchX, g.fieldHeight * 5 / 9 - 112, kWidth, kHeight, kWidth, kHeight, kFalse, 0, 0, kFalse);
}
